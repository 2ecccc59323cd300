// Rules on a feature name that recurs, in two classes or in the body of the routine that bears it.
#pragma once

#include "rules/rule.h"

// What the two-class rules share: the binding, the lookups and the lines
// before their pair walk.
class TWO_CLASS_FEATURE_RULE : public RULE {
public:
    using RULE::RULE;

protected:
    struct PAIR {
        const SX_ARRAY<SX_FEATURE_INFO>* a_features;  // void when there is nothing to walk
        const SX_ARRAY<SX_FEATURE_INFO>* b_features;
    };
    // Prints the class lines and, with both classes registered, "ClassA
    // Name: "; answers their features, both void unless both classes have some.
    PAIR open_pair_walk(DATABASE& base, const WORD_LIST& candidate) const;
};

// A routine of A has exactly the printed form of some feature of B.
class SAME_FEATURE_IN_A_AND_B : public TWO_CLASS_FEATURE_RULE {
public:
    using TWO_CLASS_FEATURE_RULE::TWO_CLASS_FEATURE_RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// A routine of A that creates has the name of a routine of B.
class SAME_FEATURE_IN_A_AND_B_WITH_CREATE : public TWO_CLASS_FEATURE_RULE {
public:
    using TWO_CLASS_FEATURE_RULE::TWO_CLASS_FEATURE_RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// At least two pairs of a creating routine of A and a routine of B of the same name.
class SAME_FEATURE_IN_A_AND_B_WITH_MIN_2_CREATE : public TWO_CLASS_FEATURE_RULE {
public:
    using TWO_CLASS_FEATURE_RULE::TWO_CLASS_FEATURE_RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// The body of a routine of A names the routine itself.
class SAME_FEATURE_TO_CHILD : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};
