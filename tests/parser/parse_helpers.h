// Helpers shared by the parser tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "parser/diagnostics.h"
#include "syntax/parse_node.h"

// A subtree's printed form, or "Void" and a line break for a void slot.
inline std::string print(const SX_PARSE_NODE* node) {
    return node == nullptr ? "Void\n" : node->printtree();
}

// The diagnostics recorded since the shared error list held `before` entries.
inline std::vector<SX_COMPILE_ERROR> diagnostics_since(std::size_t before) {
    const auto& all = SX_COMPILE_ERROR::errors();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}
