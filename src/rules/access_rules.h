// Rules on the export of class A's first creation clause.
#pragma once

#include <optional>

#include "rules/rule.h"

// What both rules share: the binding and the lines of A's first creation clause.
class CREATION_EXPORT_RULE : public RULE {
public:
    using RULE::RULE;

protected:
    // Prints the class lines and, when A is registered with a creation
    // clause, its "Creation name: " and "Line: " lines; answers that clause's
    // printed form, or none. b_name: B's name upper-cased.
    std::optional<std::string> first_clause(DATABASE& base, const WORD_LIST& candidate, std::string& b_name) const;
};

// Prints A's first creation clause; never holds.
class ACCESS_RESTRICTION : public CREATION_EXPORT_RULE {
public:
    using CREATION_EXPORT_RULE::CREATION_EXPORT_RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};

// A's first creation clause is exported to a client list naming B.
class ACCESS_RESTRICTION_ON_CREATE : public CREATION_EXPORT_RULE {
public:
    using CREATION_EXPORT_RULE::CREATION_EXPORT_RULE;
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override;
};
