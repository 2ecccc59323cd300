// Rules on the formal arguments of class A's routines.
#pragma once

#include "rules/rule.h"

// A procedure named in A's first creation clause takes an object of class B
// as its first argument.
class CONSTRUCTOR_WITH_ARGUMENT : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// Some feature of A with arguments depends on class B: through an argument,
// its result, a generic of those, or a local.
class FEATURE_WITH_ARGUMENT : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};
