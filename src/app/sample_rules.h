// One well-formed facts-file rule line for each rule, for the benchmarks and the fuzz targets.
#pragma once

#include <string_view>

// Each line names its rule, as many roles as its binding reads (among A, B,
// C and D) and its threshold where it has one. A facts file that uses them
// declares the roles A, B, C, D and T: no line names T, so that the rules
// with a threshold read their threshold word. In the rule table's order.
inline constexpr std::string_view sample_rule_lines[] = {
    "ConstructorWithArgument A B",
    "FeatureWithArgument A B",
    "CovariantRedefinition A B C D",
    "AccessRestriction A B",
    "AccessRestrictionOnCreate A B",
    "CreateInFeature A",
    "CreateInFeatureAndReturnTypeOf A B",
    "AttributeInClassOfType A B",
    "CreateInAtLeastTwoFeatures A",
    "OnceInFeature A",
    "OnceInFeatureAndReturnTypeOf A B",
    "ObjectReturnedFromFeatureInClass A B",
    "CollectionOfAttributeOfType A B",
    "SameFeatureToChild A",
    "SameFeatureInTwoClasses A B",
    "SameFeatureInTwoClassesWithCreate A B",
    "SameFeatureInTwoClassesWith2CreateMinimum A B",
    "CallsFromClassInClassWithThreshold A B 50%",
    "SamePublicFeatures A B",
    "DeferredFeaturesWithMinThreshold A 50",
};

// The roles that a facts file using these lines declares, in order.
inline constexpr std::string_view sample_roles[] = {"A", "B", "C", "D", "T"};
