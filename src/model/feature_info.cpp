// Feature descriptions, their kinds, printed form and suppliers; the feature-list builder.
#include "model/feature_info.h"

#include "model/assertion_info.h"
#include "model/feature_name_info.h"
#include "model/identifier_info.h"
#include "model/type_info.h"
#include "model/type_set.h"
#include "support/contract.h"

namespace {

void add_generics(const SX_TYPE_INFO& type, SX_TYPE_SET& set) {
    if (const SX_ARRAY<SX_TYPE_INFO>* generics = type.generics())
        for (const auto& generic : *generics) set.add(generic);
}

// A type description of an NT_TYPE node, with its first-level generics.
void add_type_node(SX_PARSE_NODE* node, SX_TYPE_SET& set) {
    std::shared_ptr<SX_TYPE_INFO> type = SX_TYPE_INFO::make(node);
    set.add(type);
    add_generics(*type, set);
}

}  // namespace

SX_FEATURE_INFO::SX_FEATURE_INFO(SX_PARSE_NODE* node) {
    const char* routine = "SX_FEATURE_INFO.make";
    require(node != nullptr, routine);
    require(node->nodetype() == NT_FEATURE, routine);
    set_tree_node(node);
    tag_comment_ = node->comment();
    names_ = feature_name_list(node->get_child(1));
    if (SX_PARSE_NODE* client_list = node->get_child(6))
        clients_ = std::make_unique<SX_ARRAY<SX_IDENTIFIER_INFO>>(identifier_list(client_list));
    if (SX_PARSE_NODE* type_node = node->get_child(3)) type_ = SX_TYPE_INFO::make(type_node);
    if (SX_PARSE_NODE* assigner = node->get_child(4)) assign_name_ = std::make_shared<SX_FEATURE_NAME_INFO>(assigner);
    arguments_ = node->get_child(2);
    constant_or_routine_ = node->get_child(5);
    if (is_routine()) {
        SX_PARSE_NODE* r = constant_or_routine_;
        locals_ = r->get_child(3);
        routine_body_ = r->get_child(4);
        only_list_ = r->get_child(6);
        rescue_inst_ = r->get_child(7);
        if (SX_PARSE_NODE* message = r->get_child(1)) obsolete_str_ = message->nodevalue();
        if (SX_PARSE_NODE* pre = r->get_child(2)) {
            pre_cond_ = assertion_list(pre);
            pre_cond_else_ = pre->nodevalue() != nullptr;
        }
        if (SX_PARSE_NODE* post = r->get_child(5)) {
            post_cond_ = assertion_list(post);
            post_cond_then_ = post->nodevalue() != nullptr;
        }
        comment_ = r->comment();
    } else if (SX_PARSE_NODE* type_node = node->get_child(3)) {
        comment_ = type_node->comment();
    }
    check_invariants(routine);
}

void SX_FEATURE_INFO::check_invariants(const char* routine) const {
    check_invariant(!names_.empty(), routine, "must_have_names");
    check_invariant(type_ != nullptr || is_routine(), routine, "must_be_attribute_or_method");
}

bool SX_FEATURE_INFO::is_routine() const {
    return constant_or_routine_ != nullptr && constant_or_routine_->nodetype() == NT_ROUTINE;
}

bool SX_FEATURE_INFO::has_name(std::string_view s) const {
    for (const auto& name : names_)
        if (name->name_equal(s) || name->str_equal(s)) return true;
    return false;
}

bool SX_FEATURE_INFO::is_attribute() const {
    return type_ != nullptr && arguments_ == nullptr && constant_or_routine_ == nullptr;
}

bool SX_FEATURE_INFO::is_command() const {
    return type_ == nullptr && is_routine();
}

bool SX_FEATURE_INFO::is_query() const {
    return type_ != nullptr && is_routine();
}

bool SX_FEATURE_INFO::is_deferred() const {
    return is_routine() && routine_body_ == nullptr;
}

bool SX_FEATURE_INFO::is_unique() const {
    return type_ != nullptr && arguments_ == nullptr && constant_or_routine_ != nullptr &&
           constant_or_routine_->nodetype() == E_UNIQUE;
}

bool SX_FEATURE_INFO::is_constant() const {
    return type_ != nullptr && arguments_ == nullptr && constant_or_routine_ != nullptr &&
           constant_or_routine_->nodetype() != E_UNIQUE && constant_or_routine_->nodetype() != NT_ROUTINE;
}

const std::string& SX_FEATURE_INFO::out() const {
    if (out_) return *out_;
    std::string text;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (i > 0) text += ", ";
        names_[i]->append_out(text);
    }
    if (type_) {
        text += " : ";
        text += type_->out();
    }
    out_ = std::make_unique<const std::string>(std::move(text));
    return *out_;
}

std::vector<const SX_TREE_TEXT*> SX_FEATURE_INFO::collect_parameters() const {
    std::vector<const SX_TREE_TEXT*> result;
    if (arguments_ == nullptr) return result;
    result.reserve(arguments_->num_children());
    for (int i = 1, n = arguments_->num_children(); i <= n; ++i)
        result.push_back(arguments_->get_child(i)->get_child(1)->nodevalue());
    return result;
}

void SX_FEATURE_INFO::collect_suppliers() {
    auto list = std::make_unique<SX_ARRAY<SX_TYPE_INFO>>();
    SX_TYPE_SET set(*list);
    if (type_) {
        set.add(type_);
        add_generics(*type_, set);
    }
    if (arguments_ != nullptr) {
        for (int i = 1, n = arguments_->num_children(); i <= n; ++i)
            add_type_node(arguments_->get_child(i)->get_child(2), set);
    }
    if (is_routine() && constant_or_routine_->get_child(3) != nullptr) {
        // Breadth first through the local declarations: a group's shared type
        // node is met once per name, nested generic types are met too.
        constant_or_routine_->get_child(3)->walk_parse_tree([&set](SX_PARSE_NODE* node) {
            if (node->nodetype() == NT_TYPE) add_type_node(node, set);
            return true;
        });
    }
    suppliers_ = std::move(list);
    ensure(suppliers_ != nullptr, "SX_FEATURE_INFO.collect_suppliers");
}

void SX_FEATURE_INFO::collect_generics(const SX_ARRAY<SX_TYPE_INFO>* generics, SX_ARRAY<SX_TYPE_INFO>* list) {
    require(list != nullptr, "SX_FEATURE_INFO.collect_generics");
    if (generics == nullptr) return;
    SX_TYPE_SET set(*list);
    for (const auto& generic : *generics) set.add(generic);
}

bool SX_FEATURE_INFO::collect_types(SX_PARSE_NODE* node, SX_ARRAY<SX_TYPE_INFO>* list) {
    require(node != nullptr, "SX_FEATURE_INFO.collect_types");
    require(list != nullptr, "SX_FEATURE_INFO.collect_types");
    if (node->nodetype() == NT_TYPE) {
        std::shared_ptr<SX_TYPE_INFO> type = SX_TYPE_INFO::make(node);
        SX_TYPE_SET(*list).add(type);
        // The generics go to the feature's own supplier list, whatever list was given.
        collect_generics(type->generics(), suppliers_.get());
    }
    return true;
}

SX_ARRAY<SX_FEATURE_INFO> SX_BASE_INFO::feature_list(SX_PARSE_NODE* node) {
    const char* routine = "SX_BASE_INFO.feature_list";
    require(node != nullptr, routine);
    require(node->nodetype() == NT_FEATURE_LIST && node->num_children() > 0, routine, "need_children");
    bool all_features = true;
    for (int i = 1, n = node->num_children(); i <= n && all_features; ++i)
        all_features = is_nodetype(node->get_child(i), NT_FEATURE);
    require(all_features, routine, "all_children_features");
    SX_ARRAY<SX_FEATURE_INFO> result;
    result.reserve(node->num_children());
    for (int i = 1, n = node->num_children(); i <= n; ++i)
        result.push_back(std::make_shared<SX_FEATURE_INFO>(node->get_child(i)));
    return result;
}
