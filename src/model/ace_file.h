// A whole project file: system, root class, defaults, clusters, externals and generation settings.
#pragma once

#include <memory>
#include <string>

#include "model/cluster.h"
#include "model/indexed_array.h"

// Strings follow SX_CLUSTER's convention: kept ones are SX_TEXT, shared with
// the caller; read-only arguments are pointers, void when null. The externals
// and generates arrays are the caller's own, with any bounds; the defaults
// and clusters arrays are the project's, indexed from 1. The root cluster is
// kept beside the root class but the text does not show it.
class SX_ACE_FILE {
public:
    // A kind with its entries, in an external or generate section. Entries
    // whose element 1 is exactly "()" hold one value, element 2 (value form);
    // any others list all their elements (list form).
    struct RESOURCE {
        SX_TEXT kind;
        std::shared_ptr<SX_TEXT_ARRAY> entries;
    };
    using RESOURCE_ARRAY = SX_INDEXED_ARRAY<RESOURCE>;

    SX_ACE_FILE() = default;  // make: everything void

    const SX_TEXT& system_name() const { return system_name_; }
    const SX_TEXT& root_class() const { return root_class_; }
    const SX_TEXT& root_cluster() const { return root_cluster_; }
    const SX_TEXT& creation_proc() const { return creation_proc_; }
    const SX_INDEXED_ARRAY<SX_DEFAULT_ENTRY>* defaults() const { return defaults_.get(); }
    const SX_CLUSTER_ARRAY* clusters() const { return clusters_.get(); }
    const std::shared_ptr<RESOURCE_ARRAY>& externals() const { return externals_; }
    const std::shared_ptr<RESOURCE_ARRAY>& generates() const { return generates_; }

    void set_system_name(SX_TEXT name);
    void set_root_class(SX_TEXT class_name, SX_TEXT cluster_name, SX_TEXT creation_proc);
    void add_default(SX_TEXT key, SX_TEXT value);
    void add_cluster(std::shared_ptr<SX_CLUSTER> cluster);
    // Store the arrays themselves; void or empty allowed.
    void set_externals(std::shared_ptr<RESOURCE_ARRAY> list);
    void set_generates(std::shared_ptr<RESOURCE_ARRAY> list);

    // Pass the prefix, or the symbol and its value, on to every cluster and subcluster.
    void prepend_cluster_paths(const std::string* prefix);
    void replace_path_symbol(const std::string* symbol, const std::string* value);

    // Appends the entries of an external or generate section to the text.
    static void print_externals(const RESOURCE_ARRAY* list, std::string* text);
    // The project as project-file text, ending in "end" without a new line.
    std::string out() const;

private:
    SX_TEXT system_name_;
    SX_TEXT root_class_;
    SX_TEXT root_cluster_;  // stored, never written
    SX_TEXT creation_proc_;
    std::unique_ptr<SX_INDEXED_ARRAY<SX_DEFAULT_ENTRY>> defaults_;
    std::shared_ptr<RESOURCE_ARRAY> externals_;
    std::shared_ptr<RESOURCE_ARRAY> generates_;
    std::unique_ptr<SX_CLUSTER_ARRAY> clusters_;
};
