// Assertion descriptions and the assertion-list builder.
#include "model/assertion_info.h"

#include "model/identifier_info.h"
#include "support/contract.h"

SX_ASSERTION_INFO::SX_ASSERTION_INFO(SX_PARSE_NODE* tag, SX_PARSE_NODE* expression) {
    const char* routine = "SX_ASSERTION_INFO.make";
    require(tag == nullptr || tag->nodetype() == NT_IDENTIFIER, routine);
    require(expression != nullptr, routine);
    require(expression->nodetype() == NT_EXPRESSION, routine);
    if (tag != nullptr) label_ = std::make_shared<SX_IDENTIFIER_INFO>(tag);
    assert_expr_ = expression;
    ensure(assert_expr_ == expression, routine);
    ensure(tag == nullptr || label_ != nullptr, routine);
    check_invariant(assert_expr_ != nullptr && assert_expr_->nodetype() == NT_EXPRESSION, routine,
                    "must_have_expression");
}

SX_ARRAY_OR_VOID<SX_ASSERTION_INFO> SX_BASE_INFO::assertion_list(SX_PARSE_NODE* node) {
    const char* routine = "SX_BASE_INFO.assertion_list";
    require(node != nullptr, routine);
    require(node->nodetype() == NT_ASSERTION_LIST, routine);
    require(node->num_children() > 0, routine);
    auto type_of = [node](int i) {
        SX_PARSE_NODE* child = node->get_child(i);
        return child != nullptr ? child->nodetype() : -1;
    };
    int upper = node->num_children();
    bool any_expression = false;
    for (int i = 1; i <= upper && !any_expression; ++i) any_expression = type_of(i) == NT_EXPRESSION;
    if (!any_expression) return nullptr;
    auto result = std::make_unique<SX_ARRAY<SX_ASSERTION_INFO>>();
    for (int i = 1; i <= upper; ++i) {
        if (type_of(i) == NT_IDENTIFIER && i < upper && type_of(i + 1) == NT_EXPRESSION) {
            result->push_back(std::make_shared<SX_ASSERTION_INFO>(node->get_child(i), node->get_child(i + 1)));
            ++i;
        } else if (type_of(i) == NT_EXPRESSION) {
            result->push_back(std::make_shared<SX_ASSERTION_INFO>(nullptr, node->get_child(i)));
        }
    }
    return result;
}
