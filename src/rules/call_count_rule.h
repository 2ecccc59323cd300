// The rule that counts how much class A's routines call class B's.
#pragma once

#include "rules/rule.h"

// Names of B's routines occur in the bodies of A's routines at least a
// threshold number of times, or, with a threshold written "N%", in at least
// N percent of B's features.
class CALLS_TO_METHOD_FROM_TO_WITH_MIN_THRESHOLD : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};
