/*
 * Maps a node-type code to its name from a generated table. Codes outside 1..72 fall back to their
 * token names.
 */
#include "syntax/node_types.h"

#include <iterator>

#include "syntax/tokens.h"

namespace {

const char* const node_type_names[] = {
#include "syntax/node_type_names.inc"
};
static_assert(std::size(node_type_names) == SX_NODE_TYPE::NT_ALIAS);

}  // namespace

std::string SX_NODE_TYPE::getntstring(int a_code) {
    if (a_code >= NT_ADAPTATION_LIST && a_code <= NT_ALIAS) return node_type_names[a_code - 1];
    return SX_EIFFEL_TOKENS::token_name(a_code);
}
