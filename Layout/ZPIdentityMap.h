// A map from an object's address to a record about it, for tens of thousands of
// objects registered at once. Records live in blocks that never move, so others may
// point at them until they are erased; the lookup table is one flat array (open
// addressing, linear probing), so registering a whole file costs a few allocations
// instead of one per object.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

template <typename T> class ZPIdentityMap {
public:
    ZPIdentityMap() = default;
    ZPIdentityMap(const ZPIdentityMap&) = delete;
    ZPIdentityMap& operator=(const ZPIdentityMap&) = delete;

    size_t size() const { return size_; }

    // The record of `key`, or null.
    T* find(const void* key) const {
        if (size_ == 0)
            return nullptr;
        for (size_t i = slotOf(key);; i = (i + 1) & mask()) {
            if (slots_[i].key == key)
                return slots_[i].value;
            if (slots_[i].key == nullptr)
                return nullptr;
        }
    }

    // The new, default record of `key`, which must be neither null nor present.
    T& insert(const void* key) {
        reserve(size_ + 1);
        T* value = free_.back();
        free_.pop_back();
        size_t i = slotOf(key);
        while (slots_[i].key != nullptr)
            i = (i + 1) & mask();
        slots_[i] = {key, value};
        ++size_;
        return *value;
    }

    // Erases the record of `key`, if any, resetting it to a default one; what the record
    // held is released once the table no longer lists it.
    void erase(const void* key) {
        if (size_ == 0)
            return;
        size_t i = slotOf(key);
        while (slots_[i].key != key) {
            if (slots_[i].key == nullptr)
                return;
            i = (i + 1) & mask();
        }
        T* value = slots_[i].value;
        // Entries after the hole that would no longer be found past it move into it.
        for (size_t j = (i + 1) & mask(); slots_[j].key != nullptr; j = (j + 1) & mask()) {
            const size_t home = slotOf(slots_[j].key);
            const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
            if (movable) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = Slot();
        --size_;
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
        if (2 * count > slots_.size()) {
            size_t wanted = 16;
            while (wanted < 2 * count)
                wanted *= 2;
            rehash(wanted);
        }
    }

    void clear() {
        slots_.clear();
        free_.clear();
        blocks_.clear();
        size_ = 0;
        capacity_ = 0;
    }

private:
    struct Slot {
        const void* key = nullptr;
        T* value = nullptr;
    };

    size_t mask() const { return slots_.size() - 1; }
    size_t slotOf(const void* key) const {
        // Fibonacci hashing: addresses differ mostly in their middle bits.
        const uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ULL;
        return size_t(h >> 32) & mask();
    }

    void rehash(size_t slotCount) {
        std::vector<Slot> old(slotCount);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.key == nullptr)
                continue;
            size_t i = slotOf(slot.key);
            while (slots_[i].key != nullptr)
                i = (i + 1) & mask();
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::vector<T*> free_; // records not in use; the next one to hand out is last
    size_t size_ = 0;
    size_t capacity_ = 0; // records in all blocks
};
