/*
 * Two rules that look for a once block in the bodies of class A's functions, as gathered by
 * collect_functions. The first is satisfied by any function with a once block. The second also
 * needs that function's result to be B's upper-cased name or a text that printtree_has finds in
 * B's inherit clause. Both rules skip functions without a body, because has_once_block reads the
 * body unchecked.
 */
#include "rules/once_rules.h"

#include "model/class_info.h"
#include "model/feature_info.h"
#include "syntax/parse_node.h"

bool ONCE_IN_FEATURE::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    OPENING opening = open_classes(base, candidate, 1, false);
    if (!opening.registered) return false;
    if (opening.a->features() == nullptr) return false;  // a class without features has no functions
    SX_ARRAY<SX_FEATURE_INFO> functions = opening.a->collect_functions();
    for (std::size_t i = 0; i < functions.size() && !answer; ++i) {
        const SX_FEATURE_INFO& function = *functions[i];
        if (!has_body(function)) continue;
        showdebug("Feature's name: " + function.out());
        // answer is overwritten on each pass, but the loop stops at the first true, so one once
        // function is enough.
        answer = has_once_block(function);
        showdebug(answer ? "Has a once block? yes" : "Has a once block? No");
    }
    return answer;
}

bool ONCE_IN_FEATURE_AND_RETURNTYPE_OF::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    OPENING opening = open_classes(base, candidate, 2, true);
    if (!opening.registered) return false;
    if (opening.a->features() == nullptr) return false;  // a class without features has no functions
    SX_ARRAY<SX_FEATURE_INFO> functions = opening.a->collect_functions();
    // B is looked up here (look_up_b is true) so that its inherit clause can be searched; a B
    // without one leaves b_parents null and only the direct name match remains.
    const SX_PARSE_NODE* b_parents = opening.b->inherits();
    for (std::size_t i = 0; i < functions.size() && !answer; ++i) {
        const SX_FEATURE_INFO& function = *functions[i];
        if (!has_body(function)) continue;
        showdebug("Feature's name: " + function.out());
        if (!has_once_block(function)) {
            showdebug("Has a once block? no");
            continue;
        }
        showdebug("Has a once block? yes");
        // The registry collects inheritance again for each once function reached, always before
        // the result is compared.
        base.system->collect_inheritance();
        std::string text = function.out();
        std::string result = get_return_type(text);
        // The result text is not upper-cased while b_name is, so the direct match needs a result
        // printed in upper case.
        answer = (b_parents != nullptr && b_parents->printtree_has(result)) || result == opening.b_name;
        showdebug(answer ? "Return type ok? yes" : "Return type ok? no");
    }
    return answer;
}
