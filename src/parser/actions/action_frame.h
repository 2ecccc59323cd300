// The frame in which a grammar action runs: its operands $k and its services.
#pragma once

#include "parser/eiffel_parser.h"

// What one grammar action sees. `$k` of a production is `f[k]`, the value of
// its k-th right-hand symbol, counting every symbol; only node-valued symbols
// may be read. The action returns its node result (void for none); the frame's
// epilogue (in yy_do_action) pops the operands and pushes that result.
struct SX_ACTION_FRAME {
    SX_EIFFEL_PARSER& p;  // the parser, which is also the scanner
    int rule;             // production number, 1..399

    // $k: requires 1 <= k <= length and the k-th symbol node-valued.
    SX_PARSE_NODE* operator[](int k) const;
};

using SX_ACTION = SX_PARSE_NODE* (*)(SX_ACTION_FRAME&);

// Each group of actions installs its productions into the dispatch table,
// indexed by production number; productions nobody installs build a generic
// node. Keep this list in step with the table's set-up in yy_do_action.
void sx_install_class_actions(SX_ACTION* table);        // class declarations, constants, identifiers
void sx_install_feature_actions(SX_ACTION* table);      // features, names, types, inheritance, creators
void sx_install_instruction_actions(SX_ACTION* table);  // assertions, instructions, expressions
