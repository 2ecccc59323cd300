// Rules on once functions of class A.
#pragma once

#include "rules/rule.h"

// A function of A has a once body.
class ONCE_IN_FEATURE : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// A once function of A returns class B, or a type that B's inherit clause names.
class ONCE_IN_FEATURE_AND_RETURNTYPE_OF : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};
