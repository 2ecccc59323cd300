// Array whose indices run from a lower bound of the caller's choice.
#pragma once

#include <utility>
#include <vector>

#include "support/contract.h"

// The project-file model keeps arrays as their callers built them, so the
// first index is part of the value: an array may run from 0, from 5, or be
// empty with bounds l and l - 1. Reading or writing outside the bounds breaks
// the "valid_index" precondition.
template <class T>
class SX_INDEXED_ARRAY {
public:
    // Empty, with bounds 1 and 0.
    SX_INDEXED_ARRAY() = default;
    // The items at indices lower, lower + 1, ...
    SX_INDEXED_ARRAY(int lower, std::vector<T> items) : lower_(lower), items_(std::move(items)) {}

    int lower() const { return lower_; }
    int upper() const { return lower_ + count() - 1; }
    int count() const { return static_cast<int>(items_.size()); }
    bool is_empty() const { return items_.empty(); }
    bool valid_index(int i) const { return i >= lower_ && i <= upper(); }

    const T& item(int i) const {
        require(valid_index(i), "SX_INDEXED_ARRAY.item", "valid_index");
        return items_[static_cast<std::size_t>(i - lower_)];
    }
    T& item(int i) {
        require(valid_index(i), "SX_INDEXED_ARRAY.item", "valid_index");
        return items_[static_cast<std::size_t>(i - lower_)];
    }
    void put(T value, int i) { item(i) = std::move(value); }
    // Puts the value at index upper + 1.
    void extend(T value) { items_.push_back(std::move(value)); }

private:
    int lower_ = 1;
    std::vector<T> items_;
};
