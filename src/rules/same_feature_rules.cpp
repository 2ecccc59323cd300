/*
 * Decides four rules about a feature name that recurs. Three of them compare the routines of class
 * A with the features of class B; the fourth searches the body of each routine of A for the
 * routine's own names. The two-class rules start with open_pair_walk, which binds two role words,
 * looks up both classes and gives back both feature arrays or neither. The fourth binds one role
 * word and looks up A only. Each walk visits only routines with a body, prints its evidence with
 * showdebug as it goes, and stops once its answer is settled.
 */
#include "rules/same_feature_rules.h"

#include <string_view>
#include <unordered_set>

#include "model/class_info.h"
#include "model/feature_info.h"

namespace {

// The name text of a feature: its printed form without blanks, up to the
// colon ("a, b : INTEGER" gives "a,b").
std::string name_text(const SX_FEATURE_INFO& feature) {
    std::string text = feature.out();
    return RULE::get_feature_name(text);
}

}  // namespace

// Both arrays come back null together, so callers test a_features alone. A registered class with
// no features ends the rule just as an unregistered one does.
TWO_CLASS_FEATURE_RULE::PAIR TWO_CLASS_FEATURE_RULE::open_pair_walk(DATABASE& base,
                                                                    const WORD_LIST& candidate) const {
    // Two role words bind A and B; true has B looked up as a class instead of only compared as
    // text.
    OPENING opening = open_classes(base, candidate, 2, true);
    if (!opening.registered) return {nullptr, nullptr};
    PAIR pair{features_of(*opening.a), features_of(*opening.b)};
    if (pair.a_features == nullptr || pair.b_features == nullptr) return {nullptr, nullptr};
    return pair;
}

bool SAME_FEATURE_IN_A_AND_B::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    PAIR pair = open_pair_walk(base, candidate);
    if (pair.a_features == nullptr) return false;
    std::unordered_set<std::string_view> b_texts;  // the walk over B matches when B has the text
    // Texts are compared whole, as printed. B's features enter whether or not they have a body,
    // while A's count only with one.
    for (const auto& feature : *pair.b_features) b_texts.insert(feature->out());
    for (std::size_t i = 0; i < pair.a_features->size() && !answer; ++i) {
        const SX_FEATURE_INFO& routine = *(*pair.a_features)[i];
        if (!has_body(routine)) continue;
        showdebug("Feature's name: " + routine.out());
        // The loop condition ends the walk at the first routine of A whose printed text B also
        // has.
        answer = b_texts.contains(routine.out());
    }
    return answer;
}

bool SAME_FEATURE_IN_A_AND_B_WITH_CREATE::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    PAIR pair = open_pair_walk(base, candidate);
    if (pair.a_features == nullptr) return false;
    for (std::size_t i = 0; i < pair.a_features->size() && !answer; ++i) {
        const SX_FEATURE_INFO& routine = *(*pair.a_features)[i];
        if (!has_body(routine)) continue;
        // Names are compared as name_text cuts them, so the types after the colon play no part:
        // "a, b : INTEGER" and "a,b: REAL" both give "a,b".
        std::string name = name_text(routine);
        showdebug("Feature's name: " + name);
        if (!has_creation(routine)) continue;
        showdebug("Has a create feature? yes");
        // Every feature of B is printed until the match is found, and a match needs a body in B as
        // well.
        for (std::size_t j = 0; j < pair.b_features->size() && !answer; ++j) {
            const SX_FEATURE_INFO& other = *(*pair.b_features)[j];
            std::string other_name = name_text(other);
            showdebug("Feature output in B: " + other_name);
            if (has_body(other) && other_name == name) answer = true;
        }
    }
    return answer;
}

bool SAME_FEATURE_IN_A_AND_B_WITH_MIN_2_CREATE::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    int pairs = 0;
    PAIR pair = open_pair_walk(base, candidate);
    if (pair.a_features == nullptr) return false;
    // The walk over A stops after the second pair; a walk over B in
    // progress goes on until a third.
    for (std::size_t i = 0; i < pair.a_features->size() && pairs <= 1; ++i) {
        const SX_FEATURE_INFO& routine = *(*pair.a_features)[i];
        if (!has_body(routine)) continue;
        showdebug("Feature's name: " + routine.out());
        if (!has_creation(routine)) continue;
        showdebug("Has a create feature? yes");
        std::string name = name_text(routine);
        // Example: A's first creating routine f matches one routine of B, so pairs is 1 and the
        // walk over A goes on. The next, g, matches too, pairs becomes 2 and the walk over A ends.
        // A single routine of A also makes two pairs when B has two bodied features with its name.
        for (std::size_t j = 0; j < pair.b_features->size() && pairs <= 2; ++j) {
            const SX_FEATURE_INFO& other = *(*pair.b_features)[j];
            std::string other_name = name_text(other);
            showdebug("Feature output in B: " + other_name);
            if (has_body(other) && other_name == name) ++pairs;
        }
    }
    return pairs > 1;
}

bool SAME_FEATURE_TO_CHILD::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    // One role word: only A is bound and looked up.
    OPENING opening = open_classes(base, candidate, 1, false);
    if (!opening.registered) return false;
    const SX_ARRAY<SX_FEATURE_INFO>* features = features_of(*opening.a);
    if (features == nullptr) return false;
    for (std::size_t i = 0; i < features->size() && !answer; ++i) {
        const SX_FEATURE_INFO& routine = *(*features)[i];
        if (!has_body(routine)) continue;
        showdebug("Feature's name: " + routine.out());
        std::string text = routine.out();
        // The routine's printed form is cut into its names, and each is searched for in its own
        // body. The first hit ends both loops.
        WORD_LIST names = get_features(text);
        for (auto name = names.begin(); name != names.end() && !answer; ++name) {
            answer = is_string_in_feature(*name, routine.routine_body());
            showdebug(answer ? "Has same feature called to child? yes" : "Has same feature called to child? no");
        }
    }
    return answer;
}
