// Assertion descriptions and the assertion-list builder.
#include "model/assertion_info.h"

#include "model/identifier_info.h"
#include "support/contract.h"

// The tag, when given, must be an identifier leaf, and the expression must be an expression node.
// Both are kept as they are rather than copied: the tag is wrapped in an identifier description
// and the expression is stored as a pool reference.
SX_ASSERTION_INFO::SX_ASSERTION_INFO(SX_PARSE_NODE* tag, SX_PARSE_NODE* expression) {
    const char* routine = "SX_ASSERTION_INFO.make";
    require(tag == nullptr || tag->nodetype() == NT_IDENTIFIER, routine);
    require(expression != nullptr, routine);
    require(expression->nodetype() == NT_EXPRESSION, routine);
    // With no tag, label_ stays empty and label() answers null, so generate_assertion writes the
    // expression alone.
    if (tag != nullptr) label_.emplace(tag);
    assert_expr_ = sx_ref(expression);
    ensure(assert_expr() == expression, routine);
    ensure(tag == nullptr || label_.has_value(), routine);
    check_invariant(assert_expr() != nullptr && assert_expr()->nodetype() == NT_EXPRESSION, routine,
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
    // The scan stops at the first expression child. A list with no expression child answers void
    // (null), not an empty array.
    for (int i = 1; i <= upper && !any_expression; ++i) any_expression = type_of(i) == NT_EXPRESSION;
    if (!any_expression) return nullptr;
    SX_PARSE_ARENA& arena = node->arena();
    int count = 0;
    // The number of expression children is the exact final size: a tag only joins the expression
    // after it and never adds an entry of its own.
    for (int i = 1; i <= upper; ++i) count += type_of(i) == NT_EXPRESSION ? 1 : 0;
    auto* result = new_array<SX_ASSERTION_INFO>(arena, static_cast<std::size_t>(count));
    for (int i = 1; i <= upper; ++i) {
        // An identifier directly followed by an expression tags that expression, and both children
        // are used up by the skip below. For example, children tag, e1, e2 give (tag, e1) and
        // (void, e2). An identifier that is not followed by an expression is passed over.
        if (type_of(i) == NT_IDENTIFIER && i < upper && type_of(i + 1) == NT_EXPRESSION) {
            result->push_back(make_in<SX_ASSERTION_INFO>(arena, node->get_child(i), node->get_child(i + 1)));
            ++i;
        } else if (type_of(i) == NT_EXPRESSION) {
            result->push_back(make_in<SX_ASSERTION_INFO>(arena, nullptr, node->get_child(i)));
        }
    }
    return result;
}
