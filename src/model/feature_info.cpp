// Feature descriptions, their kinds, printed form and suppliers; the feature-list builder.
#include "model/feature_info.h"

#include "model/assertion_info.h"
#include "model/feature_name_info.h"
#include "model/identifier_info.h"
#include "model/type_info.h"
#include "model/type_set.h"
#include "support/contract.h"

namespace {

// Adds only the first level of the type's generics; a type without generics adds nothing, and
// generics nested deeper are not reached here.
void add_generics(const SX_TYPE_INFO& type, SX_TYPE_SET& set) {
    if (const SX_ARRAY<SX_TYPE_INFO>* generics = type.generics())
        for (SX_TYPE_INFO* generic : *generics) set.add(generic);
}

// The arena of a feature's node, checked before anything is made in it.
std::pmr::memory_resource* resource_of(SX_PARSE_NODE* node) {
    // The check has to happen here because the member initializer for names_ runs before the
    // constructor body, so the body's own null check would come too late.
    require(node != nullptr, "SX_FEATURE_INFO.make");
    return node->arena().resource();
}

// A type description of an NT_TYPE node, with its first-level generics.
void add_type_node(SX_PARSE_NODE* node, SX_TYPE_SET& set) {
    SX_TYPE_INFO* type = SX_TYPE_INFO::make(node);
    set.add(type);
    add_generics(*type, set);
}

}  // namespace

// The NT_FEATURE node's child slots are 1 names, 2 arguments, 3 type, 4 assigner, 5 constant or
// routine and 6 clients; absent optional parts are null children and leave their fields void.
SX_FEATURE_INFO::SX_FEATURE_INFO(SX_PARSE_NODE* node) : names_(resource_of(node)) {
    const char* routine = "SX_FEATURE_INFO.make";
    require(node != nullptr, routine);
    require(node->nodetype() == NT_FEATURE, routine);
    set_tree_node(node);
    tag_comment_ = sx_ref(node->comment());
    feature_name_list(node->get_child(1), names_);
    if (SX_PARSE_NODE* client_list = node->get_child(6)) clients_ = identifier_list(client_list);
    if (SX_PARSE_NODE* type_node = node->get_child(3)) type_ = SX_TYPE_INFO::make(type_node);
    if (SX_PARSE_NODE* assigner = node->get_child(4))
        assign_name_ = make_in<SX_FEATURE_NAME_INFO>(node->arena(), assigner);
    arguments_ = sx_ref(node->get_child(2));
    constant_or_routine_ = sx_ref(node->get_child(5));
    if (is_routine()) {
        // The routine node's child slots are 1 obsolete message, 2 precondition, 3 locals, 4 body,
        // 5 postcondition, 6 only list and 7 rescue.
        SX_PARSE_NODE* r = constant_or_routine();
        locals_ = sx_ref(r->get_child(3));
        routine_body_ = sx_ref(r->get_child(4));
        only_list_ = sx_ref(r->get_child(6));
        rescue_inst_ = sx_ref(r->get_child(7));
        if (SX_PARSE_NODE* message = r->get_child(1)) obsolete_str_ = sx_ref(message->nodevalue());
        if (SX_PARSE_NODE* pre = r->get_child(2)) {
            pre_cond_ = assertion_list(pre);
            // Only whether the node has a value is kept, not the value itself; the same holds for
            // the postcondition flag below.
            pre_cond_else_ = pre->nodevalue() != nullptr;
        }
        if (SX_PARSE_NODE* post = r->get_child(5)) {
            post_cond_ = assertion_list(post);
            post_cond_then_ = post->nodevalue() != nullptr;
        }
        // A routine takes its comment from the routine node, a typed non-routine takes it from the
        // type node, and a feature with neither leaves comment_ void.
        comment_ = sx_ref(r->comment());
    } else if (SX_PARSE_NODE* type_node = node->get_child(3)) {
        comment_ = sx_ref(type_node->comment());
    }
    // Fails when no name was read, or when the feature has neither a type nor a routine node, such
    // as a value part without a declared type.
    check_invariants(routine);
}

void SX_FEATURE_INFO::check_invariants(const char* routine) const {
    check_invariant(!names_.empty(), routine, "must_have_names");
    check_invariant(type_ != nullptr || is_routine(), routine, "must_be_attribute_or_method");
}

bool SX_FEATURE_INFO::is_routine() const {
    // A zero reference means there is no fifth child; otherwise the node kind separates routines
    // from unique values and constants.
    return constant_or_routine_ != 0 && constant_or_routine()->nodetype() == NT_ROUTINE;
}

bool SX_FEATURE_INFO::has_name(std::string_view s) const {
    // Matches either the bare identifier or the full printed name, so both "item" and "frozen
    // item" find a frozen name item.
    for (const auto& name : names_)
        if (name->name_equal(s) || name->str_equal(s)) return true;
    return false;
}

bool SX_FEATURE_INFO::is_attribute() const {
    // An attribute has a type but neither arguments nor a value or routine part; a typed routine
    // is a query instead.
    return type_ != nullptr && arguments_ == 0 && constant_or_routine_ == 0;
}

bool SX_FEATURE_INFO::is_command() const {
    return type_ == nullptr && is_routine();
}

bool SX_FEATURE_INFO::is_query() const {
    return type_ != nullptr && is_routine();
}

bool SX_FEATURE_INFO::is_deferred() const {
    // A routine is deferred exactly when its body child is absent.
    return is_routine() && routine_body_ == 0;
}

bool SX_FEATURE_INFO::is_unique() const {
    // Unique and constant both need a type, no arguments and a value node; they differ only in
    // whether that node is E_UNIQUE.
    return type_ != nullptr && arguments_ == 0 && constant_or_routine_ != 0 &&
           constant_or_routine()->nodetype() == E_UNIQUE;
}

bool SX_FEATURE_INFO::is_constant() const {
    return type_ != nullptr && arguments_ == 0 && constant_or_routine_ != 0 &&
           constant_or_routine()->nodetype() != E_UNIQUE && constant_or_routine()->nodetype() != NT_ROUTINE;
}

const std::string& SX_FEATURE_INFO::out() const {
    // The first call builds and stores the text and later calls return the stored one; names x and
    // y with type INTEGER give "x, y : INTEGER", and a routine without a type gives only its
    // names.
    if (out_ != nullptr) return *out_;
    std::string text;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (i > 0) text += ", ";
        names_[i]->append_out(text);
    }
    if (type_) {
        text += " : ";
        text += type_->out();
    }
    // The arena that owns this object keeps the string, so the returned reference lives as long as
    // that arena.
    out_ = &SX_PARSE_ARENA::owner_of(this).keep(std::move(text));
    return *out_;
}

std::vector<const SX_TREE_TEXT*> SX_FEATURE_INFO::collect_parameters() const {
    std::vector<const SX_TREE_TEXT*> result;
    SX_PARSE_NODE* list = arguments();
    if (list == nullptr) return result;
    result.reserve(static_cast<std::size_t>(list->num_children()));
    for (int i = 1, n = list->num_children(); i <= n; ++i)
        result.push_back(list->get_child(i)->get_child(1)->nodevalue());
    return result;
}

void SX_FEATURE_INFO::collect_suppliers() {
    // A fresh list is made in this feature's arena on every call, so a second call replaces
    // suppliers_ rather than adding to it.
    auto* list = new_array<SX_TYPE_INFO>(SX_PARSE_ARENA::owner_of(this), 0);
    // The set writes into list; entries go in the order they are met: result type, then argument
    // types, then local types.
    SX_TYPE_SET set(*list);
    if (type_) {
        set.add(type_);
        add_generics(*type_, set);
    }
    if (SX_PARSE_NODE* arguments_node = arguments()) {
        for (int i = 1, n = arguments_node->num_children(); i <= n; ++i)
            add_type_node(arguments_node->get_child(i)->get_child(2), set);
    }
    if (is_routine() && constant_or_routine()->get_child(3) != nullptr) {
        // Breadth first through the local declarations: a group's shared type
        // node is met once per name, nested generic types are met too.
        constant_or_routine()->get_child(3)->walk_parse_tree([&set](SX_PARSE_NODE* node) {
            if (node->nodetype() == NT_TYPE) add_type_node(node, set);
            return true;
        });
    }
    suppliers_ = list;
    ensure(suppliers_ != nullptr, "SX_FEATURE_INFO.collect_suppliers");
}

void SX_FEATURE_INFO::collect_generics(const SX_ARRAY<SX_TYPE_INFO>* generics, SX_ARRAY<SX_TYPE_INFO>* list) {
    require(list != nullptr, "SX_FEATURE_INFO.collect_generics");
    // A void generics list leaves list unchanged.
    if (generics == nullptr) return;
    SX_TYPE_SET set(*list);
    for (SX_TYPE_INFO* generic : *generics) set.add(generic);
}

bool SX_FEATURE_INFO::collect_types(SX_PARSE_NODE* node, SX_ARRAY<SX_TYPE_INFO>* list) {
    require(node != nullptr, "SX_FEATURE_INFO.collect_types");
    require(list != nullptr, "SX_FEATURE_INFO.collect_types");
    // Nodes of any other kind are skipped, and the result is true for every node.
    if (node->nodetype() == NT_TYPE) {
        SX_TYPE_INFO* type = SX_TYPE_INFO::make(node);
        SX_TYPE_SET(*list).add(type);
        // The generics go to the feature's own supplier list, whatever list was given.
        collect_generics(type->generics(), suppliers_);
    }
    return true;
}

SX_ARRAY<SX_FEATURE_INFO>* SX_BASE_INFO::feature_list(SX_PARSE_NODE* node) {
    const char* routine = "SX_BASE_INFO.feature_list";
    require(node != nullptr, routine);
    require(node->nodetype() == NT_FEATURE_LIST && node->num_children() > 0, routine, "need_children");
    // The scan stops at the first child that is not an NT_FEATURE node.
    bool all_features = true;
    for (int i = 1, n = node->num_children(); i <= n && all_features; ++i)
        all_features = is_nodetype(node->get_child(i), NT_FEATURE);
    require(all_features, routine, "all_children_features");
    SX_PARSE_ARENA& arena = node->arena();
    // Capacity is one description per child; each description is made in the node's arena, one per
    // declaration even when that declaration has several names.
    auto* result = new_array<SX_FEATURE_INFO>(arena, static_cast<std::size_t>(node->num_children()));
    for (int i = 1, n = node->num_children(); i <= n; ++i)
        result->push_back(make_in<SX_FEATURE_INFO>(arena, node->get_child(i)));
    return result;
}
