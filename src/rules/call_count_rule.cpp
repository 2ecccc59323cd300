#include "rules/call_count_rule.h"

#include <unordered_map>
#include <vector>

#include "model/class_info.h"
#include "model/feature_info.h"
#include "support/contract.h"

bool CALLS_TO_METHOD_FROM_TO_WITH_MIN_THRESHOLD::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    BINDING binding = bind_roles(base, candidate, 2, true);
    show_class(base, binding, 0);
    show_class(base, binding, 1);

    bool percent = false;
    int threshold = 0;
    if (binding.threshold) {
        std::string word = *binding.threshold;
        showdebug("Threshold: " + word);
        if (word.empty()) sx_precondition_failed("STRING_8.index_of", "valid_start_index", "the threshold word is empty");
        if (word.find('%') != std::string::npos && word.size() > 1) {
            percent = true;
            word.pop_back();
        }
        threshold = to_integer(word);
    }
    const SX_CLASS_INFO* a = lookup(base, *binding.names[0]);
    const SX_CLASS_INFO* b = lookup(base, *binding.names[1]);
    if (threshold <= 0 || a == nullptr || b == nullptr) return false;
    show_class_a_name(*a);
    const SX_ARRAY<SX_FEATURE_INFO>* a_features = features_of(*a);
    const SX_ARRAY<SX_FEATURE_INFO>* b_features = features_of(*b);
    if (a_features == nullptr || b_features == nullptr) return false;

    // Each text that the search of a routine body of A compares, upper-cased,
    // to the positions of A's routines whose bodies hold it, in order: the
    // hits of one name are those positions, as a search of every body in
    // turn would find them, without searching every body for every name.
    std::unordered_map<std::string, std::vector<std::size_t>> callers;
    for (std::size_t j = 0; j < a_features->size(); ++j) {
        const SX_FEATURE_INFO& caller = *(*a_features)[j];
        if (!has_body(caller)) continue;
        visit_searched_texts(caller.routine_body(), [&](std::string_view text) {
            std::vector<std::size_t>& positions = callers[as_upper(text)];
            if (positions.empty() || positions.back() != j) positions.push_back(j);
            return false;
        });
    }

    int found = 0;  // hits: a name of B's routine and a routine of A whose body names it
    int total = 0;  // B's features visited
    for (std::size_t i = 0; i < b_features->size() && !answer; ++i) {
        const SX_FEATURE_INFO& called = *(*b_features)[i];
        if (has_body(called)) {
            showdebug("Feature's name: " + called.out());
            std::string text = called.out();
            WORD_LIST names = get_features(text);
            for (auto name = names.begin(); name != names.end() && !answer; ++name) {
                auto hits = callers.find(as_upper(*name));
                if (hits == callers.end()) continue;
                for (auto j = hits->second.begin(); j != hits->second.end() && !answer; ++j) {
                    showdebug("Found it!!");
                    ++found;
                    if (!percent && found >= threshold) answer = true;
                    showdebug("Calling feature in class B? yes");
                }
            }
        }
        ++total;
    }
    if (percent) {
        double ratio = found * 100.0 / total;
        showdebug("Number of identical features found: " + std::to_string(found));
        showdebug("Total number of features: " + std::to_string(total));
        showdebug("Ratio: " + real_out(ratio));
        showdebug("Should be at least: " + std::to_string(threshold) + "%");
        if (ratio >= threshold) answer = true;
    }
    return answer;
}
