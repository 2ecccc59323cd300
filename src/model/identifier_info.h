// Description of one identifier occurrence: a class, feature, client or tag name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/base_info.h"

// Made from a leaf, it shares the leaf's text object; the std::string forms
// (id_value, out) are made only when asked for, so that the many identifiers
// the loader describes cost no copy of their text.
class SX_IDENTIFIER_INFO : public SX_BASE_INFO {
public:
    // make_str: a copy of the text, no node.
    explicit SX_IDENTIFIER_INFO(std::string_view text);
    // make: from an NT_IDENTIFIER leaf or the keyword leaf of BIT; shares its text.
    explicit SX_IDENTIFIER_INFO(SX_PARSE_NODE* node);

    // The identifier as written.
    std::string_view view() const { return text_ != nullptr ? text_->view() : std::string_view(*own_text_); }
    // The node's own text object after make; null after make_str.
    const SX_TREE_TEXT* text() const { return text_; }
    const std::string& id_value() const;
    bool is_bittype() const { return is_bittype_; }

    bool name_equal(std::string_view s) const { return view() == s; }
    // id_value.
    const std::string& out() const { return id_value(); }

    // Makes s the text of this identifier and of its node.
    void set_id_value(SX_TREE_TEXT* s);

private:
    const SX_TREE_TEXT* text_ = nullptr;               // the tree's text, after make
    mutable std::unique_ptr<std::string> own_text_;  // the copy made by make_str, or id_value once asked for
    bool is_bittype_ = false;
};
