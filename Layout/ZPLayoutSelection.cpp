/*
 * Keeps entries_, counts_ and size_ in step. size_ counts live entries, gaps_ counts nulled
 * entries not yet erased, and head_ skips the nulls at the front.
 */
#include "ZPLayoutSelection.h"

#include <algorithm>

void ZPLayoutSelection::append(ZPObject* object) {
    entries_.push_back(object);
    ++counts_[object];
    ++size_;
}

bool ZPLayoutSelection::remove(ZPObject* object) {
    const auto found = counts_.find(object);
    if (found == counts_.end())
        return false;
    uint32_t left = found->second;
    counts_.erase(found);
    size_ -= left;
    gaps_ += left;
    // Nulling starts at head_ and stops once the count is used up: removing a from [a, b, a] nulls
    // both entries and moves head_ to b.
    for (size_t i = head_; left > 0 && i < entries_.size(); ++i) {
        if (entries_[i] == object) {
            entries_[i] = nullptr;
            --left;
        }
    }
    while (head_ < entries_.size() && entries_[head_] == nullptr)
        ++head_;
    // Compacts only when nulls outnumber live entries, so that front-first removal shifts nothing.
    if (gaps_ > size_)
        closeGaps();
    return true;
}

void ZPLayoutSelection::removeEach(const std::vector<ZPObject*>& objects) {
    size_t removed = 0;
    for (ZPObject* object : objects) {
        const auto found = counts_.find(object);
        if (found == counts_.end())
            continue;
        removed += found->second;
        counts_.erase(found);
    }
    if (removed == 0)
        return;
    size_ -= removed;
    // What has no count left is gone.
    for (size_t i = head_; i < entries_.size(); ++i)
        if (entries_[i] != nullptr && counts_.find(entries_[i]) == counts_.end())
            entries_[i] = nullptr;
    gaps_ += removed;
    // Compacts at once, since this pass already walked the whole list.
    closeGaps();
}

void ZPLayoutSelection::clear() {
    entries_.clear();
    counts_.clear();
    head_ = 0;
    gaps_ = 0;
    size_ = 0;
}

const std::vector<ZPObject*>& ZPLayoutSelection::objects() const {
    if (gaps_ > 0)
        closeGaps();
    return entries_;
}

void ZPLayoutSelection::closeGaps() const {
    // Nulls after head_ are squeezed out first, then the all-null prefix is dropped, so the live
    // entries keep their order.
    entries_.erase(std::remove(entries_.begin() + std::ptrdiff_t(head_), entries_.end(), nullptr),
                   entries_.end());
    entries_.erase(entries_.begin(), entries_.begin() + std::ptrdiff_t(head_));
    head_ = 0;
    gaps_ = 0;
}
