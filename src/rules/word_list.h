// A list of words indexed from 1, with a cursor: the words of a rule line, the roles, a candidate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/contract.h"

// Words are never void. The cursor (0 before the first item, count + 1
// after the last) is the list's own walking position; only walks that the
// rules make through it move it.
class WORD_LIST {
public:
    WORD_LIST() = default;
    WORD_LIST(std::initializer_list<std::string> words) : items_(words) {}

    int count() const { return static_cast<int>(items_.size()); }
    bool is_empty() const { return items_.empty(); }
    bool valid_index(int i) const { return i >= 1 && i <= count(); }
    const std::string& i_th(int i) const {
        require(valid_index(i), "LINKED_LIST.i_th", "valid_key");
        return items_[static_cast<std::size_t>(i - 1)];
    }

    void extend(std::string word) { items_.push_back(std::move(word)); }
    void wipe_out() {
        items_.clear();
        index_ = 0;
    }

    // Cursor.
    int index() const { return index_; }
    void start() { index_ = 1; }
    void forth() {
        require(!after(), "LINKED_LIST.forth", "not_after");
        ++index_;
    }
    bool after() const { return index_ > count(); }
    const std::string& item() const { return i_th(index_); }

    // The words joined by single blanks, as a rule line cut them.
    std::string joined() const {
        std::string text;
        for (const std::string& word : items_) {
            if (&word != &items_.front()) text += ' ';
            text += word;
        }
        return text;
    }

    std::vector<std::string>::const_iterator begin() const { return items_.begin(); }
    std::vector<std::string>::const_iterator end() const { return items_.end(); }

private:
    std::vector<std::string> items_;
    int index_ = 0;  // cursor: 0 before, count + 1 after
};
