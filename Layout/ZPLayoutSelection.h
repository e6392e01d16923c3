// The canvas's ordered selection: entries in the order they were added, an object
// added twice has two entries, and no entry holds a reference. Membership comes from a
// count per object. An entry taken out leaves a gap that is closed when the gaps
// outnumber the entries or when the list is read, so that taking out entries from the
// front one by one, as deleting a selection in order does, shifts nothing.
#pragma once

#include "ZPObject.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class ZPLayoutSelection {
public:
    bool contains(ZPObject* object) const { return counts_.find(object) != counts_.end(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void append(ZPObject* object);
    // Takes out every entry of `object`; answers whether there was one.
    bool remove(ZPObject* object);
    // Takes out every entry of each of `objects`, in one pass over the selection.
    void removeEach(const std::vector<ZPObject*>& objects);
    void clear();

    // The entries in order.
    const std::vector<ZPObject*>& objects() const;
    // The first entry, or null; found without closing the gaps, so at once.
    ZPObject* front() const { return size_ == 0 ? nullptr : entries_[head_]; }

private:
    void closeGaps() const;

    // Null where an entry was taken out; every entry before head_ was.
    mutable std::vector<ZPObject*> entries_;
    mutable size_t head_ = 0;
    mutable size_t gaps_ = 0;
    size_t size_ = 0;
    std::unordered_map<ZPObject*, uint32_t> counts_;
};
