// Whole runs of the argument rules on a proxy: the first creation procedure's argument, argument and local types.
#include "rule_run.h"

namespace {

using rule_test::RuleRun;

// Fixture with PROXY, whose first creation clause names make, which takes a REAL_SUBJECT, before
// make_default, and with BARE, an empty class.
class ArgumentRules : public RuleRun {
protected:
    void SetUp() override {
        RuleRun::SetUp();
        source("proxy.e", R"(class PROXY
inherit
	SUBJECT
create
	make, make_default
feature
	make (a_real: REAL_SUBJECT) is do real := a_real end
	make_default is do end
	request (n: INTEGER) is do real.request (n) end
	real: REAL_SUBJECT
end
)");
        // BARE declares no feature, so a rule walking A's features finds nothing in it.
        source("bare.e", "class BARE end\n");
    }
};

// Walks the procedures of A's first creation clause in order, printing each Method name and, for
// one with arguments, only its first argument's name and type; it holds when that type is B as a
// whole, and the walk goes on past a match, as make_default after make shows.
TEST_F(ArgumentRules, ConstructorWithArgumentLooksAtTheFirstArgumentOfTheFirstCreationClause) {
    // A generic argument type prints with spaces around its brackets and does not count as B.
    source("list_proxy.e", "class LIST_PROXY create make feature make (l: LIST [REAL_SUBJECT]) is do end end\n");
    // REAL_SUBJECT is the second argument here, and only the first is read.
    source("second_proxy.e",
           "class SECOND_PROXY create make feature make (n: INTEGER; r: REAL_SUBJECT) is do end end\n");
    // The first clause names only make_default, which takes no argument; the second clause with
    // make is never reached.
    source("late_proxy.e", R"(class LATE_PROXY
create make_default
create make
feature
	make (r: REAL_SUBJECT) is do end
	make_default is do end
end
)");
    source("any_proxy.e", "class ANY_PROXY create {ANY} make feature make (r: REAL_SUBJECT) is do end end\n");
    // An argument type in lower case still matches B, just as classA in lower case still finds
    // PROXY, whose Class Name prints upper-case.
    source("lower_proxy.e", "class LOWER_PROXY create make feature make (r: real_subject) is do end end\n");
    // PLAIN declares make but has no creation clause, which gives the No create routines line.
    source("plain.e", "class PLAIN feature make (r: REAL_SUBJECT) is do end end\n");
    // Creation procedures named, no feature declared.
    source("empty_proxy.e", "class EMPTY_PROXY create make, make_default end\n");
    pattern({"Proxy", "Real"}, {"ConstructorWithArgument Proxy Real"});
    // Each entry pairs an input line of class words with the whole expected output; a procedure
    // naming no feature, as in ANY_PROXY and EMPTY_PROXY, ends the walk, and the remaining
    // procedures get no Method name.
    expect_reports({
        {"PROXY REAL_SUBJECT", R"([Debug] Applying new rule
[Debug] classA: PROXY
[Debug] classB: REAL_SUBJECT
[Debug] Class Name: PROXY
[Debug] Creation name: Create: make, make_default
Method name: make
[Info] Argument name: a_real
[Info] Argument type: REAL_SUBJECT
Method name: make_default
[Info] FOUND: True
)"},
        {"proxy real_subject", R"([Debug] Applying new rule
[Debug] classA: proxy
[Debug] classB: real_subject
[Debug] Class Name: PROXY
[Debug] Creation name: Create: make, make_default
Method name: make
[Info] Argument name: a_real
[Info] Argument type: REAL_SUBJECT
Method name: make_default
[Info] FOUND: True
)"},
        {"LIST_PROXY REAL_SUBJECT", R"([Debug] Applying new rule
[Debug] classA: LIST_PROXY
[Debug] classB: REAL_SUBJECT
[Debug] Class Name: LIST_PROXY
[Debug] Creation name: Create: make
Method name: make
[Info] Argument name: l
[Info] Argument type: LIST [ REAL_SUBJECT ]
[Info] FOUND: False
)"},
        {"SECOND_PROXY REAL_SUBJECT", R"([Debug] Applying new rule
[Debug] classA: SECOND_PROXY
[Debug] classB: REAL_SUBJECT
[Debug] Class Name: SECOND_PROXY
[Debug] Creation name: Create: make
Method name: make
[Info] Argument name: n
[Info] Argument type: INTEGER
[Info] FOUND: False
)"},
        {"LATE_PROXY REAL_SUBJECT", R"([Debug] Applying new rule
[Debug] classA: LATE_PROXY
[Debug] classB: REAL_SUBJECT
[Debug] Class Name: LATE_PROXY
[Debug] Creation name: Create: make_default
Method name: make_default
[Info] FOUND: False
)"},
        // The clause's client list sticks to the procedure name, which then names no feature.
        {"ANY_PROXY REAL_SUBJECT", R"([Debug] Applying new rule
[Debug] classA: ANY_PROXY
[Debug] classB: REAL_SUBJECT
[Debug] Class Name: ANY_PROXY
[Debug] Creation name: Create: {ANY} make
Method name: {ANY}make
[Info] FOUND: False
)"},
        {"LOWER_PROXY REAL_SUBJECT", R"([Debug] Applying new rule
[Debug] classA: LOWER_PROXY
[Debug] classB: REAL_SUBJECT
[Debug] Class Name: LOWER_PROXY
[Debug] Creation name: Create: make
Method name: make
[Info] Argument name: r
[Info] Argument type: real_subject
[Info] FOUND: True
)"},
        {"PLAIN REAL_SUBJECT", R"([Debug] Applying new rule
[Debug] classA: PLAIN
[Debug] classB: REAL_SUBJECT
[Debug] Class Name: PLAIN
[Debug] No create routines in this class
[Info] FOUND: False
)"},
        {"EMPTY_PROXY REAL_SUBJECT", R"([Debug] Applying new rule
[Debug] classA: EMPTY_PROXY
[Debug] classB: REAL_SUBJECT
[Debug] Class Name: EMPTY_PROXY
[Debug] Creation name: Create: make, make_default
Method name: make
[Info] FOUND: False
)"},
        {"GHOST REAL_SUBJECT", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: REAL_SUBJECT
[Info] FOUND: False
)"},
    });
}

// For each feature of A with arguments, prints the first argument's name and then the types of its
// arguments, result and locals; it holds once one of those types names B, and the walk stops after
// that feature.
TEST_F(ArgumentRules, FeatureWithArgumentLooksAtEverySupplierOfFeaturesWithArguments) {
    // count and reset take no arguments and never appear in the report, while later is reached
    // only when no earlier feature matched.
    source("client.e", R"(class CLIENT
feature
	count: INTEGER
	reset is do count := 0 end
	put (n: INTEGER; s: STRING) is do end
	find (key: STRING): LIST [SERVER] is local x: SERVER do end
	later (s: SERVER) is do end
end
)");
    // B given in lower case, server, still matches the local's SERVER.
    source("local_user.e", R"(class LOCAL_USER
feature
	g: SERVER
	run (n: INTEGER) is local s: SERVER do end
end
)");
    pattern({"Client", "Server"}, {"FeatureWithArgument Client Server"});
    expect_reports({
        // The match is in the result type's generic; the feature's remaining
        // supplier lines follow it, then the walk stops.
        {"CLIENT SERVER", R"([Debug] Applying new rule
[Debug] classA: CLIENT
[Debug] classB: SERVER
[Debug] ClassA Name: CLIENT
[Debug] Feature's name: put
[Info] Argument name: n
[Info] Argument type: INTEGER
[Info] Argument type: STRING
[Debug] Feature's name: find : LIST [ SERVER ]
[Info] Argument name: key
[Info] Argument type: LIST [ SERVER ]
[Info] Argument type: SERVER
[Info] Argument type: STRING
[Info] FOUND: True
)"},
        {"CLIENT OTHER", R"([Debug] Applying new rule
[Debug] classA: CLIENT
[Debug] classB: OTHER
[Debug] ClassA Name: CLIENT
[Debug] Feature's name: put
[Info] Argument name: n
[Info] Argument type: INTEGER
[Info] Argument type: STRING
[Debug] Feature's name: find : LIST [ SERVER ]
[Info] Argument name: key
[Info] Argument type: LIST [ SERVER ]
[Info] Argument type: SERVER
[Info] Argument type: STRING
[Debug] Feature's name: later
[Info] Argument name: s
[Info] Argument type: SERVER
[Info] FOUND: False
)"},
        // An attribute of type B has no argument; a local of type B counts.
        {"LOCAL_USER server", R"([Debug] Applying new rule
[Debug] classA: LOCAL_USER
[Debug] classB: server
[Debug] ClassA Name: LOCAL_USER
[Debug] Feature's name: run
[Info] Argument name: n
[Info] Argument type: INTEGER
[Info] Argument type: SERVER
[Info] FOUND: True
)"},
        {"BARE SERVER", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] classB: SERVER
[Debug] ClassA Name: BARE
[Info] FOUND: False
)"},
        {"GHOST SERVER", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: SERVER
[Info] FOUND: False
)"},
    });
}

// A rule line that lacks a word, or that names a role not declared, ends the run; the error names
// the input line, the rule line, and either the missing word's number or the undeclared word.
TEST_F(ArgumentRules, ARuleLineTooShortOrAnUndeclaredRoleEndsTheRunAtTheCandidate) {
    // Word 3 is read for the second role, which differs from word 2.
    pattern({"Proxy", "Real"}, {"ConstructorWithArgument Proxy"});
    run_test::RUN run = fatal("\nPROXY REAL_SUBJECT\n");
    EXPECT_EQ(run.out, "[Debug] Applying new rule\n");
    rule_test::expect_names(run.err, {"line 2", "\"ConstructorWithArgument Proxy\"", "3"});

    // Subject is no declared role, so the run ends after classA is bound and before classB.
    pattern({"Proxy", "Real"}, {"FeatureWithArgument Proxy Subject"});
    run = fatal("PROXY REAL_SUBJECT\n");
    EXPECT_EQ(run.out, "[Debug] Applying new rule\n[Debug] classA: PROXY\n");
    rule_test::expect_names(run.err, {"line 1", "\"FeatureWithArgument Proxy Subject\"", "\"Subject\""});
}

}  // namespace
