// Project file: setters, path operations passed on to the clusters, and the project-file text.
#include "model/ace_file.h"

#include <utility>

#include "support/contract.h"

namespace {

// Reports a failed in-body assertion as a check-kind contract failure naming the routine and the
// tag; what happens next is up to sx_contract_failed.
void check(bool holds, const char* routine, const char* tag) {
    if (!holds) sx_contract_failed(SX_CONTRACT_KIND::check, routine, tag);
}

}  // namespace

void SX_ACE_FILE::set_system_name(SX_TEXT name) {
    system_name_ = name;
    ensure(system_name_ == name, "SX_ACE_FILE.set_system_name");
}

void SX_ACE_FILE::set_root_class(SX_TEXT class_name, SX_TEXT cluster_name, SX_TEXT creation_proc) {
    root_class_ = class_name;
    root_cluster_ = cluster_name;
    creation_proc_ = creation_proc;
    ensure(root_class_ == class_name, "SX_ACE_FILE.set_root_class");
    ensure(root_cluster_ == cluster_name, "SX_ACE_FILE.set_root_class");
    ensure(creation_proc_ == creation_proc, "SX_ACE_FILE.set_root_class");
}

// Both strings are required because out dereferences every key and value. The array is made on the
// first call, so defaults() stays null, and out writes no default section, until a default is
// added.
void SX_ACE_FILE::add_default(SX_TEXT key, SX_TEXT value) {
    require(key != nullptr, "SX_ACE_FILE.add_default");
    require(value != nullptr, "SX_ACE_FILE.add_default");
    if (!defaults_) defaults_ = std::make_unique<SX_INDEXED_ARRAY<SX_DEFAULT_ENTRY>>();
    defaults_->extend({std::move(key), std::move(value)});
    ensure(defaults_ != nullptr, "SX_ACE_FILE.add_default");
}

void SX_ACE_FILE::add_cluster(std::shared_ptr<SX_CLUSTER> cluster) {
    require(cluster != nullptr, "SX_ACE_FILE.add_cluster");
    // Made on first use like the defaults; until then clusters() is null and out writes no cluster
    // section.
    if (!clusters_) clusters_ = std::make_unique<SX_CLUSTER_ARRAY>();
    clusters_->extend(cluster);
    // The last entry is the cluster, so the array holds it.
    ensure(clusters_->item(clusters_->upper()) == cluster, "SX_ACE_FILE.add_cluster");
}

// The array is shared, not copied: entries the caller adds later still appear in out.
void SX_ACE_FILE::set_externals(std::shared_ptr<RESOURCE_ARRAY> list) {
    externals_ = list;
    ensure(externals_ == list, "SX_ACE_FILE.set_externals");
}

void SX_ACE_FILE::set_generates(std::shared_ptr<RESOURCE_ARRAY> list) {
    generates_ = list;
    ensure(generates_ == list, "SX_ACE_FILE.set_generates");
}

void SX_ACE_FILE::prepend_cluster_paths(const std::string* prefix) {
    require(prefix != nullptr, "SX_ACE_FILE.prepend_cluster_paths");
    if (!clusters_) return;
    const std::string added = *prefix;  // the prefix may be one of the paths it changes
    for (int i = clusters_->lower(); i <= clusters_->upper(); ++i) clusters_->item(i)->prepend_cluster_path(&added);
}

void SX_ACE_FILE::replace_path_symbol(const std::string* symbol, const std::string* value) {
    require(symbol != nullptr, "SX_ACE_FILE.replace_path_symbol");
    require(value != nullptr, "SX_ACE_FILE.replace_path_symbol");
    if (!clusters_) return;
    // The copies serve the same purpose as the prefix copy above: the symbol or the value may live
    // in a path that the loop rewrites.
    const std::string name = *symbol;
    const std::string inserted = *value;
    for (int i = clusters_->lower(); i <= clusters_->upper(); ++i)
        clusters_->item(i)->replace_path_symbol(&name, &inserted);
}

void SX_ACE_FILE::print_externals(const RESOURCE_ARRAY* list, std::string* text) {
    const char* routine = "SX_ACE_FILE.print_externals";
    require(list != nullptr, routine);
    require(text != nullptr, routine);
    // Walks the array's own bounds, whatever they are; element 1 of each entry decides its form.
    for (int i = list->lower(); i <= list->upper(); ++i) {
        const RESOURCE& resource = list->item(i);
        check(resource.entries != nullptr, routine, "entries_not_void");
        const SX_TEXT_ARRAY& entries = *resource.entries;
        check(resource.kind != nullptr, routine, "kind_not_void");
        *text += '\t';
        *text += *resource.kind;
        const SX_TEXT& first = entries.item(1);
        check(first != nullptr, routine, "first_entry_not_void");
        // Value form: kind K with entries "()" and "x" gives a tab and "K (x)". List form: entries
        // "a" and "b" give "K:" and then "a," and "b" on lines indented by two tabs.
        if (*first == "()") {
            const SX_TEXT& value = entries.item(2);
            check(value != nullptr, routine, "entry_not_void");
            *text += " (";
            *text += *value;
            *text += ')';
        } else {
            *text += ":\n";
            for (int k = entries.lower(); k <= entries.upper(); ++k) {
                check(entries.item(k) != nullptr, routine, "entry_not_void");
                *text += "\t\t";
                *text += *entries.item(k);
                // No comma follows the last entry; the blank line below ends every resource.
                if (k != entries.upper()) *text += ",\n";
            }
        }
        *text += "\n\n";
    }
}

std::string SX_ACE_FILE::out() const {
    std::string text;
    // The system and root lines appear only when both the name and the root class are set.
    if (system_name_ && root_class_) {
        text += "system\n\t";
        text += *system_name_;
        text += "\n\nroot\n\t";
        text += *root_class_;
    }
    // The creation procedure follows the root class on the same line as ": name".
    if (creation_proc_) {
        text += ": ";
        text += *creation_proc_;
    }
    // This blank line is written in every case and ends the root section.
    text += "\n\n";
    if (defaults_) {
        text += "default\n";
        for (int i = defaults_->lower(); i <= defaults_->upper(); ++i) {
            text += '\t';
            text += *defaults_->item(i).key;
            text += " (";
            text += *defaults_->item(i).value;
            text += ")\n";
        }
        text += '\n';
    }
    if (clusters_) {
        text += "cluster\n";
        for (int i = clusters_->lower(); i <= clusters_->upper(); ++i) {
            text += '\t';
            // Each cluster writes its own text; this loop adds only the tab before it and the line
            // feed after it.
            text += clusters_->item(i)->out();
            text += '\n';
        }
        text += '\n';
    }
    if (externals_) {
        text += "external\n";
        print_externals(externals_.get(), &text);
    }
    if (generates_) {
        text += "generate\n";
        print_externals(generates_.get(), &text);
    }
    text += "end";
    return text;
}
