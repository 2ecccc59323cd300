// Rules on the result types that class A declares, read from the printed forms of its features.
#pragma once

#include "rules/rule.h"

// What the first two rules share: they differ only in whether a routine with
// a body may match.
class BASE_RESULT_TYPE_RULE : public RULE {
public:
    using RULE::RULE;

protected:
    bool enforce_result_type(DATABASE& base, const WORD_LIST& candidate, bool body_allowed) const;
};

// A feature of A without a routine body (attribute, constant, deferred
// routine) has result type B, generic part ignored.
class ATTRIBUTE_OF_TYPE : public BASE_RESULT_TYPE_RULE {
public:
    using BASE_RESULT_TYPE_RULE::BASE_RESULT_TYPE_RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// A feature of A of any kind has result type B, generic part ignored.
class FEATURE_WITH_OBJECT_RETURN : public BASE_RESULT_TYPE_RULE {
public:
    using BASE_RESULT_TYPE_RULE::BASE_RESULT_TYPE_RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// A feature of A has a result type whose generic part is B, as a list of B.
class COLLECTION_OF_ATTRIBUTE : public RULE {
public:
    using RULE::RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};
