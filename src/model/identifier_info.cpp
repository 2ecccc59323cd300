// Identifier descriptions.
#include "model/identifier_info.h"

#include "support/contract.h"

SX_IDENTIFIER_INFO::SX_IDENTIFIER_INFO(std::string_view text)
    : own_text_(std::make_unique<std::string>(text)) {
    id_value_ = own_text_.get();
}

SX_IDENTIFIER_INFO::SX_IDENTIFIER_INFO(SX_PARSE_NODE* node) {
    require(node != nullptr, "SX_IDENTIFIER_INFO.make");
    require(node->nodetype() == NT_IDENTIFIER || node->nodetype() == E_BITTYPE, "SX_IDENTIFIER_INFO.make");
    set_tree_node(node);
    id_value_ = node->nodevalue();
    is_bittype_ = node->nodetype() == E_BITTYPE;
    check_invariant(id_value_ != nullptr, "SX_IDENTIFIER_INFO.make", "need_name");
}

void SX_IDENTIFIER_INFO::set_id_value(std::string* s) {
    require(s != nullptr, "SX_IDENTIFIER_INFO.set_id_value", "s_exists");
    require(tree_node() != nullptr, "SX_IDENTIFIER_INFO.set_id_value", "tree_node_exists");
    id_value_ = s;
    own_text_.reset();
    tree_node()->set_nodevalue(s);
    ensure(id_value_ == s, "SX_IDENTIFIER_INFO.set_id_value", "id_val_set");
    ensure(tree_node()->nodevalue() == id_value_, "SX_IDENTIFIER_INFO.set_id_value", "node_val_set");
}
