// One cluster of a project file: a source directory with its kind, sections and subclusters.
#pragma once

#include <memory>
#include <string>

#include "model/indexed_array.h"

// A string that may be void, held by reference: the caller's own object,
// whose later changes show.
using SX_TEXT = std::shared_ptr<std::string>;
using SX_TEXT_ARRAY = SX_INDEXED_ARRAY<SX_TEXT>;

class SX_CLUSTER;
using SX_CLUSTER_ARRAY = SX_INDEXED_ARRAY<std::shared_ptr<SX_CLUSTER>>;

// One entry of a default section: key (value).
struct SX_DEFAULT_ENTRY {
    SX_TEXT key;
    SX_TEXT value;
};

// Strings the cluster keeps (name, parent, section entries) are SX_TEXT and
// shared with the caller; strings it only reads during a call (the path given
// to make, a prefix, a symbol and its value) are plain pointers, void when
// null. The subcluster array and an option's items are the caller's arrays
// themselves, with whatever bounds they have.
//
// The subcluster tree is walked with an explicit stack, so its depth costs no
// call stack, and the same goes for releasing it. A cluster shared by two
// branches is visited once per occurrence; a cluster met again on its own
// branch (a cycle made through set_subclusters) breaks a contract. A cycle
// also keeps its clusters alive until the caller takes it apart.
class SX_CLUSTER {
public:
    // One entry of an option section: name (value) : items.
    struct OPTION {
        SX_TEXT name;
        SX_TEXT value;  // may be void
        std::shared_ptr<SX_TEXT_ARRAY> items;
    };

    // make: requires path not void. The path is copied without the double
    // quotes that enclose it (every one at each end).
    SX_CLUSTER(SX_TEXT name, const std::string* path, SX_TEXT parent);
    ~SX_CLUSTER();
    SX_CLUSTER(const SX_CLUSTER&) = delete;
    SX_CLUSTER& operator=(const SX_CLUSTER&) = delete;

    const SX_TEXT& name() const { return name_; }
    const std::string& path() const { return path_; }
    const SX_TEXT& parent() const { return parent_; }
    bool is_abstract() const { return is_abstract_; }
    bool is_all() const { return is_all_; }
    bool is_library() const { return is_library_; }
    const std::shared_ptr<SX_CLUSTER_ARRAY>& subclusters() const { return subclusters_; }
    // Each void until its first entry, then indexed from 1.
    const SX_INDEXED_ARRAY<SX_DEFAULT_ENTRY>* defaults() const { return defaults_.get(); }
    const SX_TEXT_ARRAY* excludes() const { return excludes_.get(); }
    const SX_TEXT_ARRAY* visibles() const { return visibles_.get(); }
    const SX_INDEXED_ARRAY<OPTION>* options() const { return options_.get(); }

    // Each sets its own kind and clears the other two.
    void set_abstract();
    void set_all();
    void set_library();
    // Stores the array itself; void or empty allowed.
    void set_subclusters(std::shared_ptr<SX_CLUSTER_ARRAY> clusters);
    void add_exclude(SX_TEXT entry);
    void add_default(SX_TEXT key, SX_TEXT value);
    void add_visible(SX_TEXT entry);
    // The value may be void; the items array is kept, not copied.
    void add_option(SX_TEXT name, SX_TEXT value, std::shared_ptr<SX_TEXT_ARRAY> items);

    // Puts the prefix in front of the path of this cluster and of every cluster below it.
    void prepend_cluster_path(const std::string* prefix);
    // In the path of this cluster and of every cluster below it, replaces
    // $symbol, then $(symbol), then ${symbol} with the value; an inserted
    // value is not searched again.
    void replace_path_symbol(const std::string* symbol, const std::string* value);

    // The cluster as project-file text, subclusters included, without a final new line.
    std::string out() const;

private:
    SX_TEXT name_;
    std::string path_;  // own copy, never void
    SX_TEXT parent_;
    bool is_abstract_ = false;
    bool is_all_ = false;
    bool is_library_ = false;
    std::shared_ptr<SX_CLUSTER_ARRAY> subclusters_;
    std::unique_ptr<SX_INDEXED_ARRAY<SX_DEFAULT_ENTRY>> defaults_;
    std::unique_ptr<SX_TEXT_ARRAY> excludes_;
    std::unique_ptr<SX_TEXT_ARRAY> visibles_;
    std::unique_ptr<SX_INDEXED_ARRAY<OPTION>> options_;
};
