// Rules comparing the declared interfaces of classes through the printed forms of their features.
#pragma once

#include "rules/rule.h"

// A feature of C returns D where the feature of A at the same position
// returns B, and A declares a feature of that name with another result type.
class COVARIANT_REDEFINITION : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// Every feature of B occurs, with the same printed form, among A's.
class SAME_PUBLIC_FEATURES : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// The share of A's features, attributes left aside, that are deferred
// reaches a threshold in percent.
class NUMBER_OF_DEFERRED_FEATURES_WITH_THRESHOLD : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};
