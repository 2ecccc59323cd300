// Identifier descriptions.
#include "model/identifier_info.h"

#include "support/contract.h"

// Copies text into the arena, so the identifier does not depend on the caller's buffer; it has no
// tree node.
SX_IDENTIFIER_INFO::SX_IDENTIFIER_INFO(SX_PARSE_ARENA& arena, std::string_view text)
    : text_(sx_ref(arena.new_string(text))) {}

SX_IDENTIFIER_INFO::SX_IDENTIFIER_INFO(SX_PARSE_NODE* node) {
    require(node != nullptr, "SX_IDENTIFIER_INFO.make");
    require(node->nodetype() == NT_IDENTIFIER || node->nodetype() == E_BITTYPE, "SX_IDENTIFIER_INFO.make");
    set_tree_node(node);
    text_ = sx_ref(node->nodevalue());
    is_bittype_ = node->nodetype() == E_BITTYPE;
    // A leaf without text fails here.
    check_invariant(text_ != 0, "SX_IDENTIFIER_INFO.make", "need_name");
}

const std::string& SX_IDENTIFIER_INFO::id_value() const {
    // Texts only ever grow, so a copy of the same length is the same text.
    std::string_view text = view();
    // The copy is rebuilt when there is none yet or when its length differs from the current text;
    // it lives in the arena that owns the text.
    if (string_ == nullptr || string_->size() != text.size())
        string_ = &SX_PARSE_ARENA::owner_of(this->text()).keep(std::string(text));
    return *string_;
}

void SX_IDENTIFIER_INFO::set_id_value(SX_TREE_TEXT* s) {
    require(s != nullptr, "SX_IDENTIFIER_INFO.set_id_value", "s_exists");
    require(tree_node() != nullptr, "SX_IDENTIFIER_INFO.set_id_value", "tree_node_exists");
    // Clearing string_ makes the next id_value build a new copy, and the node receives the same
    // text object so that the two stay shared.
    text_ = sx_ref(s);
    string_ = nullptr;
    tree_node()->set_nodevalue(s);
    ensure(text() == s, "SX_IDENTIFIER_INFO.set_id_value", "id_val_set");
    ensure(tree_node()->nodevalue() == text(), "SX_IDENTIFIER_INFO.set_id_value", "node_val_set");
}
