// Array whose indices run from a lower bound of the caller's choice.
#pragma once

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "support/contract.h"

// The project-file model keeps arrays as their callers built them, so the
// first index is part of the value: an array may run from 0, from 5, or be
// empty with bounds l and l - 1. Reading or writing outside the bounds breaks
// the "valid_index" precondition. Bounds stay strictly between the smallest
// and the largest int.
template <class T>
class SX_INDEXED_ARRAY {
public:
    // Empty, with bounds 1 and 0.
    SX_INDEXED_ARRAY() = default;
    // The items at indices lower, lower + 1, ...
    SX_INDEXED_ARRAY(int lower, std::vector<T> items) : lower_(lower), items_(std::move(items)) {
        require(lower_ > std::numeric_limits<int>::min(), "SX_INDEXED_ARRAY.make", "lower_within_range");
        require(items_.size() <= room_above(lower_), "SX_INDEXED_ARRAY.make", "upper_within_range");
    }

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
    void extend(T value) {
        require(items_.size() < room_above(lower_), "SX_INDEXED_ARRAY.extend", "upper_within_range");
        items_.push_back(std::move(value));
    }

private:
    // How many items fit from index lower on, keeping upper + 1 an int so
    // that loops up to upper end.
    static std::size_t room_above(int lower) {
        return static_cast<std::size_t>(static_cast<long long>(std::numeric_limits<int>::max()) - lower);
    }

    int lower_ = 1;
    std::vector<T> items_;
};
