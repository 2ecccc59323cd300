// Renders assertion clauses and expression subtrees back as one line of source-like text.
#pragma once

#include <string>

#include "model/base_info.h"

class SX_ASSERTION_INFO;

// Stateless mix-in. Every operation answers a new string and leaves the tree
// as it was. Rendering runs over an explicit stack, so an expression nested
// or chained to any depth renders without deep recursion. The shapes that
// cannot be rendered (an empty tuple, an empty index list, a creation
// expression without creation call, an agent or address on the word BIT)
// render as "<Error: Bad Expression>".
class SX_ASSERTION_WRITER {
public:
    static constexpr const char* bad_expression = "<Error: Bad Expression>";

    std::string generate_assertion(const SX_ASSERTION_INFO* assertion) const;
    std::string generate_assertion_list(const SX_ARRAY<SX_ASSERTION_INFO>* list) const;
    std::string generate_expression(const SX_PARSE_NODE* node) const;
    std::string generate_call(const SX_PARSE_NODE* node) const;
    std::string generate_call_chain(const SX_PARSE_NODE* node) const;
    std::string generate_actuals_list(const SX_PARSE_NODE* node) const;
    std::string generate_expression_list(const SX_PARSE_NODE* node) const;  // "" for void
    std::string generate_identifier_list(const SX_PARSE_NODE* node) const;
    std::string generate_type(const SX_PARSE_NODE* node) const;
    std::string generate_class_type(const SX_PARSE_NODE* node) const;
    std::string generate_type_list(const SX_PARSE_NODE* node) const;
};
