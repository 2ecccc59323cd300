// Class descriptions: building from the class node, queries, printed form, relations.
#include "model/class_info.h"

#include "model/assertion_info.h"
#include "model/create_info.h"
#include "model/feature_info.h"
#include "model/feature_name_info.h"
#include "model/identifier_info.h"
#include "model/type_info.h"
#include "model/type_set.h"
#include "model/type_system.h"
#include "support/contract.h"

namespace {

// One empty string is shared by every class that has no cluster directory, so no class ever holds
// a null directory.
const std::shared_ptr<const std::string>& no_directory() {
    static const std::shared_ptr<const std::string> empty = std::make_shared<const std::string>();
    return empty;
}

}  // namespace

SX_CLASS_INFO::SX_CLASS_INFO(SX_PARSE_NODE* node, std::shared_ptr<SX_PARSE_ARENA> tree) : tree_(std::move(tree)) {
    const char* routine = "SX_CLASS_INFO.make";
    require(node != nullptr, routine);
    require(node->nodetype() == NT_CLASS, routine);
    // The class node has eleven fixed slots: 1 top indexing, 2 header mark, 3 name, 4 formal
    // generics, 5 obsolete message, 6 inherit, 7 creation, 8 convert, 9 features, 10 invariant, 11
    // bottom indexing.
    require(node->num_children() == 11, routine);
    set_tree_node(node);
    cluster_dir_ = no_directory();
    is_frozen_ = node->nodevalue() != nullptr && *node->nodevalue() == "frozen";
    if (SX_PARSE_NODE* mark = node->get_child(2)) header_mark_ = mark->nodetype();
    name_.emplace(node->get_child(3));
    SX_PARSE_NODE* feature_nodes = node->get_child(9);
    // A features node with no children leaves features_ void. find_feature and the collect queries
    // then fail their contracts for this class.
    if (feature_nodes != nullptr && feature_nodes->num_children() > 0) features_ = feature_list(feature_nodes);
    top_indexing_ = node->get_child(1);
    formal_generics_ = node->get_child(4);
    if (SX_PARSE_NODE* message = node->get_child(5)) obsolete_str_ = message->nodevalue();
    // assertion_list answers void when the invariant holds no expression, so invariants_ may stay
    // void even when the node is present.
    if (SX_PARSE_NODE* invariant = node->get_child(10)) invariants_ = assertion_list(invariant);
    inherits_ = node->get_child(6);
    if (SX_PARSE_NODE* creation = node->get_child(7)) creators_ = creator_list(creation);
    converters_ = node->get_child(8);
    bottom_indexing_ = node->get_child(11);
    ensure(name_.has_value(), routine);
    check_invariant(name_.has_value(), routine, "must_have_name");
}

// The relations are drained into a work list. Each related class whose last owner is that list
// hands over its own relations before it is destroyed at the end of its iteration. A chain of N
// classes is therefore released in a loop rather than through N nested destructors.
SX_CLASS_INFO::~SX_CLASS_INFO() {
    // A description may hold the last reference to a long line of related
    // descriptions; they go one after the other, not one inside the other.
    SX_ARRAY<SX_CLASS_INFO> doomed;
    take_class_relations(doomed);
    while (!doomed.empty()) {
        std::shared_ptr<SX_CLASS_INFO> related = std::move(doomed.back());
        doomed.pop_back();
        // A use count of 1 means related is the only owner left. A class still held elsewhere
        // keeps its relations.
        if (related.use_count() == 1) related->take_class_relations(doomed);
    }
}

// The descendant name set holds views into the descendants' names, so it is dropped together with
// them, and the class is marked as no longer linked.
void SX_CLASS_INFO::take_class_relations(SX_ARRAY<SX_CLASS_INFO>& into) {
    for (std::unique_ptr<SX_ARRAY<SX_CLASS_INFO>>* list : {&ancestors_, &descendants_}) {
        if (!*list) continue;
        for (auto& entry : **list) into.push_back(std::move(entry));
        list->reset();
    }
    descendant_names_.reset();
    linked_ = false;
}

void SX_CLASS_INFO::set_cluster_dir(std::shared_ptr<const std::string> dir) {
    require(dir != nullptr, "SX_CLASS_INFO.set_cluster_dir");
    const std::string* given = dir.get();
    cluster_dir_ = std::move(dir);
    ensure(cluster_dir_.get() == given, "SX_CLASS_INFO.set_cluster_dir");
}

// This overload copies the text into a new shared string. The other overload shares the string it
// is given.
void SX_CLASS_INFO::set_cluster_dir(const std::string& dir) {
    set_cluster_dir(std::make_shared<const std::string>(dir));
}

void SX_CLASS_INFO::set_filename(const std::string& name) {
    file_name_ = name;
    ensure(file_name_ == name, "SX_CLASS_INFO.set_filename");
}

// The text stays empty when there is no top indexing or no description clause. find_description
// appends the first value of a description clause and answers false for it, and true for every
// other node.
std::string SX_CLASS_INFO::get_description() const {
    std::string text;
    if (top_indexing_ != nullptr)
        top_indexing_->walk_parse_tree([this, &text](SX_PARSE_NODE* node) { return find_description(node, text); });
    return text;
}

bool SX_CLASS_INFO::find_description(const SX_PARSE_NODE* node, std::string& text) const {
    if (node->nodetype() != NT_INDEX_CLAUSE) return true;
    const SX_PARSE_NODE* tag = node->get_child(1);
    if (tag == nullptr || tag->nodevalue() == nullptr || tag->nodevalue()->view() != "description") return true;
    // Only the first value of the clause's value list is used, and any further values are ignored.
    const SX_PARSE_NODE* first = node->get_child(2)->get_child(1);
    if (first != nullptr && first->nodevalue() != nullptr) text += first->nodevalue()->view();
    return false;
}

bool SX_CLASS_INFO::name_equal(std::string_view s) const {
    return name_->name_equal(s);
}

bool SX_CLASS_INFO::is_equal(const SX_CLASS_INFO* other) const {
    const char* routine = "SX_CLASS_INFO.is_equal";
    require(other != nullptr, routine, "other_not_void");
    // Classes are equal when their names match. The ensure checks that the comparison gives the
    // same answer both ways.
    bool result = name_->name_equal(other->name_->view());
    ensure(!result || other->name_->name_equal(name_->view()), routine, "symmetric");
    return result;
}

SX_FEATURE_INFO* SX_CLASS_INFO::find_feature(std::string_view s) const {
    require(features_ != nullptr, "SX_CLASS_INFO.find_feature");
    // The index is built on the first lookup and then reused. Features added to features_
    // afterwards are not seen by lookups.
    if (!feature_index_) {
        // Every bare identifier and every printed name, to the lowest index
        // that has it: the answer of a scan from index 1 that stops at the first hit.
        feature_index_ = std::make_unique<decltype(feature_index_)::element_type>();
        for (std::size_t i = 0; i < features_->size(); ++i) {
            for (const auto& name : (*features_)[i]->names()) {
                // Each name is indexed both bare and in printed form, and try_emplace keeps the
                // first index. If features 0 and 2 are both named f, f maps to 0, just as a
                // front-to-back scan would answer.
                if (name->name()) feature_index_->try_emplace(std::string(name->name()->view()), i);
                feature_index_->try_emplace(name->out(), i);
            }
        }
    }
    auto found = feature_index_->find(s);
    return found == feature_index_->end() ? nullptr : (*features_)[found->second];
}

SX_CREATE_INFO* SX_CLASS_INFO::find_create(std::string_view s) const {
    require(creators_ != nullptr, "SX_CLASS_INFO.find_create");
    // The first creation clause that lists the name is returned, and null is returned when none
    // lists it.
    for (SX_CREATE_INFO* clause : *creators_)
        if (clause->has_feature_name(s)) return clause;
    return nullptr;
}

// The text is "Class: " and the class name, followed by one line per feature, each indented three
// spaces, in feature order.
std::string SX_CLASS_INFO::out() const {
    std::string text = "Class: ";
    text += name_->view();
    if (features_) {
        for (SX_FEATURE_INFO* feature : *features_) {
            text += "\n   ";
            text += feature->out();
        }
    }
    return text;
}

// The result uses the default resource, not the arena, so the caller owns it. Features keep their
// order, and a class with void features fails a check contract.
template <class KEEP>
SX_ARRAY<SX_FEATURE_INFO> SX_CLASS_INFO::collect(const char* routine, KEEP keep) const {
    // The features of a class without any are void: there is nothing to read.
    if (!features_) sx_contract_failed(SX_CONTRACT_KIND::check, routine, nullptr);
    SX_ARRAY<SX_FEATURE_INFO> result;
    for (const auto& feature : *features_)
        if (keep(*feature)) result.push_back(feature);
    return result;
}

SX_ARRAY<SX_FEATURE_INFO> SX_CLASS_INFO::collect_attributes() const {
    return collect("SX_CLASS_INFO.collect_attributes", [](const SX_FEATURE_INFO& f) { return f.is_attribute(); });
}

SX_ARRAY<SX_FEATURE_INFO> SX_CLASS_INFO::collect_commands() const {
    return collect("SX_CLASS_INFO.collect_commands", [](const SX_FEATURE_INFO& f) { return f.is_command(); });
}

SX_ARRAY<SX_FEATURE_INFO> SX_CLASS_INFO::collect_queries() const {
    return collect("SX_CLASS_INFO.collect_queries", [](const SX_FEATURE_INFO& f) { return f.is_query(); });
}

SX_ARRAY<SX_FEATURE_INFO> SX_CLASS_INFO::collect_functions() const {
    return collect("SX_CLASS_INFO.collect_functions", [](const SX_FEATURE_INFO& f) { return f.is_query(); });
}

// ---------------------------------------------------------------- relations

void SX_CLASS_INFO::collect_suppliers(SX_TYPE_SYSTEM* system) {
    // A fresh list is filled through the set and installed at the end, so only types the set newly
    // adds are examined. When a supplier type names a registered class, this class is recorded as
    // a client of it. The client entry is made in the supplier's arena, so it lives with the
    // supplier's own descriptions.
    auto list = std::make_unique<SX_ARRAY<SX_TYPE_INFO>>();
    SX_TYPE_SET set(*list);
    if (features_) {
        for (SX_FEATURE_INFO* feature : *features_) {
            // Per-feature suppliers are computed only on first need.
            if (feature->suppliers() == nullptr) feature->collect_suppliers();
            for (SX_TYPE_INFO* type : *feature->suppliers()) {
                if (!set.add(type)) continue;
                if (system != nullptr && type->class_name() && system->has_class(type->class_name()->view())) {
                    std::shared_ptr<SX_CLASS_INFO> supplier = system->get_class(type->class_name()->view());
                    supplier->add_client(SX_TYPE_INFO::make_str(*supplier->tree_, name_->view()));
                }
            }
        }
    }
    suppliers_ = std::move(list);
    ensure(suppliers_ != nullptr, "SX_CLASS_INFO.collect_suppliers");
}

// Each other class's suppliers are gathered without a system, so that step registers no clients as
// a side effect. This class then adds a client entry for each class whose suppliers name it.
void SX_CLASS_INFO::collect_clients(const SX_ARRAY<SX_CLASS_INFO>& classes) {
    for (const auto& other : classes) {
        if (other->suppliers() == nullptr) other->collect_suppliers(nullptr);
        for (const auto& type : *other->suppliers())
            if (type->name_equal(name_->view())) add_client(SX_TYPE_INFO::make_str(*tree_, other->name_->view()));
    }
}

void SX_CLASS_INFO::add_client(SX_TYPE_INFO* client) {
    require(client != nullptr, "SX_CLASS_INFO.add_client");
    // The client list and its set are made together on the first client, with the set bound to the
    // list, so every later add goes through the set.
    if (!clients_) {
        clients_ = std::make_unique<SX_ARRAY<SX_TYPE_INFO>>();
        client_set_ = std::make_unique<SX_TYPE_SET>(*clients_);
    }
    client_set_->add(client);
    ensure(clients_ != nullptr, "SX_CLASS_INFO.add_client");
}

// ANY is placed first when it is registered, followed by each registered parent at most once. Each
// of these classes also records this class as a descendant.
void SX_CLASS_INFO::collect_ancestors(SX_TYPE_SYSTEM* system) {
    const char* routine = "SX_CLASS_INFO.collect_ancestors";
    require(system != nullptr, routine);
    ++ancestry_changes_;
    auto list = std::make_unique<SX_ARRAY<SX_CLASS_INFO>>();
    // Membership is checked by a linear scan while the list is short. Once a ninth class is
    // appended, every name is copied into this set, and from then on the set answers.
    std::unordered_set<std::string_view> names;  // of list, once it is long
    auto holds = [&list, &names](const SX_CLASS_INFO& c) {
        if (!names.empty()) return names.count(c.name_->view()) > 0;
        for (const auto& entry : *list)
            if (entry->is_equal(&c)) return true;
        return false;
    };
    auto append = [&list, &names](std::shared_ptr<SX_CLASS_INFO> c) {
        list->push_back(std::move(c));
        if (!names.empty())
            names.insert(list->back()->name_->view());
        else if (list->size() > 8)
            for (const auto& entry : *list) names.insert(entry->name_->view());
    };
    system->note_linked(*this);
    if (system->has_class("ANY")) {
        std::shared_ptr<SX_CLASS_INFO> any = system->get_class("ANY");
        append(any);
        system->note_linked(*any);
        any->add_descendant(system->get_class(name_->view()));
    }
    if (inherits_ != nullptr) {
        for (int i = 1, n = inherits_->num_children(); i <= n; ++i) {
            SX_PARSE_NODE* parent = inherits_->get_child(i);
            if (parent == nullptr || parent->nodetype() != NT_PARENT)
                sx_contract_failed(SX_CONTRACT_KIND::check, routine, nullptr);
            // The parent's first child's first child carries the parent class name.
            const SX_TREE_TEXT* parent_text = parent->get_child(1)->get_child(1)->nodevalue();
            if (parent_text == nullptr) sx_contract_failed(SX_CONTRACT_KIND::check, routine, nullptr);
            std::string_view parent_name = parent_text->view();
            // ANY was already placed first, and parents that are not registered are left out of
            // the ancestors.
            if (parent_name == "ANY" || !system->has_class(parent_name)) continue;
            std::shared_ptr<SX_CLASS_INFO> registered = system->get_class(parent_name);
            if (!holds(*registered)) append(registered);
            if (system->has_class(name_->view())) {
                system->note_linked(*registered);
                registered->add_descendant(system->get_class(name_->view()));
            }
        }
    }
    // The previous ancestor list, if any, is replaced and released here.
    ancestors_ = std::move(list);
    ensure(ancestors_ != nullptr, routine);
}

void SX_CLASS_INFO::add_descendant(std::shared_ptr<SX_CLASS_INFO> descendant) {
    require(descendant != nullptr, "SX_CLASS_INFO.add_descendant");
    if (!descendants_) {
        descendants_ = std::make_unique<SX_ARRAY<SX_CLASS_INFO>>();
        descendant_names_ = std::make_unique<std::unordered_set<std::string_view>>();
    }
    // Descendants are kept unique by name; a second class with a name already present is dropped.
    // The set holds views into names that the array's entries keep alive.
    if (descendant_names_->insert(descendant->name_->view()).second) descendants_->push_back(std::move(descendant));
    ensure(descendants_ != nullptr, "SX_CLASS_INFO.add_descendant");
}
