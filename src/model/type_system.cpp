// Registry: directory walk, loading of class files, lookups and whole-registry passes.
#include "model/type_system.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <new>
#include <set>
#include <utility>

#include "model/ace_file.h"
#include "model/class_info.h"
#include "model/cluster.h"
#include "model/feature_info.h"
#include "model/identifier_info.h"
#include "parser/diagnostics.h"
#include "parser/eiffel_parser.h"
#include "support/contract.h"
#include "support/out_of_memory.h"
#include "support/quoted.h"

namespace {

// Deleter for the directory handle, so the handle is closed on every way out of an iteration of
// the walk, including the continue after a failed fstat.
struct dir_closer {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// Only ASCII capitals are lowered, and the match is exact: "EIFGEN" and "Documentation" are
// excluded, "eifgens" is walked.
bool is_excluded_directory(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return lower == "documentation" || lower == "eifgen";
}

// The suffix test is case-sensitive, so "list.E" is not a class file. A bare ".e" passes here but
// is never reached, because the walk skips names that begin with a dot.
bool is_class_file_name(std::string_view name) {
    return name.size() >= 2 && name.substr(name.size() - 2) == ".e";
}

}  // namespace

SX_TYPE_SYSTEM::SX_TYPE_SYSTEM() {
    classes_.reserve(10);
}

// The relation arrays are moved into doomed before any of them is released, so descriptions that
// hold each other in a circle stop holding each other.
SX_TYPE_SYSTEM::~SX_TYPE_SYSTEM() {
    // Related descriptions may refer to each other in circles; take every
    // relation array out first so that each description can go.
    SX_ARRAY<SX_CLASS_INFO> doomed;
    // Releasing ancestor lists moves the shared counter, so a later collect_inheritance on any
    // registry sees a changed count and runs instead of returning early.
    if (!linked_.empty()) ++SX_CLASS_INFO::ancestry_changes_;
    // A description that is already gone fails lock and is passed over.
    for (const auto& weak : linked_)
        if (std::shared_ptr<SX_CLASS_INFO> info = weak.lock()) info->take_class_relations(doomed);
    while (!doomed.empty()) doomed.pop_back();
}

// The flag on the description keeps it in linked_ only once, however often it is noted. Only a
// weak pointer is kept, so the registry does not keep it alive.
void SX_TYPE_SYSTEM::note_linked(SX_CLASS_INFO& info) {
    if (info.linked_) return;
    info.linked_ = true;
    linked_.push_back(info.weak_from_this());
}

// ---------------------------------------------------------------- loading

void SX_TYPE_SYSTEM::add_ace_clusters(const SX_ACE_FILE* project, bool skip_libraries) {
    require(project != nullptr, "SX_TYPE_SYSTEM.add_ace_clusters");
    require(project->clusters() != nullptr, "SX_TYPE_SYSTEM.add_ace_clusters");
    add_cluster_list(project->clusters(), skip_libraries);
}

void SX_TYPE_SYSTEM::add_cluster_list(const SX_CLUSTER_ARRAY* clusters, bool skip_libraries) {
    require(clusters != nullptr, "SX_TYPE_SYSTEM.add_cluster_list");
    // The bounds are inclusive. A void entry fails a check contract rather than being skipped.
    for (int i = clusters->lower(); i <= clusters->upper(); ++i) {
        const SX_CLUSTER* cluster = clusters->item(i).get();
        if (cluster == nullptr)
            sx_contract_failed(SX_CONTRACT_KIND::check, "SX_TYPE_SYSTEM.add_cluster_list", "cluster_not_void");
        if (cluster->is_library() && skip_libraries) continue;
        // Such a cluster is passed over without an error, and has_error is not set.
        if (cluster->path().find('$') != std::string::npos) continue;  // an unresolved path symbol
        // Every cluster directory is walked recursively, whatever the cluster says of subclusters.
        add_cluster(cluster->path(), true);
    }
}

void SX_TYPE_SYSTEM::add_cluster(const std::string& directory, bool recursive) {
    // An explicit stack keeps the walk free of recursion however deep the tree is. It is popped
    // last-in-first-out, so the subdirectory found last is walked first.
    std::vector<std::string> stack;
    stack.reserve(5);
    // Every directory entered, by device and inode: one reached again
    // through a link is not walked again, whether the link leads back to an
    // ancestor (a loop) or to a directory met elsewhere (diamonds of links
    // would otherwise multiply the walk with each level).
    std::set<std::pair<dev_t, ino_t>> entered;
    stack.push_back(directory);
    while (!stack.empty()) {
        std::string top = std::move(stack.back());
        stack.pop_back();
        std::unique_ptr<DIR, dir_closer> dir(::opendir(top.c_str()));
        // A directory that is missing or cannot be opened is skipped quietly.
        if (!dir) continue;
        struct stat self;
        // The identity comes from the open handle itself, so it is the directory actually being
        // read even when its path went through a link.
        if (::fstat(::dirfd(dir.get()), &self) != 0) continue;
        // Example: for a/loop linking back to a, a is entered first; a/loop then opens with the
        // same device and inode, the insertion fails, and a is not read a second time.
        if (!entered.emplace(self.st_dev, self.st_ino).second) continue;
        // One string is shared by every class registered from this directory.
        auto shared_path = std::make_shared<const std::string>(top);
        while (const dirent* entry = ::readdir(dir.get())) {
            std::string_view name = entry->d_name;
            // Skips ".", ".." and every hidden entry.
            if (name.empty() || name.front() == '.') continue;
            std::string path = top;
            path += '/';
            path += name;
            bool is_directory;
            // d_type avoids a stat call for most entries. Links and file systems that report
            // DT_UNKNOWN need stat, which follows the link; a dangling link fails stat and is
            // skipped.
            if (entry->d_type == DT_DIR) {
                is_directory = true;
            } else if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK) {
                is_directory = false;
            } else {
                struct stat info;
                if (::stat(path.c_str(), &info) != 0) continue;  // nothing there
                is_directory = S_ISDIR(info.st_mode);
            }
            if (is_directory) {
                // Exclusion looks at the entry's own name only, not at the full path.
                if (recursive && !is_excluded_directory(name)) stack.push_back(std::move(path));
            } else if (is_class_file_name(name)) {
                add_source_file(path, shared_path);
            }
        }
    }
}

// The parser lives in the outer try, so when memory runs out it has already been destroyed before
// the outer handler runs.
void SX_TYPE_SYSTEM::add_source_file(const std::string& file, std::shared_ptr<const std::string> directory) {
    bool loaded = false;
    try {
        SX_EIFFEL_PARSER parser;
        try {
            parser.parse_file(file);
            // A file with a parse error registers none of its classes. loaded stays false, and the
            // file counts as failed.
            if (!parser.has_parse_error()) {
                std::vector<std::shared_ptr<SX_CLASS_INFO>> infos = parser.get_class_info();
                add_class_info(infos, directory);
                loaded = true;
            }
        } catch (const std::bad_alloc&) {
            // Out of memory passes the inner handler untouched, so the general exception handler
            // never records it as a file error.
            throw;
        } catch (const std::exception& e) {
            // Malformed input that broke a contract costs this file, not the run.
            get_compile_error().add_error(std::string("sx_type_system: exception: ") + e.what(), file,
                                          std::max(1, parser.line()), parser.column());
        }
    } catch (const std::bad_alloc&) {
        // Memory ran out: the run ends, saying where. The file's tree is gone by now.
        rethrow_out_of_memory("cannot load class file " + quoted(file));
    }
    // has_error_ stays set until clear_errors. The observer hears of every file that gets this
    // far, whether it loaded or not.
    if (!loaded) has_error_ = true;
    if (file_observer_) file_observer_(file, loaded);
}

void SX_TYPE_SYSTEM::add_source_file(const std::string& file, const std::string& directory) {
    add_source_file(file, std::make_shared<const std::string>(directory));
}

// Void or nameless descriptions are skipped. insert_or_assign lets a later class of the same name
// replace the earlier one, and each registration, replacements included, moves generation_.
void SX_TYPE_SYSTEM::add_class_info(const std::vector<std::shared_ptr<SX_CLASS_INFO>>& infos,
                                    std::shared_ptr<const std::string> directory) {
    require(directory != nullptr, "SX_TYPE_SYSTEM.add_class_info");
    for (const auto& info : infos) {
        if (!info || !info->name()) continue;
        info->set_cluster_dir(directory);
        classes_.insert_or_assign(std::string(info->name()->view()), info);
        ++generation_;
    }
}

void SX_TYPE_SYSTEM::add_class_info(const std::vector<std::shared_ptr<SX_CLASS_INFO>>& infos,
                                    const std::string& directory) {
    add_class_info(infos, std::make_shared<const std::string>(directory));
}

void SX_TYPE_SYSTEM::clear_errors(bool also_diagnostics) {
    if (also_diagnostics) get_compile_error().remove_all();
    has_error_ = false;
}

// ---------------------------------------------------------------- queries

bool SX_TYPE_SYSTEM::has_class(std::string_view name) const {
    return classes_.find(name) != classes_.end();
}

// The precondition means an unknown name fails the contract, so has_class_with_feature never
// answers false for an unregistered class.
std::shared_ptr<SX_CLASS_INFO> SX_TYPE_SYSTEM::get_class(std::string_view name) const {
    auto found = classes_.find(name);
    require(found != classes_.end(), "SX_TYPE_SYSTEM.get_class");
    return found->second;
}

SX_ARRAY<SX_CLASS_INFO> SX_TYPE_SYSTEM::find_cluster_classes(std::string_view directory) const {
    SX_ARRAY<SX_CLASS_INFO> result;
    // This goes through list_all_classes, so an empty registry fails its precondition, unlike
    // find_classes_with_feature. Directories are compared as exact text.
    for (const auto& info : list_all_classes())
        if (info->cluster_dir() == directory) result.push_back(info);
    return result;
}

SX_ARRAY<SX_CLASS_INFO> SX_TYPE_SYSTEM::find_classes_with_feature(std::string_view feature) const {
    SX_ARRAY<SX_CLASS_INFO> result;
    for (const auto& [name, info] : classes_)
        if (info->find_feature(feature) != nullptr) result.push_back(info);
    return result;
}

bool SX_TYPE_SYSTEM::has_class_with_feature(std::string_view class_name, std::string_view feature, int kind) const {
    // kind must be one of the three constants, 1 to 3.
    require(kind >= attribute_kind && kind <= query_kind, "SX_TYPE_SYSTEM.has_class_with_feature");
    std::shared_ptr<SX_CLASS_INFO> info = get_class(class_name);
    if (!info) return false;
    SX_FEATURE_INFO* found = info->find_feature(feature);
    if (!found) return false;
    // A feature may satisfy more than one predicate; the answer is true when the asked kind is
    // among them.
    return (found->is_attribute() && kind == attribute_kind) || (found->is_command() && kind == command_kind) ||
           (found->is_query() && kind == query_kind);
}

SX_ARRAY<SX_CLASS_INFO> SX_TYPE_SYSTEM::list_all_classes() const {
    require(!classes_.empty(), "SX_TYPE_SYSTEM.list_all_classes");
    SX_ARRAY<SX_CLASS_INFO> result;
    result.reserve(classes_.size());
    for (const auto& [name, info] : classes_) result.push_back(info);
    return result;
}

// Non-verbose lines look like "LIST [dir]"; verbose output puts the description's out(), then a
// line break, then " [dir]". The order is the hash table's.
std::string SX_TYPE_SYSTEM::print_class_list(bool verbose) const {
    std::string text;
    for (const auto& [name, info] : classes_) {
        text += verbose ? info->out() : name;
        if (verbose) text += '\n';
        text += " [";
        text += info->cluster_dir();
        text += "]\n";
    }
    return text;
}

const SX_COMPILE_ERROR& SX_TYPE_SYSTEM::get_compile_error() {
    // A single handle, made on first call and shared by every registry and every loaded file.
    static const SX_COMPILE_ERROR handle("", "", 1, 1);
    return handle;
}

// ---------------------------------------------------------------- relation passes

void SX_TYPE_SYSTEM::collect_clients_suppliers() {
    // Works on a snapshot from list_all_classes, so the registry must hold a class.
    for (const auto& info : list_all_classes()) info->collect_suppliers(this);
}

void SX_TYPE_SYSTEM::collect_inheritance() {
    require(!classes_.empty(), "SX_TYPE_SYSTEM.list_all_classes");
    // The pass rebuilds ancestors from the table and only ever adds missing
    // descendants: over an unchanged table it would leave everything as it is.
    if (inheritance_generation_ == generation_ && inheritance_changes_ == SX_CLASS_INFO::ancestry_changes()) return;
    for (const auto& [name, info] : classes_) info->collect_ancestors(this);
    inheritance_generation_ = generation_;
    inheritance_changes_ = SX_CLASS_INFO::ancestry_changes();
}
