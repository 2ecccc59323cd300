// Creation-clause descriptions and the creator-list builder.
#include "model/create_info.h"

#include "model/identifier_info.h"
#include "support/contract.h"

SX_CREATE_INFO::SX_CREATE_INFO(SX_PARSE_NODE* node) {
    const char* routine = "SX_CREATE_INFO.make";
    require(node != nullptr && node->nodetype() == NT_CREATOR && node->num_children() == 2, routine);
    SX_PARSE_NODE* client_list = node->get_child(1);
    SX_PARSE_NODE* procedure_list = node->get_child(2);
    require(client_list == nullptr || client_list->nodetype() == NT_IDENTIFIER_LIST, routine, "first_child");
    require(procedure_list == nullptr || procedure_list->nodetype() == NT_IDENTIFIER_LIST, routine, "second_child");
    require(client_list != nullptr || procedure_list != nullptr, routine, "only_one_void");
    if (client_list) clients_ = identifier_list(client_list);
    if (procedure_list) names_ = identifier_list(procedure_list);
    check_invariant(clients_ != nullptr || names_ != nullptr, routine, "only_one_void");
}

// Returns true at the first procedure name that name_equal matches, so duplicate names in the
// clause do not matter; false when no name matches.
bool SX_CREATE_INFO::has_feature_name(std::string_view s) const {
    // A clause without procedures has nothing to ask.
    require(names_ != nullptr, "SX_CREATE_INFO.has_feature_name");
    for (const auto& name : *names_)
        if (name->name_equal(s)) return true;
    return false;
}

// Writes the client list in braces followed by a space, then the procedure names; a void list is
// left out with its braces.
std::string SX_CREATE_INFO::out() const {
    std::string text = "Create: ";
    if (clients_) {
        text += '{';
        text += get_identifiers_str(clients_);
        text += "} ";
    }
    if (names_) text += get_identifiers_str(names_);
    return text;
}

// Puts each procedure name on its own line after a tab, with a comma ending every line but the
// last; for no clients and procedures make and make_empty this gives "create
// \n\tmake,\n\tmake_empty".
std::string SX_CREATE_INFO::out_formatted() const {
    std::string text = "create ";
    if (clients_) {
        text += "{ ";
        text += get_identifiers_str(clients_);
        text += " } ";
    }
    if (names_) {
        for (std::size_t i = 0; i < names_->size(); ++i) {
            if (i > 0) text += ',';
            text += "\n\t";
            text += (*names_)[i]->view();
        }
    }
    return text;
}

SX_ARRAY_OR_VOID<SX_CREATE_INFO> SX_BASE_INFO::creator_list(SX_PARSE_NODE* node) {
    require(node != nullptr, "SX_BASE_INFO.creator_list");
    require(node->nodetype() == NT_CREATOR_LIST, "SX_BASE_INFO.creator_list");
    auto names_something = [](SX_PARSE_NODE* clause) {
        return clause->get_child(1) != nullptr || clause->get_child(2) != nullptr;
    };
    // Counts first so the arena array gets exactly the needed size; a list whose clauses all have
    // two void children yields void instead of an empty array.
    int count = 0;
    for (int i = 1, n = node->num_children(); i <= n; ++i)
        if (names_something(node->get_child(i))) ++count;
    if (count == 0) return nullptr;
    SX_PARSE_ARENA& arena = node->arena();
    auto* result = new_array<SX_CREATE_INFO>(arena, static_cast<std::size_t>(count));
    for (int i = 1, n = node->num_children(); i <= n; ++i)
        if (names_something(node->get_child(i))) result->push_back(make_in<SX_CREATE_INFO>(arena, node->get_child(i)));
    return result;
}
