// Common base of the class-model descriptions, with the list builders and joiners.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "syntax/node_types.h"
#include "syntax/parse_node.h"
#include "syntax/tokens.h"

class SX_IDENTIFIER_INFO;
class SX_TYPE_INFO;
class SX_FEATURE_INFO;
class SX_FEATURE_NAME_INFO;
class SX_ASSERTION_INFO;
class SX_CREATE_INFO;

// An array of descriptions; entry i (from 1) is at [i - 1].
template <class T>
using SX_ARRAY = std::vector<std::shared_ptr<T>>;
// An array that may be void (null).
template <class T>
using SX_ARRAY_OR_VOID = std::unique_ptr<SX_ARRAY<T>>;

// Descriptions are made once and never copied: they refer into a syntax tree
// and to each other by address.
class SX_BASE_INFO : public SX_NODE_TYPE, public SX_EIFFEL_TOKENS {
public:
    SX_BASE_INFO(const SX_BASE_INFO&) = delete;
    SX_BASE_INFO& operator=(const SX_BASE_INFO&) = delete;

    // The node the description was made from, or void; its line, or 0.
    SX_PARSE_NODE* tree_node() const { return tree_node_; }
    int line() const { return line_; }

    static std::shared_ptr<SX_IDENTIFIER_INFO> new_identifier(SX_PARSE_NODE* node);
    static bool is_nodetype(const SX_PARSE_NODE* node, int nt);

    // One description per child of a list node, in child order.
    static SX_ARRAY<SX_IDENTIFIER_INFO> identifier_list(SX_PARSE_NODE* node);
    static SX_ARRAY<SX_FEATURE_INFO> feature_list(SX_PARSE_NODE* node);
    static SX_ARRAY<SX_FEATURE_NAME_INFO> feature_name_list(SX_PARSE_NODE* node);
    static SX_ARRAY_OR_VOID<SX_ASSERTION_INFO> assertion_list(SX_PARSE_NODE* node);
    static SX_ARRAY<SX_TYPE_INFO> type_list(SX_PARSE_NODE* node);
    static SX_ARRAY_OR_VOID<SX_CREATE_INFO> creator_list(SX_PARSE_NODE* node);

    // The entries' out texts joined by ", ".
    static std::string get_identifiers_str(const SX_ARRAY<SX_IDENTIFIER_INFO>* list);
    static std::string get_types_str(const SX_ARRAY<SX_TYPE_INFO>* list);

protected:
    SX_BASE_INFO() = default;
    ~SX_BASE_INFO() = default;

    void set_tree_node(SX_PARSE_NODE* node) {
        tree_node_ = node;
        line_ = node->line();
    }

private:
    SX_PARSE_NODE* tree_node_ = nullptr;
    int line_ = 0;
};
