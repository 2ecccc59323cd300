#include "rules/result_type_rules.h"

#include "model/class_info.h"
#include "model/feature_info.h"
#include "model/identifier_info.h"

namespace {

// The base result type of a printed feature: blanks removed, generic part
// cut off, then what follows the colon ("items : LIST [ X ]" gives "LIST").
std::string base_result_type(std::string text) {
    std::string without_generics = RULE::get_type_without_collection(text);
    return RULE::get_return_type(without_generics);
}

// The generic part of a printed feature's result type ("items : LIST [ X ]" gives "X").
std::string collection_type(std::string text) {
    std::string result_type = RULE::get_return_type(text);
    return RULE::get_collection_type(result_type);
}

}  // namespace

bool BASE_RESULT_TYPE_RULE::enforce_result_type(DATABASE& base, const WORD_LIST& candidate,
                                                bool body_allowed) const {
    bool answer = false;
    // Each role is tested against both role words; a role word that names
    // no role answers False without a line.
    BINDING binding = bind_roles(base, candidate, 2, false, ROLE_TESTS::each_word);
    if (!binding.names[0] || !binding.names[1]) return false;
    OPENING opening = open_classes(base, std::move(binding), 2, false);
    if (!opening.registered) return false;
    const SX_ARRAY<SX_FEATURE_INFO>* features = features_of(*opening.a);
    if (features == nullptr) return false;
    for (std::size_t i = 0; i < features->size() && !answer; ++i) {
        const SX_FEATURE_INFO& feature = *(*features)[i];
        showdebug("Return Type: " + base_result_type(as_upper(feature.out())));
        if (base_result_type(feature.out()) == opening.b_name && (body_allowed || !has_body(feature))) answer = true;
    }
    return answer;
}

bool ATTRIBUTE_OF_TYPE::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    return enforce_result_type(base, candidate, false);
}

bool FEATURE_WITH_OBJECT_RETURN::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    return enforce_result_type(base, candidate, true);
}

bool COLLECTION_OF_ATTRIBUTE::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    bool answer = false;
    OPENING opening = open_classes(base, candidate, 2, false);
    if (!opening.registered) return false;
    const SX_ARRAY<SX_FEATURE_INFO>* features = features_of(*opening.a);
    if (features == nullptr) return false;
    for (std::size_t i = 0; i < features->size() && !answer; ++i) {
        std::string generics = collection_type((*features)[i]->out());
        if (!generics.empty()) showdebug("Return Type: " + generics);
        if (generics == opening.b_name) answer = true;
    }
    return answer;
}
