/*
 * Maps each key address to the Qt accessibility Id of the interface registered for it. find turns
 * that Id back into an interface and drops entries Qt no longer holds. remove and the destructor
 * delete what is still recorded.
 */
#include "ZPAccessibleIds.h"

ZPAccessibleIds::~ZPAccessibleIds() {
    for (const auto& entry : ids_)
        QAccessible::deleteAccessibleInterface(entry.second);
}

QAccessibleInterface* ZPAccessibleIds::find(const void* key) {
    const auto found = ids_.find(key);
    if (found == ids_.end())
        return nullptr;
    // Qt's cache deletes what it holds when it is cleaned up itself.
    if (QAccessibleInterface* made = QAccessible::accessibleInterface(found->second))
        return made;
    // Qt answered no interface for this Id, so the entry is stale and is dropped.
    ids_.erase(found);
    return nullptr;
}

QAccessibleInterface* ZPAccessibleIds::add(const void* key, QAccessibleInterface* made) {
    ids_[key] = QAccessible::registerAccessibleInterface(made);
    return made;
}

void ZPAccessibleIds::remove(const void* key) {
    const auto found = ids_.find(key);
    if (found == ids_.end())
        return;
    QAccessible::deleteAccessibleInterface(found->second);
    ids_.erase(found);
}
