// Syntax-tree node: children arrays, values, comments, walking and printing.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/node_types.h"
#include "syntax/parse_arena.h"

class SX_PARSE_NODE;

// An array of child slots indexed from 1; a slot may be void (null). It grows
// in place at its upper end and keeps its identity, so every node that holds
// it sees a child added through any one of them. Lives in a tree's arena; a
// small array keeps its first slots right after itself.
class SX_NODE_ARRAY {
public:
    // A new array (1..count) of void slots, or holding the given nodes.
    static SX_NODE_ARRAY* make(SX_PARSE_ARENA& arena, int count);
    static SX_NODE_ARRAY* make(SX_PARSE_ARENA& arena, std::initializer_list<SX_PARSE_NODE*> items);

    int lower() const { return 1; }
    int upper() const { return count_; }
    int count() const { return count_; }
    bool valid_index(int i) const { return i >= 1 && i <= count_; }

    SX_PARSE_NODE* item(int i) const;    // requires valid_index (i)
    void put(SX_PARSE_NODE* node, int i);  // requires valid_index (i)
    void extend(SX_PARSE_NODE* node);      // one more slot at the upper end

private:
    SX_NODE_ARRAY() = default;
    void grow();

    SX_PARSE_NODE** slots_ = nullptr;  // slots 1..count_ at slots_[0..count_-1]
    int count_ = 0;                    // number of slots, void ones included
    int capacity_ = 0;                 // slots allocated
};

// The one node type of every syntax tree.
//
// Nodes are created in an arena and never freed one by one: a tree of millions
// of nodes costs 32 bytes a node and is dropped at once with its arena. Children arrays and texts are held by reference, as the tree's
// builders require: one array may be the children of several nodes, and a
// text set with set_nodevalue or set_comment is shared with whoever else holds
// it (comments grow in place). Nothing here recurses along the tree.
class SX_PARSE_NODE : public SX_NODE_TYPE {
public:
    // Inner node: node type nt >= 0, the very array given (or void), line > 0, column 0.
    static SX_PARSE_NODE* make(SX_PARSE_ARENA& arena, int nt, SX_NODE_ARRAY* children, int line);
    // Leaf: value is the text form of the token's value, or none (void).
    static SX_PARSE_NODE* leaf(SX_PARSE_ARENA& arena, int nt, std::optional<std::string_view> value, int line,
                               int column);
    // As leaf, marked as keyword.
    static SX_PARSE_NODE* keyword(SX_PARSE_ARENA& arena, int nt, std::optional<std::string_view> value, int line,
                                  int column);
    // The text form of a boolean value, as a leaf stores it.
    static std::string_view boolean_text(bool value) { return value ? "True" : "False"; }

    SX_NODE_ARRAY* children() const { return children_; }
    int nodetype() const { return nodetype_; }
    std::string* nodevalue() const { return nodevalue_; }
    // The node's text, or none when it is void.
    std::optional<std::string_view> nodevalue_view() const {
        if (nodevalue_ == nullptr) return std::nullopt;
        return std::string_view(*nodevalue_);
    }
    std::string* comment() const { return has_comment_ ? arena().comment_of(this) : nullptr; }
    int line() const { return line_; }
    int column() const { return column_; }
    bool is_keyword() const { return is_keyword_; }
    SX_PARSE_ARENA& arena() const { return SX_PARSE_ARENA::owner_of(this); }

    SX_PARSE_NODE* get_child(int index) const;
    int num_children() const;
    // One-line text form: "NT_NAME:line[:column][ = value]".
    std::string out() const;

    void addchild(SX_PARSE_NODE* node);
    void addchildren(SX_PARSE_NODE* other);
    void set_nodevalue(std::string* value);
    void set_comment(std::string* text);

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
    SX_PARSE_NODE(int nt, int line, int column) : nodetype_(nt), line_(line), column_(column) {}
    static SX_PARSE_NODE* create(SX_PARSE_ARENA& arena, int nt, int line, int column);

    // 32 bytes a node: the arena is found from the node's address, and the
    // comment, which few nodes have, is kept by the arena.
    SX_NODE_ARRAY* children_ = nullptr;  // void for a leaf
    std::string* nodevalue_ = nullptr;   // leaf text or marker, may be void
    int nodetype_;                       // node-type or token code, >= 0
    int line_;                           // source line, > 0
    int column_;                         // source column of a leaf, 0 for inner nodes
    bool is_keyword_ = false;            // made by keyword
    bool has_comment_ = false;           // the arena holds a comment for this node
};
