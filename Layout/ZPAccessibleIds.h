// The accessible interfaces made for things that are no QObject (a view's objects), by
// the thing each stands for: registered with Qt's accessibility cache when made, and
// deleted when their thing goes, or with this record.
#pragma once

#include <QAccessible>

#include <cstddef>
#include <unordered_map>

class ZPAccessibleIds {
public:
    ZPAccessibleIds() = default;
    ~ZPAccessibleIds();
    ZPAccessibleIds(const ZPAccessibleIds&) = delete;
    ZPAccessibleIds& operator=(const ZPAccessibleIds&) = delete;

    // The interface made for `key`, or null.
    QAccessibleInterface* find(const void* key);
    // Registers `made` as the interface of `key`, which has none, and answers it.
    QAccessibleInterface* add(const void* key, QAccessibleInterface* made);
    // Deletes the interface of `key`, if one was made.
    void remove(const void* key);
    size_t size() const { return ids_.size(); }
    bool empty() const { return ids_.empty(); }

private:
    std::unordered_map<const void*, QAccessible::Id> ids_;
};
