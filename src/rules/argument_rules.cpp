/*
 * Checks whether a feature of class A takes an argument of type B. CONSTRUCTOR_WITH_ARGUMENT looks
 * only at the procedures named in A's first creation clause and compares the first supplier type
 * of each one with parameters; FEATURE_WITH_ARGUMENT goes over every feature of A and compares
 * every supplier type. Both upper-case the type text before comparing it with B's name.
 */
#include "rules/argument_rules.h"

#include "model/class_info.h"
#include "model/create_info.h"
#include "model/feature_info.h"
#include "model/identifier_info.h"
#include "model/type_info.h"

bool CONSTRUCTOR_WITH_ARGUMENT::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    BINDING binding = bind_roles(base, candidate, 2, false);
    show_class(base, binding, 0);
    show_class(base, binding, 1);
    std::string b_name = as_upper(*binding.names[1]);
    const SX_CLASS_INFO* a = lookup(base, *binding.names[0]);
    WORD_LIST procedures;
    if (a != nullptr) {
        showdebug("Class Name: " + a->name()->out());
        if (a->creators() != nullptr && !a->creators()->empty()) {
            std::string clause = a->creators()->front()->out();
            showdebug("Creation name: " + clause);
            // procedures stays empty when A is not registered or has no creation clause, so the
            // loop below only runs with a non-null a.
            procedures = get_creators(clause);
        } else {
            showdebug("No create routines in this class");
        }
    }
    for (const std::string& name : procedures) {
        print("Method name: " + name + "\n");
        // Creation procedures named by a class without features: none of
        // them can be found.
        if (a->features() == nullptr) return false;
        SX_FEATURE_INFO* feature = a->find_feature(name);
        if (feature == nullptr) continue;
        auto arguments = feature->collect_parameters();
        if (arguments.empty()) continue;
        showinfo("Argument name: " + std::string(*arguments.front()));
        feature->collect_suppliers();
        // Only the first entry of suppliers(), read after collect_suppliers, is compared.
        const std::string& type = feature->suppliers()->front()->out();
        showinfo("Argument type: " + type);
        // A match does not end the loop, so every named procedure is still printed.
        if (as_upper(type) == b_name) answer = true;
    }
    return answer;
}

bool FEATURE_WITH_ARGUMENT::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    OPENING opening = open_classes(base, candidate, 2, false);
    if (!opening.registered) return false;
    const std::string& b_name = opening.b_name;
    const SX_ARRAY<SX_FEATURE_INFO>* features = features_of(*opening.a);
    if (features == nullptr) return false;
    // The loop stops after the first feature with a match, though all of that feature's suppliers
    // are still shown.
    for (std::size_t i = 0; i < features->size() && !answer; ++i) {
        SX_FEATURE_INFO& feature = *(*features)[i];
        auto arguments = feature.collect_parameters();
        if (arguments.empty()) continue;
        showdebug("Feature's name: " + feature.out());
        showinfo("Argument name: " + std::string(*arguments.front()));
        feature.collect_suppliers();
        for (const auto& supplier : *feature.suppliers()) {
            showinfo("Argument type: " + supplier->out());
            if (as_upper(supplier->out()) == b_name) answer = true;
        }
    }
    return answer;
}
