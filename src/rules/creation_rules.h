// Rules on creation instructions in the bodies of class A's routines.
#pragma once

#include "rules/rule.h"

// A routine of A with a body holds a creation instruction.
class CREATE_IN_FEATURE : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// A function of A whose body holds a creation instruction returns the type
// written as B's name.
class CREATE_IN_FEATURE_AND_RETURNTYPE_OF : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// At least two routines of A hold creation instructions.
class CREATE_IN_AT_LEAST_2_FEATURES : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};
