// Description of one identifier occurrence: a class, feature, client or tag name.
#pragma once

#include <string>
#include <string_view>

#include "model/base_info.h"

// Shares its text with the tree: made from a leaf, it holds the leaf's text
// object. The std::string forms (id_value, out) are made the first time they
// are asked for and kept by the arena, so that the many identifiers a load
// describes cost no copy of their text.
class SX_IDENTIFIER_INFO : public SX_BASE_INFO {
public:
    // make: from an NT_IDENTIFIER leaf or the keyword leaf of BIT; shares its text.
    explicit SX_IDENTIFIER_INFO(SX_PARSE_NODE* node);
    // make_str: a copy of the text, made in `arena`, no node.
    SX_IDENTIFIER_INFO(SX_PARSE_ARENA& arena, std::string_view text);

    // The identifier as written.
    std::string_view view() const { return text()->view(); }
    // The text object: the node's own after make.
    const SX_TREE_TEXT* text() const { return sx_at<const SX_TREE_TEXT>(text_); }
    const std::string& id_value() const;
    bool is_bittype() const { return is_bittype_; }

    bool name_equal(std::string_view s) const { return view() == s; }
    // id_value.
    const std::string& out() const { return id_value(); }

    // Makes s the text of this identifier and of its node.
    void set_id_value(SX_TREE_TEXT* s);

private:
    SX_REF text_ = 0;                           // never void
    mutable const std::string* string_ = nullptr;  // id_value, once asked for
    bool is_bittype_ = false;
};
