// Description of one feature declaration: names, type, arguments, value, routine parts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/base_info.h"

// One object per NT_FEATURE node; a declaration with several names is one
// description. Node and text fields refer to the tree's own objects.
class SX_FEATURE_INFO : public SX_BASE_INFO {
public:
    // make: from an NT_FEATURE node; made in the node's arena (feature_list).
    explicit SX_FEATURE_INFO(SX_PARSE_NODE* node);

    const SX_ARRAY<SX_FEATURE_NAME_INFO>& names() const { return names_; }
    const SX_ARRAY<SX_IDENTIFIER_INFO>* clients() const { return clients_; }
    SX_TYPE_INFO* type() const { return type_; }
    SX_PARSE_NODE* arguments() const { return sx_at<SX_PARSE_NODE>(arguments_); }
    SX_PARSE_NODE* constant_or_routine() const { return sx_at<SX_PARSE_NODE>(constant_or_routine_); }
    SX_FEATURE_NAME_INFO* assign_name() const { return assign_name_; }
    const SX_ARRAY<SX_ASSERTION_INFO>* pre_cond() const { return pre_cond_; }
    const SX_ARRAY<SX_ASSERTION_INFO>* post_cond() const { return post_cond_; }
    bool pre_cond_else() const { return pre_cond_else_; }
    bool post_cond_then() const { return post_cond_then_; }
    SX_PARSE_NODE* locals() const { return sx_at<SX_PARSE_NODE>(locals_); }
    SX_PARSE_NODE* routine_body() const { return sx_at<SX_PARSE_NODE>(routine_body_); }
    SX_PARSE_NODE* only_list() const { return sx_at<SX_PARSE_NODE>(only_list_); }
    SX_PARSE_NODE* rescue_inst() const { return sx_at<SX_PARSE_NODE>(rescue_inst_); }
    const SX_TREE_TEXT* obsolete_str() const { return sx_at<const SX_TREE_TEXT>(obsolete_str_); }
    const SX_TREE_TEXT* comment() const { return sx_at<const SX_TREE_TEXT>(comment_); }
    const SX_TREE_TEXT* tag_comment() const { return sx_at<const SX_TREE_TEXT>(tag_comment_); }
    // Void until collect_suppliers runs.
    const SX_ARRAY<SX_TYPE_INFO>* suppliers() const { return suppliers_; }

    // One of the names is s, as identifier or as printed name ("frozen item").
    bool has_name(std::string_view s) const;

    bool is_attribute() const;
    bool is_command() const;
    bool is_query() const;
    bool is_deferred() const;
    bool is_unique() const;
    bool is_constant() const;

    // "x, y : INTEGER", "frozen infix \"+\" : OPS", "make"; computed once.
    const std::string& out() const;

    // The formal argument names in declaration order (the tree's own texts).
    std::vector<const SX_TREE_TEXT*> collect_parameters() const;
    // Rebuilds suppliers: result type, argument types, local types, each
    // with its first-level generics, no two of one printed text.
    void collect_suppliers();
    // Appends to list the entries of generics that it does not hold yet.
    static void collect_generics(const SX_ARRAY<SX_TYPE_INFO>* generics, SX_ARRAY<SX_TYPE_INFO>* list);
    // The walk action of collect_suppliers: describes an NT_TYPE node into
    // list and its first-level generics into suppliers (which must exist).
    bool collect_types(SX_PARSE_NODE* node, SX_ARRAY<SX_TYPE_INFO>* list);

private:
    bool is_routine() const;
    void check_invariants(const char* routine) const;

    SX_ARRAY<SX_FEATURE_NAME_INFO> names_;         // storage in the arena
    SX_ARRAY_OR_VOID<SX_IDENTIFIER_INFO> clients_ = nullptr;
    SX_TYPE_INFO* type_ = nullptr;
    SX_FEATURE_NAME_INFO* assign_name_ = nullptr;
    SX_ARRAY_OR_VOID<SX_ASSERTION_INFO> pre_cond_ = nullptr;
    SX_ARRAY_OR_VOID<SX_ASSERTION_INFO> post_cond_ = nullptr;
    SX_ARRAY_OR_VOID<SX_TYPE_INFO> suppliers_ = nullptr;
    mutable const std::string* out_ = nullptr;  // printed form, once asked for; the arena keeps it
    // Nodes and texts of the tree.
    SX_REF arguments_ = 0;
    SX_REF constant_or_routine_ = 0;
    SX_REF locals_ = 0;
    SX_REF routine_body_ = 0;
    SX_REF only_list_ = 0;
    SX_REF rescue_inst_ = 0;
    SX_REF obsolete_str_ = 0;
    SX_REF comment_ = 0;
    SX_REF tag_comment_ = 0;
    bool pre_cond_else_ = false;
    bool post_cond_then_ = false;
};
