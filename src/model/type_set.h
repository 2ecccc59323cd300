// Duplicate-free appending to a list of type descriptions, equality by printed text.
#pragma once

#include <string_view>
#include <unordered_set>
#include <utility>

#include "model/type_info.h"

// Wraps a list while it is being built. Short lists are scanned; a long one
// gets a hash index of its texts, so building a list of n types stays linear.
class SX_TYPE_SET {
public:
    explicit SX_TYPE_SET(SX_ARRAY<SX_TYPE_INFO>& list) : list_(list) {
        if (list_.size() > scan_limit) index_all();
    }

    bool contains(const SX_TYPE_INFO& type) const {
        const std::string& text = type.out();
        if (indexed_) return texts_.count(text) > 0;
        for (const auto& entry : list_)
            if (entry->out() == text) return true;
        return false;
    }

    // Appends the type unless an equal one is there; answers whether it did.
    bool add(SX_TYPE_INFO* type) {
        if (contains(*type)) return false;
        list_.push_back(type);
        if (indexed_)
            texts_.insert(list_.back()->out());
        else if (list_.size() > scan_limit)
            index_all();
        return true;
    }

private:
    static constexpr std::size_t scan_limit = 8;

    void index_all() {
        indexed_ = true;
        for (const auto& entry : list_) texts_.insert(entry->out());
    }

    SX_ARRAY<SX_TYPE_INFO>& list_;
    std::unordered_set<std::string_view> texts_;  // the entries' texts, once indexed
    bool indexed_ = false;
};
