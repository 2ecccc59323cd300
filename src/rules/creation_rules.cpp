/*
 * Three rules that test whether the bodies of class A's routines hold a creation instruction,
 * found by has_creation as a node in the routine body's parse tree. Each rule binds its role words
 * through open_classes and gives false when A is not registered or has no features. Each skips
 * features without a body. CREATE_IN_FEATURE needs one creating routine and
 * CREATE_IN_AT_LEAST_2_FEATURES needs two. CREATE_IN_FEATURE_AND_RETURNTYPE_OF looks only at
 * functions and also compares a function's printed result text with B's upper-cased name.
 */
#include "rules/creation_rules.h"

#include "model/class_info.h"
#include "model/feature_info.h"

bool CREATE_IN_FEATURE::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    OPENING opening = open_classes(base, candidate, 1, false);
    if (!opening.registered) return false;
    const SX_ARRAY<SX_FEATURE_INFO>* features = features_of(*opening.a);
    if (features == nullptr) return false;
    for (std::size_t i = 0; i < features->size() && !answer; ++i) {
        const SX_FEATURE_INFO& feature = *(*features)[i];
        // has_creation reads the routine body without checking it, so this skip must come before
        // that call.
        if (!has_body(feature)) continue;
        showdebug("Feature's name: " + feature.out());
        if (has_creation(feature)) {
            showdebug("Has a create feature? yes");
            answer = true;
        }
    }
    return answer;
}

bool CREATE_IN_FEATURE_AND_RETURNTYPE_OF::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    OPENING opening = open_classes(base, candidate, 2, false);
    if (!opening.registered) return false;
    if (opening.a->features() == nullptr) return false;  // a class without features has no functions
    SX_ARRAY<SX_FEATURE_INFO> functions = opening.a->collect_functions();
    for (std::size_t i = 0; i < functions.size() && !answer; ++i) {
        const SX_FEATURE_INFO& function = *functions[i];
        if (!has_body(function)) continue;
        showdebug("Feature's name: " + function.out());
        if (!has_creation(function)) continue;
        std::string text = function.out();
        // The result text is compared as printed, and only b_name is upper-cased. For role word
        // "b", a function printed "make_b : B" gives "B" and matches, while "make_b : b" gives "b"
        // and does not.
        if (get_return_type(text) == opening.b_name) {
            showdebug("Has a create feature? yes");
            answer = true;
        }
    }
    return answer;
}

bool CREATE_IN_AT_LEAST_2_FEATURES::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    OPENING opening = open_classes(base, candidate, 1, false);
    if (!opening.registered) return false;
    const SX_ARRAY<SX_FEATURE_INFO>* features = features_of(*opening.a);
    if (features == nullptr) return false;
    int creating = 0;
    // The loop stops once creating reaches 2, because the answer cannot change after that.
    for (std::size_t i = 0; i < features->size() && creating <= 1; ++i) {
        const SX_FEATURE_INFO& feature = *(*features)[i];
        if (!has_body(feature)) continue;
        showdebug("Feature's name: " + feature.out());
        if (has_creation(feature)) {
            showdebug("Has a create feature? yes");
            ++creating;
        }
    }
    return creating > 1;
}
