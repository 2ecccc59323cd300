// Identifier descriptions.
#include "model/identifier_info.h"

#include "support/contract.h"

SX_IDENTIFIER_INFO::SX_IDENTIFIER_INFO(std::string_view text) : own_text_(std::make_unique<std::string>(text)) {}

SX_IDENTIFIER_INFO::SX_IDENTIFIER_INFO(SX_PARSE_NODE* node) {
    require(node != nullptr, "SX_IDENTIFIER_INFO.make");
    require(node->nodetype() == NT_IDENTIFIER || node->nodetype() == E_BITTYPE, "SX_IDENTIFIER_INFO.make");
    set_tree_node(node);
    text_ = node->nodevalue();
    is_bittype_ = node->nodetype() == E_BITTYPE;
    check_invariant(text_ != nullptr, "SX_IDENTIFIER_INFO.make", "need_name");
}

const std::string& SX_IDENTIFIER_INFO::id_value() const {
    if (!own_text_ || (text_ != nullptr && *own_text_ != text_->view()))
        own_text_ = std::make_unique<std::string>(text_->view());
    return *own_text_;
}

void SX_IDENTIFIER_INFO::set_id_value(SX_TREE_TEXT* s) {
    require(s != nullptr, "SX_IDENTIFIER_INFO.set_id_value", "s_exists");
    require(tree_node() != nullptr, "SX_IDENTIFIER_INFO.set_id_value", "tree_node_exists");
    text_ = s;
    own_text_.reset();
    tree_node()->set_nodevalue(s);
    ensure(text_ == s, "SX_IDENTIFIER_INFO.set_id_value", "id_val_set");
    ensure(tree_node()->nodevalue() == text_, "SX_IDENTIFIER_INFO.set_id_value", "node_val_set");
}
