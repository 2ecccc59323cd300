// Registry of class descriptions keyed by class name, with the directory loader and relation passes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/base_info.h"
#include "model/string_hash.h"

class SX_ACE_FILE;
class SX_CLASS_INFO;
class SX_CLUSTER;
class SX_COMPILE_ERROR;
template <class T>
class SX_INDEXED_ARRAY;

class SX_TYPE_SYSTEM {
public:
    // Class name as written (case-sensitive) to its description.
    using CLASS_TABLE = std::unordered_map<std::string, std::shared_ptr<SX_CLASS_INFO>, SX_STRING_HASH, std::equal_to<>>;

    // Kinds for has_class_with_feature.
    static constexpr int attribute_kind = 1;
    static constexpr int command_kind = 2;
    static constexpr int query_kind = 3;

    SX_TYPE_SYSTEM();  // make
    ~SX_TYPE_SYSTEM();
    SX_TYPE_SYSTEM(const SX_TYPE_SYSTEM&) = delete;
    SX_TYPE_SYSTEM& operator=(const SX_TYPE_SYSTEM&) = delete;

    const CLASS_TABLE& classes() const { return classes_; }
    // Some file failed since creation or the last clear_errors.
    bool has_error() const { return has_error_; }

    // Loads the directory of each cluster of the project, like add_cluster_list.
    void add_ace_clusters(const SX_ACE_FILE* project, bool skip_libraries);
    // Loads each directory of the clusters, recursively, as add_cluster does;
    // passes over paths holding a "$" and, when asked, library clusters.
    // Subclusters are not visited.
    void add_cluster_list(const SX_INDEXED_ARRAY<std::shared_ptr<SX_CLUSTER>>* clusters, bool skip_libraries);
    // Loads the class files of a directory and, when recursive, of the
    // directories below it (not those named "documentation" or "eifgen",
    // nor entries beginning with a dot). A missing directory loads nothing;
    // a directory reached again through a link is not walked again.
    void add_cluster(const std::string& directory, bool recursive);
    // Parses one file with a parser of its own and registers its classes;
    // a file that fails is dropped whole.
    void add_source_file(const std::string& file, std::shared_ptr<const std::string> directory);
    void add_source_file(const std::string& file, const std::string& directory);
    // Registers each description under its name; a later one replaces an earlier one.
    void add_class_info(const std::vector<std::shared_ptr<SX_CLASS_INFO>>& infos,
                        std::shared_ptr<const std::string> directory);
    void add_class_info(const std::vector<std::shared_ptr<SX_CLASS_INFO>>& infos, const std::string& directory);

    void clear_errors(bool also_diagnostics);
    bool has_class(std::string_view name) const;
    std::shared_ptr<SX_CLASS_INFO> get_class(std::string_view name) const;  // requires has_class
    int num_classes() const { return static_cast<int>(classes_.size()); }
    SX_ARRAY<SX_CLASS_INFO> find_cluster_classes(std::string_view directory) const;
    SX_ARRAY<SX_CLASS_INFO> find_classes_with_feature(std::string_view feature) const;
    bool has_class_with_feature(std::string_view class_name, std::string_view feature, int kind) const;
    // Every registered description once, in the table's order; requires one at least.
    SX_ARRAY<SX_CLASS_INFO> list_all_classes() const;
    std::string print_class_list(bool verbose) const;
    static const SX_COMPILE_ERROR& get_compile_error();

    // Suppliers and clients of every class.
    void collect_clients_suppliers();
    // Ancestors and descendants of every class. Running it again changes
    // nothing as long as no class was registered and no ancestor list was
    // rebuilt or released elsewhere since, so it then returns at once.
    void collect_inheritance();

    // Told of every class file the loader meets: its path and whether its
    // classes were registered.
    void set_file_observer(std::function<void(const std::string& file, bool loaded)> observer) {
        file_observer_ = std::move(observer);
    }

private:
    friend class SX_CLASS_INFO;

    // The description will hold others in its relation arrays; they are
    // released when the registry goes.
    void note_linked(SX_CLASS_INFO& info);

    CLASS_TABLE classes_;
    bool has_error_ = false;
    std::uint64_t generation_ = 0;                    // counts registrations
    std::uint64_t inheritance_generation_ = UINT64_MAX;  // generation_ at the last collect_inheritance
    std::uint64_t inheritance_changes_ = 0;  // SX_CLASS_INFO::ancestry_changes() at the end of it
    std::vector<std::weak_ptr<SX_CLASS_INFO>> linked_;
    std::function<void(const std::string&, bool)> file_observer_;
};
