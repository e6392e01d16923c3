// A hash table in one flat array, for the canvas's indexes of tens of thousands of
// objects: open addressing with linear probing, at most half full, and no tombstones
// (erasing moves the later entries of a probe run back). Keys are addresses or cell
// coordinates; `emptyKey` is a key that never occurs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <typename Key, typename Value, Key emptyKey> class ZPFlatTable {
public:
    size_t size() const { return size_; }

    const Value* find(Key key) const {
        if (size_ == 0)
            return nullptr;
        for (size_t i = slotOf(key);; i = next(i)) {
            if (slots_[i].key == key)
                return &slots_[i].value;
            if (slots_[i].key == emptyKey)
                return nullptr;
        }
    }

    // The value of `key`; when the key is absent, it is added with the value `make()`
    // gives.
    template <typename Make> Value& findOrAdd(Key key, Make make) {
        reserve(size_ + 1);
        size_t i = slotOf(key);
        for (; slots_[i].key != emptyKey; i = next(i))
            if (slots_[i].key == key)
                return slots_[i].value;
        slots_[i].value = make();
        slots_[i].key = key;
        ++size_;
        return slots_[i].value;
    }

    // Takes `key` out, handing its value to `erased`; false when it is absent.
    bool erase(Key key, Value& erased) {
        if (size_ == 0)
            return false;
        size_t i = slotOf(key);
        for (; slots_[i].key != key; i = next(i))
            if (slots_[i].key == emptyKey)
                return false;
        erased = slots_[i].value;
        // Entries after the hole that would no longer be found past it move into it.
        for (size_t j = next(i); slots_[j].key != emptyKey; j = next(j)) {
            const size_t home = slotOf(slots_[j].key);
            const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
            if (movable) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = Slot();
        --size_;
        return true;
    }

    // Room for `count` keys without growing.
    void reserve(size_t count) {
        if (2 * count <= slots_.size())
            return;
        size_t wanted = 16;
        while (wanted < 2 * count)
            wanted *= 2;
        std::vector<Slot> old(wanted);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.key == emptyKey)
                continue;
            size_t i = slotOf(slot.key);
            while (slots_[i].key != emptyKey)
                i = next(i);
            slots_[i] = slot;
        }
    }

    // Calls visit(key, value) for every entry, in no particular order.
    template <typename Visit> void forEach(Visit visit) const {
        for (const Slot& slot : slots_)
            if (slot.key != emptyKey)
                visit(slot.key, slot.value);
    }

    void clear() {
        slots_.clear();
        size_ = 0;
    }

private:
    struct Slot {
        Key key = emptyKey;
        Value value{};
    };

    static uint64_t bits(uint64_t key) { return key; }
    static uint64_t bits(const void* key) { return uint64_t(reinterpret_cast<uintptr_t>(key)); }
    size_t slotOf(Key key) const {
        // Fibonacci hashing: keys that differ in a few middle bits land far apart.
        return size_t((bits(key) * 0x9E3779B97F4A7C15ULL) >> 32) & (slots_.size() - 1);
    }
    size_t next(size_t i) const { return (i + 1) & (slots_.size() - 1); }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};
