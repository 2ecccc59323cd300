// Project-file cluster: setters, path prefix and symbol, text, and walks over the subcluster tree.
#include "model/cluster.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "support/contract.h"

namespace {

void check(bool holds, const char* routine, const char* tag) {
    if (!holds) sx_contract_failed(SX_CONTRACT_KIND::check, routine, tag);
}

// Visits a cluster and every cluster below it as nested calls would:
// enter (c, is_root) before c's subclusters, which go from the lower to the
// upper index, and leave (c, is_root) after them. The branch being walked is
// kept on an explicit stack; a void subcluster or one already on the branch
// breaks a contract of the routine.
template <class CLUSTER, class ENTER, class LEAVE>
void walk(CLUSTER& root, const char* routine, ENTER enter, LEAVE leave) {
    struct frame {
        CLUSTER* cluster;
        int next;  // index of the next subcluster to visit
    };
    std::vector<frame> branch;
    std::unordered_set<const SX_CLUSTER*> on_branch;
    auto visit = [&](CLUSTER& cluster) {
        enter(cluster, branch.empty());
        const auto& subclusters = cluster.subclusters();
        branch.push_back({&cluster, subclusters ? subclusters->lower() : 0});
        on_branch.insert(&cluster);
    };
    visit(root);
    while (!branch.empty()) {
        frame& top = branch.back();
        const SX_CLUSTER_ARRAY* subclusters = top.cluster->subclusters().get();
        if (subclusters != nullptr && top.next <= subclusters->upper()) {
            CLUSTER* sub = subclusters->item(top.next++).get();
            check(sub != nullptr, routine, "subcluster_not_void");
            check(!on_branch.contains(sub), routine, "subcluster_not_own_ancestor");
            visit(*sub);
        } else {
            CLUSTER& done = *top.cluster;
            on_branch.erase(&done);
            branch.pop_back();
            leave(done, branch.empty());
        }
    }
}

// Replaces every occurrence of the pattern (not empty), going on behind each inserted value.
void replace_all(std::string& path, const std::string& pattern, const std::string& value) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = path.find(pattern); at != std::string::npos; at = path.find(pattern, from)) {
        result.append(path, from, at - from);
        result += value;
        from = at + pattern.size();
    }
    if (from == 0) return;
    result.append(path, from);
    path = std::move(result);
}

// The cluster's own text: kind, name, parent, path and sections, without its subclusters.
void append_head(const SX_CLUSTER& cluster, std::string& text) {
    if (cluster.is_abstract())
        text += "abstract ";
    else if (cluster.is_all())
        text += "all ";
    else if (cluster.is_library())
        text += "library ";
    if (cluster.name()) text += *cluster.name();
    if (cluster.parent()) {
        text += '(';
        text += *cluster.parent();
        text += ')';
    }
    text += " :\t\"";
    text += cluster.path();
    text += '"';
    if (const SX_TEXT_ARRAY* excludes = cluster.excludes()) {
        text += "\n\t\texclude";
        for (int i = excludes->lower(); i <= excludes->upper(); ++i) {
            text += "\n\t\t\t";
            text += *excludes->item(i);
            text += ';';
        }
    }
    if (const auto* defaults = cluster.defaults()) {
        text += "\n\t\tdefault";
        for (int i = defaults->lower(); i <= defaults->upper(); ++i) {
            text += "\n\t\t\t";
            text += *defaults->item(i).key;
            text += " (";
            text += *defaults->item(i).value;
            text += ')';
        }
    }
    if (const auto* options = cluster.options()) {
        text += "\n\t\toption";
        for (int i = options->lower(); i <= options->upper(); ++i) {
            const SX_CLUSTER::OPTION& option = options->item(i);
            text += "\n\t\t\t";
            text += *option.name;
            if (option.value) {
                text += " (";
                text += *option.value;
                text += ')';
            }
            text += " : ";
            const SX_TEXT_ARRAY& items = *option.items;
            for (int k = items.lower(); k <= items.upper(); ++k) {
                if (k != items.lower()) text += ", ";
                check(items.item(k) != nullptr, "SX_CLUSTER.out", "option_item_not_void");
                text += *items.item(k);
            }
        }
    }
    if (const SX_TEXT_ARRAY* visibles = cluster.visibles()) {
        text += "\n\t\tvisible";
        for (int i = visibles->lower(); i <= visibles->upper(); ++i) {
            text += "\n\t\t\t";
            text += *visibles->item(i);
            text += " end";
        }
    }
    if (cluster.excludes() || cluster.defaults() || cluster.options() || cluster.visibles()) text += "\n\t\tend";
}

// Appends the entry to a list that is void until its first entry.
template <class T>
void append_entry(std::unique_ptr<SX_INDEXED_ARRAY<T>>& list, T entry) {
    if (!list) list = std::make_unique<SX_INDEXED_ARRAY<T>>();
    list->extend(std::move(entry));
}

}  // namespace

SX_CLUSTER::SX_CLUSTER(SX_TEXT name, const std::string* path, SX_TEXT parent)
    : name_(name), parent_(parent) {
    require(path != nullptr, "SX_CLUSTER.make");
    std::size_t first = path->find_first_not_of('"');
    if (first != std::string::npos) path_.assign(*path, first, path->find_last_not_of('"') - first + 1);
    ensure(name_ == name && parent_ == parent, "SX_CLUSTER.make");
}

SX_CLUSTER::~SX_CLUSTER() {
    // Left to itself, a chain of subclusters would be released by one nested
    // destructor call per level. Take apart here every subcluster array that
    // only this tree holds, so each cluster goes with nothing left below it.
    std::vector<std::shared_ptr<SX_CLUSTER_ARRAY>> doomed;
    if (subclusters_) doomed.push_back(std::move(subclusters_));
    while (!doomed.empty()) {
        std::shared_ptr<SX_CLUSTER_ARRAY> array = std::move(doomed.back());
        doomed.pop_back();
        if (array.use_count() != 1) continue;  // still held elsewhere
        for (int i = array->lower(); i <= array->upper(); ++i) {
            std::shared_ptr<SX_CLUSTER>& sub = array->item(i);
            if (sub && sub.use_count() == 1 && sub->subclusters_) doomed.push_back(std::move(sub->subclusters_));
        }
    }
}

void SX_CLUSTER::set_abstract() {
    is_abstract_ = true;
    is_all_ = false;
    is_library_ = false;
    ensure(is_abstract_ && !is_all_ && !is_library_, "SX_CLUSTER.set_abstract");
}

void SX_CLUSTER::set_all() {
    is_abstract_ = false;
    is_all_ = true;
    is_library_ = false;
    ensure(!is_abstract_ && is_all_ && !is_library_, "SX_CLUSTER.set_all");
}

void SX_CLUSTER::set_library() {
    is_abstract_ = false;
    is_all_ = false;
    is_library_ = true;
    ensure(!is_abstract_ && !is_all_ && is_library_, "SX_CLUSTER.set_library");
}

void SX_CLUSTER::set_subclusters(std::shared_ptr<SX_CLUSTER_ARRAY> clusters) {
    const SX_CLUSTER_ARRAY* given = clusters.get();
    subclusters_ = std::move(clusters);
    ensure(subclusters_.get() == given, "SX_CLUSTER.set_subclusters");
}

void SX_CLUSTER::add_exclude(SX_TEXT entry) {
    require(entry != nullptr, "SX_CLUSTER.add_exclude");
    append_entry(excludes_, std::move(entry));
    ensure(excludes_ != nullptr, "SX_CLUSTER.add_exclude");
}

void SX_CLUSTER::add_default(SX_TEXT key, SX_TEXT value) {
    require(key != nullptr, "SX_CLUSTER.add_default");
    require(value != nullptr, "SX_CLUSTER.add_default");
    append_entry(defaults_, SX_DEFAULT_ENTRY{std::move(key), std::move(value)});
    ensure(defaults_ != nullptr, "SX_CLUSTER.add_default");
}

void SX_CLUSTER::add_visible(SX_TEXT entry) {
    require(entry != nullptr, "SX_CLUSTER.add_visible");
    append_entry(visibles_, std::move(entry));
    ensure(visibles_ != nullptr, "SX_CLUSTER.add_visible");
}

void SX_CLUSTER::add_option(SX_TEXT name, SX_TEXT value, std::shared_ptr<SX_TEXT_ARRAY> items) {
    require(name != nullptr, "SX_CLUSTER.add_option");
    require(items != nullptr, "SX_CLUSTER.add_option");
    append_entry(options_, OPTION{std::move(name), std::move(value), std::move(items)});
    ensure(options_ != nullptr, "SX_CLUSTER.add_option");
}

void SX_CLUSTER::prepend_cluster_path(const std::string* prefix) {
    require(prefix != nullptr, "SX_CLUSTER.prepend_cluster_path");
    const std::string added = *prefix;  // the prefix may be one of the paths it changes
    walk(*this, "SX_CLUSTER.prepend_cluster_path",
         [&](SX_CLUSTER& cluster, bool) { cluster.path_.insert(0, added); },
         [](SX_CLUSTER&, bool) {});
}

void SX_CLUSTER::replace_path_symbol(const std::string* symbol, const std::string* value) {
    require(symbol != nullptr, "SX_CLUSTER.replace_path_symbol");
    require(value != nullptr, "SX_CLUSTER.replace_path_symbol");
    const std::string plain = "$" + *symbol;
    const std::string parenthesised = "$(" + *symbol + ")";
    const std::string braced = "${" + *symbol + "}";
    const std::string inserted = *value;
    walk(*this, "SX_CLUSTER.replace_path_symbol",
         [&](SX_CLUSTER& cluster, bool) {
             replace_all(cluster.path_, plain, inserted);
             replace_all(cluster.path_, parenthesised, inserted);
             replace_all(cluster.path_, braced, inserted);
         },
         [](SX_CLUSTER&, bool) {});
}

std::string SX_CLUSTER::out() const {
    std::string text;
    // A subcluster's text goes in as it is: its first line after three tabs,
    // its own keyword lines still at two.
    walk(*this, "SX_CLUSTER.out",
         [&](const SX_CLUSTER& cluster, bool is_root) {
             if (!is_root) text += "\t\t\t";
             append_head(cluster, text);
             if (cluster.subclusters()) text += "\n\t\tcluster\n";
         },
         [&](const SX_CLUSTER& cluster, bool is_root) {
             if (cluster.subclusters()) text += "\t\tend";
             if (!is_root) text += '\n';
         });
    return text;
}
