// Syntax-tree node: children arrays, values, comments, walking and printing.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/node_types.h"
#include "syntax/parse_arena.h"

class SX_PARSE_NODE;

// An array of child slots indexed from 1; a slot may be void. It grows in
// place at its upper end and keeps its identity, so every node that holds it
// sees a child added through any one of them. Lives in a tree's arena.
//
// One word of count, then the slots as 32-bit node references: an array that
// never grows (most of them) costs 4 bytes a slot and 4 more. Growth moves the
// slots apart into a block of 2^k slots and keeps that block's reference in
// the first slot's place; a block outgrown goes back to the arena for reuse.
class SX_NODE_ARRAY {
public:
    // A new array (1..count) of void slots, or holding the given nodes.
    static SX_NODE_ARRAY* make(SX_PARSE_ARENA& arena, int count);
    static SX_NODE_ARRAY* make(SX_PARSE_ARENA& arena, std::initializer_list<SX_PARSE_NODE*> items);

    int lower() const { return 1; }
    int upper() const { return count(); }
    int count() const { return static_cast<int>(head_ & count_mask); }
    bool valid_index(int i) const { return i >= 1 && i <= count(); }

    SX_PARSE_NODE* item(int i) const;      // requires valid_index (i)
    void put(SX_PARSE_NODE* node, int i);  // requires valid_index (i)
    // One more slot at the upper end; the arena is the array's own.
    void extend(SX_PARSE_NODE* node) { extend(SX_PARSE_ARENA::owner_of(this), node); }
    void extend(SX_PARSE_ARENA& arena, SX_PARSE_NODE* node);

    // Bytes an array of `count` slots takes.
    static std::size_t bytes_for(std::size_t count) { return sizeof(SX_NODE_ARRAY) + 4 * (count == 0 ? 1 : count); }

private:
    friend class SX_PARSE_NODE;
    static constexpr std::uint32_t count_mask = 0x7fffffffu;
    static constexpr std::uint32_t slots_apart = 0x80000000u;  // the first word is the block's reference

    SX_NODE_ARRAY() = default;
    // An array of the given nodes in storage of bytes_for (items.size ()).
    static SX_NODE_ARRAY* make_at(void* storage, std::initializer_list<SX_PARSE_NODE*> items) {
        auto* array = new (storage) SX_NODE_ARRAY();
        array->head_ = static_cast<std::uint32_t>(items.size());
        std::uint32_t* slot = array->first_word();
        if (items.size() == 0) *slot = 0;
        for (SX_PARSE_NODE* node : items) *slot++ = sx_ref(node);
        return array;
    }
    std::uint32_t* first_word() { return reinterpret_cast<std::uint32_t*>(this + 1); }
    const std::uint32_t* first_word() const { return reinterpret_cast<const std::uint32_t*>(this + 1); }
    const std::uint32_t* slots() const {
        return (head_ & slots_apart) ? sx_at<const std::uint32_t>(*first_word()) : first_word();
    }
    std::uint32_t* slots() { return const_cast<std::uint32_t*>(static_cast<const SX_NODE_ARRAY*>(this)->slots()); }

    std::uint32_t head_ = 0;  // count | slots_apart
};
static_assert(sizeof(SX_NODE_ARRAY) == 4, "an array's head is one word");

// The one node type of every syntax tree.
//
// Nodes are created in an arena and never freed one by one: a tree of millions
// of nodes is dropped at once with its arena. Children arrays and texts are
// held by reference, as the tree's builders require: one array may be the
// children of several nodes, and a text set with set_nodevalue or set_comment
// is shared with whoever else holds it (comments grow in place). Nothing here
// recurses along the tree.
//
// A node is 8 bytes (node type, flags, column, line); what comes right after
// it depends on its form. Most nodes are made together with the one object
// they hold, and keep no reference to it: an inner node is followed by its
// children array, a leaf by its text. A node made otherwise is followed by a
// reference word: its array, or its value (a leaf, or an inner node given a
// marker as it is made, whose array then follows that word). A node that needs
// more later (a comment, a marker, an array, a node type or column too large
// for its field) keeps all it holds in an annex: found through its reference
// word, or, for a node without one, in its arena's table of annexes.
class SX_PARSE_NODE : public SX_NODE_TYPE {
public:
    // Inner node: node type nt >= 0, the very array given (or void), line > 0, column 0.
    static SX_PARSE_NODE* make(SX_PARSE_ARENA& arena, int nt, SX_NODE_ARRAY* children, int line);
    // As make with a new array holding the given slots, and a marker as
    // set_nodevalue would set it; the array is an array like any other.
    static SX_PARSE_NODE* make(SX_PARSE_ARENA& arena, int nt, std::initializer_list<SX_PARSE_NODE*> children,
                               int line, SX_TREE_TEXT* marker = nullptr);
    // Leaf: value is the text form of the token's value, or none (void).
    static SX_PARSE_NODE* leaf(SX_PARSE_ARENA& arena, int nt, std::optional<std::string_view> value, int line,
                               int column);
    // As leaf with a value.
    static SX_PARSE_NODE* text_leaf(SX_PARSE_ARENA& arena, int nt, std::string_view value, int line, int column);
    // As leaf with a value, a new text whose characters (made by
    // SX_TREE_TEXT::make_characters) it shares with other texts.
    static SX_PARSE_NODE* shared_text_leaf(SX_PARSE_ARENA& arena, int nt, SX_REF characters, std::size_t length,
                                           int line, int column);
    // As leaf, marked as keyword.
    static SX_PARSE_NODE* keyword(SX_PARSE_ARENA& arena, int nt, std::optional<std::string_view> value, int line,
                                  int column);
    // The text form of a boolean value, as a leaf stores it.
    static std::string_view boolean_text(bool value) { return value ? "True" : "False"; }

    SX_NODE_ARRAY* children() const {
        std::uint32_t h = head_;
        if (h & has_annex) return sx_at<SX_NODE_ARRAY>(annex()->children);
        switch (h & form_mask) {
        case array_after_word: return reinterpret_cast<SX_NODE_ARRAY*>(words() + 1);
        case array_after: return reinterpret_cast<SX_NODE_ARRAY*>(words());
        case text_after: return nullptr;
        default: return (h & has_children) ? sx_at<SX_NODE_ARRAY>(words()[0]) : nullptr;
        }
    }
    int nodetype() const { return (head_ & is_wide) ? annex()->nodetype : static_cast<int>(head_ & type_mask); }
    SX_TREE_TEXT* nodevalue() const {
        std::uint32_t h = head_;
        if (h & has_annex) return sx_at<SX_TREE_TEXT>(annex()->value);
        switch (h & form_mask) {
        case array_after_word: return sx_at<SX_TREE_TEXT>(words()[0]);
        case array_after: return nullptr;
        case text_after: return reinterpret_cast<SX_TREE_TEXT*>(words());
        default: return (h & has_children) ? nullptr : sx_at<SX_TREE_TEXT>(words()[0]);
        }
    }
    // The node's text, or none when it is void.
    std::optional<std::string_view> nodevalue_view() const {
        const SX_TREE_TEXT* value = nodevalue();
        if (value == nullptr) return std::nullopt;
        return value->view();
    }
    SX_TREE_TEXT* comment() const { return (head_ & has_annex) ? sx_at<SX_TREE_TEXT>(annex()->comment) : nullptr; }
    int line() const { return line_; }
    int column() const {
        return (head_ & is_wide) ? annex()->column : static_cast<int>(head_ >> column_shift);
    }
    bool is_keyword() const { return (head_ & keyword_mark) != 0; }
    SX_PARSE_ARENA& arena() const { return SX_PARSE_ARENA::owner_of(this); }

    SX_PARSE_NODE* get_child(int index) const;
    int num_children() const;
    // One-line text form: "NT_NAME:line[:column][ = value]".
    std::string out() const;
    void append_out(std::string& text) const;

    void addchild(SX_PARSE_NODE* node);
    // As addchild, when the arena that holds this node and its array is known.
    void addchild(SX_PARSE_ARENA& home, SX_PARSE_NODE* node);
    void addchildren(SX_PARSE_NODE* other);
    void set_nodevalue(SX_TREE_TEXT* value);
    void set_comment(SX_TREE_TEXT* text);

    // Calls action on every node reachable from this one, breadth first;
    // the action's answer does not stop the walk.
    void walk_parse_tree(const std::function<bool(SX_PARSE_NODE*)>& action);

    // The indented text of the subtree under this node.
    std::string printtree() const;
    // Appends the lines of the subtree, this node's line at the given level.
    void printnode(int level, std::string* buffer) const;
    // Whether printtree () would contain pattern, found line by line without
    // building the whole text (whose size grows with the square of the depth).
    // Empties the printer's column list, as printtree does.
    bool printtree_has(std::string_view pattern) const;
    // The printer's column markers, one list per process.
    static std::vector<int>& col_list();

private:
    // head_: node type, flags, form, column.
    static constexpr std::uint32_t type_mask = 0x3ff;         // node types 0..1023
    static constexpr std::uint32_t keyword_mark = 1u << 10;   // made by keyword
    static constexpr std::uint32_t has_children = 1u << 11;   // (with_word) the word is the children array
    static constexpr std::uint32_t has_annex = 1u << 12;      // the annex holds children, value and comment
    static constexpr std::uint32_t is_wide = 1u << 13;        // node type and column are in the annex
    static constexpr std::uint32_t form_mask = 3u << 14;      // what follows the node:
    static constexpr std::uint32_t with_word = 0u << 14;      //   a reference word (array, value or annex)
    static constexpr std::uint32_t array_after_word = 1u << 14;  // a word (value or annex), then the array
    static constexpr std::uint32_t array_after = 2u << 14;    //   the array
    static constexpr std::uint32_t text_after = 3u << 14;     //   the value text
    static constexpr int column_shift = 16;                    // columns 0..65535
    static constexpr int max_narrow_column = (1 << (32 - column_shift)) - 1;

    // What a node keeps when what follows it is not enough.
    struct ANNEX {
        SX_REF children;
        SX_REF value;
        SX_REF comment;
        std::int32_t nodetype;
        std::int32_t column;
    };

    SX_PARSE_NODE() = default;
    // The node type and column fit the head's fields and the line is valid:
    // the one-piece factories need no annex and break no contract.
    static bool fits_head(int nt, int line, int column) {
        return nt >= 0 && nt <= static_cast<int>(type_mask) && line > 0 && column >= 0 && column <= max_narrow_column;
    }
    static SX_PARSE_NODE* create(SX_PARSE_ARENA& arena, int nt, int line, int column);
    // The words right after the node.
    std::uint32_t* words() const { return reinterpret_cast<std::uint32_t*>(const_cast<SX_PARSE_NODE*>(this) + 1); }
    bool has_word() const { return (head_ & form_mask) < array_after; }
    ANNEX* annex() const {
        return sx_at<ANNEX>(has_word() ? words()[0] : SX_PARSE_ARENA::owner_of(this).side_annex(sx_ref(this)));
    }
    ANNEX* make_annex(SX_PARSE_ARENA& home);
    void set_children(SX_PARSE_ARENA& home, SX_NODE_ARRAY* array);

    std::uint32_t head_ = 0;  // node type | flags | form | column
    std::int32_t line_ = 0;   // source line, > 0
};
static_assert(sizeof(SX_PARSE_NODE) == 8, "a node is meant to take 8 bytes and what follows it");

inline SX_PARSE_NODE* SX_PARSE_NODE::make(SX_PARSE_ARENA& arena, int nt,
                                          std::initializer_list<SX_PARSE_NODE*> children, int line,
                                          SX_TREE_TEXT* marker) {
    if (!fits_head(nt, line, 0)) {
        SX_PARSE_NODE* node = make(arena, nt, SX_NODE_ARRAY::make(arena, children), line);
        if (marker != nullptr) node->set_nodevalue(marker);
        return node;
    }
    // One allocation: the node, the marker's word when there is one, the array.
    std::size_t word = marker != nullptr ? 4 : 0;
    void* storage = arena.allocate(sizeof(SX_PARSE_NODE) + word + SX_NODE_ARRAY::bytes_for(children.size()));
    auto* node = new (storage) SX_PARSE_NODE();
    node->line_ = line;
    if (marker != nullptr) {
        node->head_ = static_cast<std::uint32_t>(nt) | array_after_word;
        node->words()[0] = sx_ref(marker);
        SX_NODE_ARRAY::make_at(node->words() + 1, children);
    } else {
        node->head_ = static_cast<std::uint32_t>(nt) | array_after;
        SX_NODE_ARRAY::make_at(node->words(), children);
    }
    return node;
}

inline SX_PARSE_NODE* SX_PARSE_NODE::text_leaf(SX_PARSE_ARENA& arena, int nt, std::string_view value, int line,
                                               int column) {
    if (!fits_head(nt, line, column) || value.size() > SX_TREE_TEXT::max_length)
        return leaf(arena, nt, value, line, column);  // the general way, with its contracts
    void* storage = arena.allocate(sizeof(SX_PARSE_NODE) + SX_TREE_TEXT::bytes_for(value.size()));
    auto* node = new (storage) SX_PARSE_NODE();
    node->head_ = static_cast<std::uint32_t>(nt) | text_after | (static_cast<std::uint32_t>(column) << column_shift);
    node->line_ = line;
    SX_TREE_TEXT::make_at(node->words(), value);
    return node;
}

inline SX_PARSE_NODE* SX_PARSE_NODE::shared_text_leaf(SX_PARSE_ARENA& arena, int nt, SX_REF characters,
                                                      std::size_t length, int line, int column) {
    if (!fits_head(nt, line, column)) {
        std::string_view value(reinterpret_cast<const char*>(SX_MEMORY_POOL::at(characters)), length);
        return leaf(arena, nt, value, line, column);  // the general way, with its contracts
    }
    void* storage = arena.allocate(sizeof(SX_PARSE_NODE) + SX_TREE_TEXT::shared_bytes);
    auto* node = new (storage) SX_PARSE_NODE();
    node->head_ = static_cast<std::uint32_t>(nt) | text_after | (static_cast<std::uint32_t>(column) << column_shift);
    node->line_ = line;
    SX_TREE_TEXT::make_shared_at(node->words(), characters, length);
    return node;
}
