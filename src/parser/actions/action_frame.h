// The frame in which a grammar action runs: its operands $k and its services.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "parser/eiffel_parser.h"
#include "support/contract.h"

struct SX_ACTION_FRAME;

// What the frame needs of a production, worked out once from the tables.
struct SX_PRODUCTION_SHAPE {
    static constexpr int max_length = 16;  // no production has more right-hand symbols
    int length = 0;                        // right-hand symbols
    int nodes = 0;                         // node-valued ones among them
    signed char later[max_length]{};       // for $k: node-valued symbols after it, -1 if $k has no node
};
extern const std::array<SX_PRODUCTION_SHAPE, 400> sx_production_shapes;  // by production number

// What one grammar action sees. `$k` of a production is `f[k]`, the value of
// its k-th right-hand symbol, counting every symbol; only node-valued symbols
// may be read. The action returns its node result (void for none); the frame's
// epilogue (in yy_do_action) pops the operands and pushes that result.
struct SX_ACTION_FRAME {
    SX_EIFFEL_PARSER& p;                // the parser, which is also the scanner
    int rule;                           // production number, 1..399
    const SX_PRODUCTION_SHAPE& shape;   // sx_production_shapes[rule]
    SX_PARSE_NODE* const* node_stack;   // the parser's node stack, as the action begins
    int node_top;                       // index of its top entry

    // $k: requires 1 <= k <= length and the k-th symbol node-valued.
    SX_PARSE_NODE* operator[](int k) const {
        require(k >= 1 && k <= shape.length, "SX_ACTION_FRAME.item", "valid_position");
        int later = shape.later[k - 1];
        require(later >= 0, "SX_ACTION_FRAME.item", "node_valued");
        return node_stack[node_top - later];
    }
};

using SX_ACTION = SX_PARSE_NODE* (*)(SX_ACTION_FRAME&);

// The action of each production, and whether the engine may do without
// calling it: an action that only passes $K on, or only gives void, needs no
// frame (neither has a side effect, and $K is node-valued by construction).
struct SX_DISPATCH {
    std::array<SX_ACTION, sx_tables::yyNrules + 1> action;      // by production number
    std::array<signed char, sx_tables::yyNrules + 1> passes;    // later of the $K passed on; -1 void; -2 call
};
// Made on first use; checks that every production has its action.
const SX_DISPATCH& sx_dispatch();

// Each group of actions installs its productions into the dispatch table,
// indexed by production number; together they cover 1..399, which the
// table's set-up checks. Keep this list in step with that set-up.
void sx_install_class_actions(SX_ACTION* table);        // class declarations, constants, identifiers
void sx_install_feature_actions(SX_ACTION* table);      // features, names, types, inheritance, creators
void sx_install_instruction_actions(SX_ACTION* table);  // assertions, instructions, expressions

// Shapes that many actions share.
namespace sx_action_shapes {

using N = SX_PARSE_NODE;
using F = SX_ACTION_FRAME;

// The arena of the tree being built.
inline SX_PARSE_ARENA& home(F& f) {
    return *f.p.arena();
}

// No value: (empty) productions and the like.
inline N* yields_void(F&) {
    return nullptr;
}

// $K passed on unchanged.
template <int K>
N* pass(F& f) {
    return f[K];
}

// A new inner node of type nt holding exactly the given slots, at `line`.
inline N* node(F& f, int nt, std::initializer_list<N*> children, int line) {
    return f.p.newnode(nt, children, line);
}

// As mark (node (f, nt, children, line), text), made in one piece.
inline N* marked(F& f, int nt, std::initializer_list<N*> children, int line, std::string_view text) {
    return f.p.newnode(nt, children, line, f.p.newstring(text));
}

// Sets a new string as the node value of `target`; returns `target`.
inline N* mark(F& f, N* target, std::string_view text) {
    target->set_nodevalue(f.p.newstring(text));
    return target;
}

// `list` + `item`, or a new list of type nt started with `item` when `list`
// is void (a list the source begins with a separator).
inline N* append_or_start(F& f, int nt, N* list, N* item) {
    if (list == nullptr) return node(f, nt, {item}, item->line());
    list->addchild(home(f), item);
    return list;
}

}  // namespace sx_action_shapes
