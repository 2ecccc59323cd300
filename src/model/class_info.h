// Description of one analysed class, made from its NT_CLASS node, with its relations.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/base_info.h"
#include "model/identifier_info.h"
#include "model/string_hash.h"

class SX_TYPE_SYSTEM;
class SX_TYPE_SET;

// Keeps its class node and, through the shared arena, the whole tree of the
// file the class came from, with the descriptions of its features, creation
// clauses and invariants, which live in that arena. Everything but the
// relation arrays is fixed by the constructor. Two class descriptions are
// equal when their names are.
//
// The relation arrays hold the related descriptions themselves; the registry
// that linked them unlinks them when it goes, so no cycle outlives it.
class SX_CLASS_INFO : public SX_BASE_INFO, public std::enable_shared_from_this<SX_CLASS_INFO> {
public:
    // make: requires node not void, of type NT_CLASS, with 11 children
    SX_CLASS_INFO(SX_PARSE_NODE* node, std::shared_ptr<SX_PARSE_ARENA> tree);
    ~SX_CLASS_INFO();

    SX_PARSE_NODE* node() const { return tree_node(); }
    const std::shared_ptr<SX_PARSE_ARENA>& tree() const { return tree_; }

    const SX_IDENTIFIER_INFO* name() const { return &*name_; }
    // E_DEFERRED, E_EXPANDED, E_SEPARATE, or 0.
    int header_mark() const { return header_mark_; }
    bool is_frozen() const { return is_frozen_; }
    // Void for a class without feature declarations.
    const SX_ARRAY<SX_FEATURE_INFO>* features() const { return features_; }
    const SX_TREE_TEXT* obsolete_str() const { return obsolete_str_; }
    const SX_ARRAY<SX_CREATE_INFO>* creators() const { return creators_; }
    const SX_ARRAY<SX_ASSERTION_INFO>* invariants() const { return invariants_; }
    SX_PARSE_NODE* top_indexing() const { return top_indexing_; }
    SX_PARSE_NODE* formal_generics() const { return formal_generics_; }
    SX_PARSE_NODE* inherits() const { return inherits_; }
    SX_PARSE_NODE* converters() const { return converters_; }
    SX_PARSE_NODE* bottom_indexing() const { return bottom_indexing_; }

    // Directory the registry found the file in; "" until set.
    const std::string& cluster_dir() const { return *cluster_dir_; }
    const std::shared_ptr<const std::string>& cluster_dir_object() const { return cluster_dir_; }
    void set_cluster_dir(std::shared_ptr<const std::string> dir);
    void set_cluster_dir(const std::string& dir);
    // Path of the source file that held the class; none until set_filename.
    const std::optional<std::string>& file_name() const { return file_name_; }
    void set_filename(const std::string& name);

    // Relations; each void until the operation that fills it runs.
    const SX_ARRAY<SX_TYPE_INFO>* suppliers() const { return suppliers_.get(); }
    const SX_ARRAY<SX_TYPE_INFO>* clients() const { return clients_.get(); }
    const SX_ARRAY<SX_CLASS_INFO>* ancestors() const { return ancestors_.get(); }
    const SX_ARRAY<SX_CLASS_INFO>* descendants() const { return descendants_.get(); }

    // The first values of the top indexing clauses tagged "description", run together.
    std::string get_description() const;
    // The walk action of get_description.
    bool find_description(const SX_PARSE_NODE* node, std::string& text) const;
    bool name_equal(std::string_view s) const;
    bool is_equal(const SX_CLASS_INFO* other) const;
    // First feature with s as a name or printed name; requires features.
    SX_FEATURE_INFO* find_feature(std::string_view s) const;
    // First creation clause naming procedure s; requires creators.
    SX_CREATE_INFO* find_create(std::string_view s) const;
    // "Class: NAME", then "\n   " and each feature's out.
    std::string out() const;

    SX_ARRAY<SX_FEATURE_INFO> collect_attributes() const;
    SX_ARRAY<SX_FEATURE_INFO> collect_commands() const;
    SX_ARRAY<SX_FEATURE_INFO> collect_queries() const;
    SX_ARRAY<SX_FEATURE_INFO> collect_functions() const;

    // Rebuilds suppliers; with a registry, records this class as a client
    // of each registered supplier class.
    void collect_suppliers(SX_TYPE_SYSTEM* system);
    // Adds to clients every class of the array that depends on this one.
    void collect_clients(const SX_ARRAY<SX_CLASS_INFO>& classes);
    // client: a type made in this class's arena (tree), or one that outlives it.
    void add_client(SX_TYPE_INFO* client);
    // Rebuilds ancestors (ANY and the registered direct parents) and links
    // this class as their descendant.
    void collect_ancestors(SX_TYPE_SYSTEM* system);
    void add_descendant(std::shared_ptr<SX_CLASS_INFO> descendant);

    // Counts, over all descriptions, the runs of collect_ancestors and the
    // releases of relation arrays by a registry that goes: the events that
    // can leave an ancestor list other than a pass over the table would build it.
    static std::uint64_t ancestry_changes() { return ancestry_changes_; }

private:
    friend class SX_TYPE_SYSTEM;

    template <class KEEP>
    SX_ARRAY<SX_FEATURE_INFO> collect(const char* routine, KEEP keep) const;
    // Moves the class-relation arrays out, for a release that cannot recurse.
    void take_class_relations(SX_ARRAY<SX_CLASS_INFO>& into);

    static inline std::uint64_t ancestry_changes_ = 0;

    std::shared_ptr<SX_PARSE_ARENA> tree_;  // keeps the file's tree and descriptions alive
    std::optional<SX_IDENTIFIER_INFO> name_;
    SX_ARRAY_OR_VOID<SX_FEATURE_INFO> features_ = nullptr;  // in the arena, like the two below
    SX_ARRAY_OR_VOID<SX_CREATE_INFO> creators_ = nullptr;
    SX_ARRAY_OR_VOID<SX_ASSERTION_INFO> invariants_ = nullptr;
    const SX_TREE_TEXT* obsolete_str_ = nullptr;
    SX_PARSE_NODE* top_indexing_ = nullptr;
    SX_PARSE_NODE* formal_generics_ = nullptr;
    SX_PARSE_NODE* inherits_ = nullptr;
    SX_PARSE_NODE* converters_ = nullptr;
    SX_PARSE_NODE* bottom_indexing_ = nullptr;
    std::shared_ptr<const std::string> cluster_dir_;
    std::optional<std::string> file_name_;
    int header_mark_ = 0;
    bool is_frozen_ = false;
    bool linked_ = false;  // a registry will unlink this class when it goes

    // Relations, on the heap.
    std::unique_ptr<SX_ARRAY<SX_TYPE_INFO>> suppliers_;
    std::unique_ptr<SX_ARRAY<SX_TYPE_INFO>> clients_;
    std::unique_ptr<SX_TYPE_SET> client_set_;  // duplicate test over clients_
    std::unique_ptr<SX_ARRAY<SX_CLASS_INFO>> ancestors_;
    std::unique_ptr<SX_ARRAY<SX_CLASS_INFO>> descendants_;
    std::unique_ptr<std::unordered_set<std::string_view>> descendant_names_;
    // Feature names and printed names to the first feature that has them, once asked.
    mutable std::unique_ptr<std::unordered_map<std::string, std::size_t, SX_STRING_HASH, std::equal_to<>>>
        feature_index_;
};
