// Description base: identifier builders and the identifier joiner.
#include "model/base_info.h"

#include "model/identifier_info.h"
#include "support/contract.h"

namespace {

// An identifier leaf, or the keyword leaf of BIT written as a name.
bool is_name_leaf(const SX_PARSE_NODE* node) {
    // is_nodetype requires a node, so a void child fails that precondition here rather than
    // answering false.
    return SX_BASE_INFO::is_nodetype(node, SX_NODE_TYPE::NT_IDENTIFIER) ||
           SX_BASE_INFO::is_nodetype(node, SX_EIFFEL_TOKENS::E_BITTYPE);
}

}  // namespace

SX_IDENTIFIER_INFO* SX_BASE_INFO::new_identifier(SX_PARSE_NODE* node) {
    require(node != nullptr, "SX_BASE_INFO.new_identifier");
    // Besides identifier leaves, the keyword leaf of BIT is accepted as a name.
    require(is_name_leaf(node), "SX_BASE_INFO.new_identifier");
    return make_in<SX_IDENTIFIER_INFO>(node->arena(), node);
}

bool SX_BASE_INFO::is_nodetype(const SX_PARSE_NODE* node, int nt) {
    require(node != nullptr, "SX_BASE_INFO.is_nodetype");
    return node->nodetype() == nt;
}

SX_ARRAY<SX_IDENTIFIER_INFO>* SX_BASE_INFO::identifier_list(SX_PARSE_NODE* node) {
    const char* routine = "SX_BASE_INFO.identifier_list";
    require(node != nullptr, routine);
    require(node->nodetype() == NT_IDENTIFIER_LIST && node->num_children() > 0, routine, "need_children");
    bool all_identifiers = true;
    // The scan stops at the first child that is not a name, and the require below then fails.
    for (int i = 1, n = node->num_children(); i <= n && all_identifiers; ++i)
        all_identifiers = is_name_leaf(node->get_child(i));
    require(all_identifiers, routine, "all_children_identifiers");
    SX_PARSE_ARENA& arena = node->arena();
    // The array is reserved with the exact child count, so the pushes below never reallocate
    // inside the arena.
    auto* result = new_array<SX_IDENTIFIER_INFO>(arena, static_cast<std::size_t>(node->num_children()));
    for (int i = 1, n = node->num_children(); i <= n; ++i)
        result->push_back(make_in<SX_IDENTIFIER_INFO>(arena, node->get_child(i)));
    return result;
}

std::string SX_BASE_INFO::get_identifiers_str(const SX_ARRAY<SX_IDENTIFIER_INFO>* list) {
    require(list != nullptr, "SX_BASE_INFO.get_identifiers_str");
    require(!list->empty(), "SX_BASE_INFO.get_identifiers_str");
    // The first entry is written without a separator. For example, a, b and c give "a, b, c".
    std::string text(list->front()->view());
    for (std::size_t i = 1; i < list->size(); ++i) {
        text += ", ";
        text += (*list)[i]->view();
    }
    return text;
}
