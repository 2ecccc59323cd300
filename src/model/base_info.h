// Common base of the class-model descriptions, with the list builders and joiners.
#pragma once

#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "syntax/node_types.h"
#include "syntax/parse_node.h"
#include "syntax/tokens.h"

class SX_CLASS_INFO;
class SX_IDENTIFIER_INFO;
class SX_TYPE_INFO;
class SX_FEATURE_INFO;
class SX_FEATURE_NAME_INFO;
class SX_ASSERTION_INFO;
class SX_CREATE_INFO;

// What an array of descriptions holds. A class's own descriptions (features,
// names, types, creation clauses, assertions) live in the arena of the file
// the class came from, next to its tree, and go with it: they are held by
// plain pointers. Class descriptions are shared by the registry and by the
// relation arrays of other classes.
template <class T>
struct SX_ENTRY_OF {
    using type = T*;
};
template <>
struct SX_ENTRY_OF<SX_CLASS_INFO> {
    using type = std::shared_ptr<SX_CLASS_INFO>;
};

// An array of descriptions; entry i (from 1) is at [i - 1]. An array that a
// description keeps takes its storage from the arena; one made as a result
// (a query's answer) from the heap, like any vector.
template <class T>
using SX_ARRAY = std::pmr::vector<typename SX_ENTRY_OF<T>::type>;
// An array that a description keeps and that may be void (null).
template <class T>
using SX_ARRAY_OR_VOID = SX_ARRAY<T>*;

// Descriptions are made once and never copied: they refer into a syntax tree
// and to each other by address. Those made in an arena are never destroyed;
// the arena's memory goes at once, so they must own nothing else (what they
// make later, like a printed form, the arena keeps).
class SX_BASE_INFO : public SX_NODE_TYPE, public SX_EIFFEL_TOKEN_CODES {
public:
    SX_BASE_INFO(const SX_BASE_INFO&) = delete;
    SX_BASE_INFO& operator=(const SX_BASE_INFO&) = delete;

    // The node the description was made from, or void; its line, or 0.
    SX_PARSE_NODE* tree_node() const { return sx_at<SX_PARSE_NODE>(node_); }
    int line() const { return node_ == 0 ? 0 : tree_node()->line(); }

    static SX_IDENTIFIER_INFO* new_identifier(SX_PARSE_NODE* node);
    static bool is_nodetype(const SX_PARSE_NODE* node, int nt);

    // One description per child of a list node, in child order, made in the
    // node's arena.
    static SX_ARRAY<SX_IDENTIFIER_INFO>* identifier_list(SX_PARSE_NODE* node);
    static SX_ARRAY<SX_FEATURE_INFO>* feature_list(SX_PARSE_NODE* node);
    static void feature_name_list(SX_PARSE_NODE* node, SX_ARRAY<SX_FEATURE_NAME_INFO>& into);
    static SX_ARRAY_OR_VOID<SX_ASSERTION_INFO> assertion_list(SX_PARSE_NODE* node);
    static SX_ARRAY<SX_TYPE_INFO>* type_list(SX_PARSE_NODE* node);
    static SX_ARRAY_OR_VOID<SX_CREATE_INFO> creator_list(SX_PARSE_NODE* node);

    // The entries' out texts joined by ", ".
    static std::string get_identifiers_str(const SX_ARRAY<SX_IDENTIFIER_INFO>* list);
    static std::string get_types_str(const SX_ARRAY<SX_TYPE_INFO>* list);

protected:
    SX_BASE_INFO() = default;
    ~SX_BASE_INFO() = default;

    void set_tree_node(SX_PARSE_NODE* node) { node_ = sx_ref(node); }

    // A new description or array in `arena`, never destroyed.
    template <class T, class... ARGS>
    static T* make_in(SX_PARSE_ARENA& arena, ARGS&&... args) {
        return new (arena.allocate(sizeof(T), alignof(T))) T(std::forward<ARGS>(args)...);
    }
    // A new empty array in `arena`, with room for `count` entries.
    template <class T>
    static SX_ARRAY<T>* new_array(SX_PARSE_ARENA& arena, std::size_t count) {
        auto* array = make_in<SX_ARRAY<T>>(arena, arena.resource());
        array->reserve(count);
        return array;
    }

private:
    SX_REF node_ = 0;  // the node, in the pool
};
