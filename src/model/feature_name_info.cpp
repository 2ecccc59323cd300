// Feature-name descriptions and the name-list builder.
#include "model/feature_name_info.h"

#include "model/identifier_info.h"
#include "support/contract.h"

namespace {

bool is_name_node_type(int nt) {
    using T = SX_NODE_TYPE;
    // These are the six node kinds make accepts; the two wrapper kinds are unwrapped to their
    // first child before the name is read.
    return nt == T::NT_FEATURE_NAME || nt == T::NT_FROZEN_FEATURE_NAME || nt == T::NT_ALIAS ||
           nt == T::NT_IDENTIFIER || nt == T::NT_PREFIX || nt == T::NT_INFIX;
}

// The printed operator of an operator code, or null for a code not listed.
const char* operator_text(int code) {
    using T = SX_EIFFEL_TOKENS;
    // A code not listed here makes append_out print the prefix or infix keyword with no quoted
    // operator after it.
    switch (code) {
    case T::E_STRPLUS: return "+";
    case T::E_STRMINUS: return "-";
    case T::E_STRSTAR: return "*";
    case T::E_STRSLASH: return "/";
    case T::E_STRDIV: return "//";
    case T::E_STRMOD: return "\\\\";
    case T::E_STRPOWER: return "^";
    case T::E_STRLT: return "<";
    case T::E_STRLE: return "<=";
    case T::E_STRGT: return ">";
    case T::E_STRGE: return ">=";
    case T::E_STRAND: return "and";
    case T::E_STROR: return "or";
    case T::E_STRXOR: return "xor";
    case T::E_STRANDTHEN: return "and then";
    case T::E_STRORELSE: return "or else";
    case T::E_STRIMPLIES: return "implies";
    case T::E_STRNOT: return "not";
    case T::E_STRDOTDOT: return "|..|";
    case T::E_STRBRACKETS: return "[]";
    default: return nullptr;
    }
}

}  // namespace

bool SX_FEATURE_NAME_INFO::is_describable(const SX_PARSE_NODE* node) {
    // Checks the same shapes the constructor requires, so a caller can test a node first instead
    // of failing a contract inside make.
    if (node == nullptr || !is_name_node_type(node->nodetype())) return false;
    const SX_PARSE_NODE* name_node = node;
    if (node->nodetype() == NT_FEATURE_NAME || node->nodetype() == NT_FROZEN_FEATURE_NAME) {
        // A wrapper needs a non-null first child, as make requires.
        if (node->num_children() == 0 || node->get_child(1) == nullptr) return false;
        name_node = node->get_child(1);
    }
    switch (name_node->nodetype()) {
    case NT_IDENTIFIER:
    case E_BITTYPE: return name_node->nodevalue() != nullptr;
    case NT_ALIAS: {
        // An alias needs an identifier or BIT leaf with text at child 1 and an operator leaf at
        // child 2.
        const SX_PARSE_NODE* id = name_node->num_children() >= 2 ? name_node->get_child(1) : nullptr;
        return id != nullptr && (id->nodetype() == NT_IDENTIFIER || id->nodetype() == E_BITTYPE) &&
               id->nodevalue() != nullptr && name_node->get_child(2) != nullptr;
    }
    // Prefix and infix names need only their operator leaf at child 1.
    default: return name_node->num_children() >= 1 && name_node->get_child(1) != nullptr;
    }
}

SX_FEATURE_NAME_INFO::SX_FEATURE_NAME_INFO(SX_PARSE_NODE* node) {
    const char* routine = "SX_FEATURE_NAME_INFO.make";
    require(node != nullptr, routine);
    require(is_name_node_type(node->nodetype()), routine);
    // Only the wrapper kinds carry the frozen mark and need unwrapping; bare names are read as
    // they are.
    bool declared = node->nodetype() == NT_FEATURE_NAME || node->nodetype() == NT_FROZEN_FEATURE_NAME;
    require(!declared || (node->num_children() > 0 && node->get_child(1) != nullptr), routine);
    set_tree_node(node);
    is_frozen_ = node->nodetype() == NT_FROZEN_FEATURE_NAME;
    SX_PARSE_NODE* name_node = declared ? node->get_child(1) : node;
    if (name_node == nullptr) sx_contract_failed(SX_CONTRACT_KIND::check, routine, nullptr);
    switch (name_node->nodetype()) {
    case NT_IDENTIFIER:
    case E_BITTYPE:  // BIT written as a name
        name_.emplace(name_node);
        break;
    case NT_ALIAS:
        name_.emplace(name_node->get_child(1));
        is_alias_ = true;
        // is_convert_ is set only when the alias node has a value and that value is exactly
        // "convert".
        is_convert_ = name_node->nodevalue() != nullptr && *name_node->nodevalue() == "convert";
        read_operator(name_node->get_child(2));
        break;
    default:
        read_operator(name_node->get_child(1));
        // Every kind reaching this branch other than NT_INFIX counts as prefix, so exactly one of
        // the two flags is set.
        is_infix_ = name_node->nodetype() == NT_INFIX;
        is_prefix_ = !is_infix_;
        break;
    }
}

void SX_FEATURE_NAME_INFO::read_operator(const SX_PARSE_NODE* leaf) {
    if (leaf == nullptr) sx_contract_failed(SX_CONTRACT_KIND::check, "SX_FEATURE_NAME_INFO.make", nullptr);
    if (leaf->nodetype() == E_STRFREEOP) {
        // A free operator keeps its own text, because its code alone does not tell which operator
        // it is.
        free_op_ = sx_ref(leaf->nodevalue());
        op_code_ = E_STRFREEOP;
    } else {
        // Other operators keep only the token type; operator_text turns it back into text when
        // printing.
        op_code_ = leaf->nodetype();
    }
}

bool SX_FEATURE_NAME_INFO::name_equal(std::string_view s) const {
    // Operator-only names have no identifier, so they never match.
    return name_ && name_->name_equal(s);
}

bool SX_FEATURE_NAME_INFO::feature_equal(const SX_FEATURE_NAME_INFO* other) const {
    require(other != nullptr, "SX_FEATURE_NAME_INFO.feature_equal");
    // Compares printed forms, so "frozen make" and "make" count as different names.
    return out() == other->out();
}

bool SX_FEATURE_NAME_INFO::str_equal(std::string_view s) const {
    return out() == s;
}

std::string SX_FEATURE_NAME_INFO::out() const {
    std::string text;
    append_out(text);
    return text;
}

void SX_FEATURE_NAME_INFO::append_out(std::string& text) const {
    const char* routine = "SX_FEATURE_NAME_INFO.out";
    if (is_frozen_) text += "frozen ";
    // A plain name prints as the identifier, e.g. frozen with identifier make gives "frozen make".
    if (!is_infix_ && !is_prefix_ && !is_alias_) {
        if (!name_) sx_contract_failed(SX_CONTRACT_KIND::check, routine, nullptr);
        text += name_->view();
    } else {
        if (is_alias_) {
            if (!name_) sx_contract_failed(SX_CONTRACT_KIND::check, routine, nullptr);
            text += name_->view();
            text += " alias ";
        } else if (is_prefix_) {
            text += "prefix ";
        } else {
            text += "infix ";
        }
        // For example, identifier plus, operator E_STRPLUS and the convert mark give plus alias
        // "+" convert, with a trailing space.
        if (op_code_ == E_STRFREEOP) {
            text += '"';
            // When the free operator has no text, an empty pair of quotes is printed.
            if (free_op_ != 0) text += free_op()->view();
            text += '"';
        } else if (const char* op = operator_text(op_code_)) {
            text += '"';
            text += op;
            text += '"';
        }
    }
    if (is_convert_) text += " convert ";
}

void SX_BASE_INFO::feature_name_list(SX_PARSE_NODE* node, SX_ARRAY<SX_FEATURE_NAME_INFO>& into) {
    const char* routine = "SX_BASE_INFO.feature_name_list";
    require(node != nullptr, routine);
    require(node->nodetype() == NT_NEW_FEATURE_LIST, routine);
    require(node->num_children() >= 1, routine);
    SX_PARSE_ARENA& arena = node->arena();
    // into is filled in place; each name is made in the node's arena, in the list's order.
    into.reserve(static_cast<std::size_t>(node->num_children()));
    for (int i = 1, n = node->num_children(); i <= n; ++i)
        into.push_back(make_in<SX_FEATURE_NAME_INFO>(arena, node->get_child(i)));
}
