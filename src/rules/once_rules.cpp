#include "rules/once_rules.h"

#include "model/class_info.h"
#include "model/feature_info.h"
#include "syntax/parse_node.h"

bool ONCE_IN_FEATURE::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    BINDING binding = bind_roles(base, candidate, 1, false);
    show_class(base, binding, 0);
    const SX_CLASS_INFO* a = lookup(base, *binding.names[0]);
    if (a == nullptr) return false;
    show_class_a_name(*a);
    if (a->features() == nullptr) return false;  // a class without features has no functions
    SX_ARRAY<SX_FEATURE_INFO> functions = a->collect_functions();
    for (std::size_t i = 0; i < functions.size() && !answer; ++i) {
        const SX_FEATURE_INFO& function = *functions[i];
        if (!has_body(function)) continue;
        showdebug("Feature's name: " + function.out());
        answer = has_once_block(function);
        showdebug(answer ? "Has a once block? yes" : "Has a once block? No");
    }
    return answer;
}

bool ONCE_IN_FEATURE_AND_RETURNTYPE_OF::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    BINDING binding = bind_roles(base, candidate, 2, false);
    show_class(base, binding, 0);
    show_class(base, binding, 1);
    std::string b_name = as_upper(*binding.names[1]);
    const SX_CLASS_INFO* a = lookup(base, *binding.names[0]);
    const SX_CLASS_INFO* b = lookup(base, *binding.names[1]);
    if (a == nullptr || b == nullptr) return false;
    show_class_a_name(*a);
    if (a->features() == nullptr) return false;  // a class without features has no functions
    SX_ARRAY<SX_FEATURE_INFO> functions = a->collect_functions();
    for (std::size_t i = 0; i < functions.size() && !answer; ++i) {
        const SX_FEATURE_INFO& function = *functions[i];
        if (!has_body(function)) continue;
        showdebug("Feature's name: " + function.out());
        if (!has_once_block(function)) {
            showdebug("Has a once block? no");
            continue;
        }
        showdebug("Has a once block? yes");
        base.system->collect_inheritance();
        std::string text = function.out();
        std::string result = get_return_type(text);
        bool good = (b->inherits() != nullptr && b->inherits()->printtree_has(result)) || result == b_name;
        answer = good;
        showdebug(good ? "Return type ok? yes" : "Return type ok? no");
    }
    return answer;
}
