/*
 * Three rules that compare classes through the printed text of their features, not their parse
 * trees. COVARIANT_REDEFINITION pairs A's and C's features by position. Only when a pair's results
 * are B and D does it build a map from A's first names to their result texts, and it then reuses
 * that map. SAME_PUBLIC_FEATURES looks up each of B's printed forms in a set of A's. The
 * deferred-feature rule counts A's routines and compares the deferred percentage with a threshold.
 * Each rule binds its roles first and gives false when a class it needs is not registered or has
 * no features.
 */
#include "rules/interface_rules.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "model/class_info.h"
#include "model/feature_info.h"
#include "model/feature_name_info.h"
#include "model/identifier_info.h"

namespace {

// The result text of a feature: its printed form upper-cased, blanks
// removed, after the colon ("item : list [ x ]" gives "LIST[X]").
std::string result_text(const SX_FEATURE_INFO& feature) {
    std::string text = RULE::as_upper(feature.out());
    return RULE::get_return_type(text);
}

// This is the first of the names a feature declares, in printed form, and it is the key used to
// pair features by name.
std::string first_name(const SX_FEATURE_INFO& feature) {
    return feature.names().front()->out();
}

}  // namespace

bool COVARIANT_REDEFINITION::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    BINDING binding = bind_roles(base, candidate, 4, false);
    for (int k = 0; k < 4; ++k) show_class(base, binding, k);
    std::string b_name = as_upper(*binding.names[1]);
    std::string d_name = as_upper(*binding.names[3]);
    const SX_CLASS_INFO* a = lookup(base, *binding.names[0]);
    const SX_CLASS_INFO* c = lookup(base, *binding.names[2]);
    // Without C there is nothing to pair; without A nothing to pair it with.
    if (c == nullptr || a == nullptr) return false;
    show_class_a_name(*a);
    showdebug("ClassC Name: " + c->name()->out());
    const SX_ARRAY<SX_FEATURE_INFO>* a_features = features_of(*a);
    const SX_ARRAY<SX_FEATURE_INFO>* c_features = features_of(*c);
    if (a_features == nullptr || c_features == nullptr) return false;
    std::unordered_map<std::string, std::unordered_set<std::string>> a_results;  // first name -> result texts, once needed
    // Only positions that both classes have are paired: with 5 features in A and 3 in C, positions
    // 0 to 2 are tested.
    for (std::size_t i = 0; i < std::min(a_features->size(), c_features->size()); ++i) {
        const SX_FEATURE_INFO& c_feature = *(*c_features)[i];
        std::string c_result = result_text(c_feature);
        showdebug("Return Type: " + c_result);
        // result_text upper-cases, and so do b_name and d_name, so the case of the written types
        // does not affect this match.
        if (result_text(*(*a_features)[i]) != b_name || c_result != d_name) continue;
        std::string name = first_name(c_feature);
        showdebug("FeatureB name: " + name);
        // Whether A declares a feature of that first name with another result text.
        if (a_results.empty()) {
            // The map is built once, on the first matching pair, and then reused; each first name
            // maps to every result text that A declares under it.
            for (const auto& a_feature : *a_features) a_results[first_name(*a_feature)].insert(result_text(*a_feature));
        }
        auto results = a_results.find(name);
        // This is true when A declares that name with two or more result texts, or with one that
        // is not C's. For example, A's "item : B" against C's "item : D" gives the set {"B"},
        // which lacks "D".
        if (results != a_results.end() && (results->second.size() > 1 || !results->second.contains(c_result)))
            answer = true;
    }
    return answer;
}

bool SAME_PUBLIC_FEATURES::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = true;
    OPENING opening = open_classes(base, candidate, 2, true);
    // Classes that are not registered cannot be compared.
    if (!opening.registered) return false;
    const SX_ARRAY<SX_FEATURE_INFO>* a_features = features_of(*opening.a);
    const SX_ARRAY<SX_FEATURE_INFO>* b_features = features_of(*opening.b);
    if (b_features == nullptr) return answer;  // nothing of B to look for
    if (a_features == nullptr) return false;   // nothing of A to find it in
    // Matching compares whole printed forms exactly, blanks and case included.
    std::unordered_set<std::string_view> a_texts;
    for (const auto& feature : *a_features) a_texts.insert(feature->out());
    // The loop stops at the first of B's printed forms that is absent from A, which leaves the
    // answer false.
    for (std::size_t i = 0; i < b_features->size() && answer; ++i) {
        const std::string& wanted = (*b_features)[i]->out();
        showdebug("Feature's name: " + wanted);
        answer = a_texts.contains(wanted);
    }
    return answer;
}

bool NUMBER_OF_DEFERRED_FEATURES_WITH_THRESHOLD::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    BINDING binding = bind_roles(base, candidate, 1, true);
    // With no threshold word the threshold is 0, so any class with at least one routine passes.
    int threshold = binding.threshold ? to_integer(*binding.threshold) : 0;
    // The binding is moved in, so open_classes reuses it instead of binding the roles a second
    // time.
    OPENING opening = open_classes(base, std::move(binding), 1, false);
    if (!opening.registered) return false;
    const SX_ARRAY<SX_FEATURE_INFO>* features = features_of(*opening.a);
    if (features == nullptr) return false;
    int total = 0;
    int deferred = 0;
    for (const auto& feature : *features) {
        showdebug("Feature's name: " + feature->out());
        // Attributes count toward neither total nor deferred, so the share is over routines only.
        // For example, 2 deferred out of 8 routines gives 25, which meets a threshold of 25.
        if (feature->is_attribute()) continue;
        ++total;
        if (feature->is_deferred()) {
            ++deferred;
            showdebug("That feature is deferred");
        }
    }
    // This guards the division below, so a class made only of attributes answers false.
    if (total == 0) {
        showdebug("No features found");
        return false;
    }
    showdebug("Nb Total of Features: " + std::to_string(total));
    showdebug("Nb Deferred Features: " + std::to_string(deferred));
    double share = deferred * 100.0 / total;
    showdebug("Percentage found: " + real_out(share));
    return share >= threshold;
}
