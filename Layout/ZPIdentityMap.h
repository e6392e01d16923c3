// A map from an object's address to a record about it, for tens of thousands of
// objects registered at once. Records live in blocks that never move, so others may
// point at them until they are erased; the lookup table is one flat array, so
// registering a whole file costs a few allocations instead of one per object.
#pragma once

#include "ZPFlatTable.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

template <typename T> class ZPIdentityMap {
public:
    ZPIdentityMap() = default;
    ZPIdentityMap(const ZPIdentityMap&) = delete;
    ZPIdentityMap& operator=(const ZPIdentityMap&) = delete;

    size_t size() const { return table_.size(); }

    // The record of `key`, or null.
    T* find(const void* key) const {
        T* const* found = table_.find(key);
        return found != nullptr ? *found : nullptr;
    }

    // The new, default record of `key`, which must be neither null nor present.
    T& insert(const void* key) {
        reserve(size() + 1);
        return *table_.findOrAdd(key, [this] {
            T* value = free_.back();
            free_.pop_back();
            return value;
        });
    }

    // Erases the record of `key`, if any, resetting it to a default one; what the record
    // held is released once the table no longer lists it.
    void erase(const void* key) {
        T* value = nullptr;
        if (!table_.erase(key, value))
            return;
        *value = T();
        free_.push_back(value);
    }

    // Room for `count` records without further allocation.
    void reserve(size_t count) {
        if (count > capacity_) {
            // Blocks grow with the map, so that a few records cost little and many come
            // in a few blocks.
            const size_t more = std::max(count - capacity_, std::min<size_t>(capacity_, 4096));
            blocks_.push_back(std::make_unique<T[]>(more));
            free_.reserve(free_.size() + more);
            for (size_t i = more; i > 0; --i)
                free_.push_back(&blocks_.back()[i - 1]);
            capacity_ += more;
        }
        table_.reserve(count);
    }

    void clear() {
        table_.clear();
        free_.clear();
        blocks_.clear();
        capacity_ = 0;
    }

private:
    ZPFlatTable<const void*, T*, nullptr> table_;
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::vector<T*> free_; // records not in use; the next one to hand out is last
    size_t capacity_ = 0;  // records in all blocks
};
