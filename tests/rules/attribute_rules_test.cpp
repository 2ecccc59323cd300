// Whole runs of the attribute and result-type rules: result types without their generics, and generic parts.
#include "rule_run.h"

namespace {

using rule_test::RuleRun;

// Fixture with DOCUMENT, which mixes attributes, a procedure, a function, generic types and a
// deferred feature, plus NOTE and the featureless BARE.
class AttributeRules : public RuleRun {
protected:
    void SetUp() override {
        RuleRun::SetUp();
        // Result types print without their generics, and make, which has no result type, prints an
        // empty Return Type line.
        source("document.e", R"(class DOCUMENT
feature
	title: STRING
	make is do end
	index: HASH_TABLE [PAGE, STRING]
	cover: PAGE is do create Result end
	pages: LIST [PAGE]
	last_page: PAGE is deferred end
	first_page: PAGE
end
)");
        // A result type written in lower case, and an anchored one.
        source("note.e", R"(class NOTE
feature
	owner: page
	copy_of: like Current
end
)");
        source("bare.e", "class BARE end\n");
    }
};

// Walks A's features in order, printing each result type, and holds at the first one whose type is
// B and that has no body; later features are not printed.
TEST_F(AttributeRules, AttributeInClassOfTypeWantsAFeatureWithoutBodyOfTypeB) {
    pattern({"Document", "Page"}, {"AttributeInClassOfType Document Page"});
    // NOTE's owner, declared as page, prints upper-case as PAGE yet matches neither rule, and the
    // anchored copy_of prints as E_LIKECURRENT.
    expect_reports({
        // The function cover has a body; the deferred last_page has none.
        {"DOCUMENT PAGE", R"([Debug] Applying new rule
[Debug] classA: DOCUMENT
[Debug] classB: PAGE
[Debug] ClassA Name: DOCUMENT
[Debug] Return Type: STRING
)" "[Debug] Return Type: \n" R"([Debug] Return Type: HASH_TABLE
[Debug] Return Type: PAGE
[Debug] Return Type: LIST
[Debug] Return Type: PAGE
[Info] FOUND: True
)"},
        {"NOTE PAGE", R"([Debug] Applying new rule
[Debug] classA: NOTE
[Debug] classB: PAGE
[Debug] ClassA Name: NOTE
[Debug] Return Type: PAGE
[Debug] Return Type: E_LIKECURRENT
[Info] FOUND: False
)"},
        {"BARE PAGE", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] classB: PAGE
[Debug] ClassA Name: BARE
[Info] FOUND: False
)"},
        {"GHOST PAGE", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: PAGE
[Info] FOUND: False
)"},
    });
}

// Any feature whose result type is B holds, with or without a body, so the walk stops at cover for
// PAGE and at title for STRING; the case of B does not matter.
TEST_F(AttributeRules, ObjectReturnedFromFeatureInClassTakesAnyFeatureOfTypeB) {
    pattern({"Document", "Page"}, {"ObjectReturnedFromFeatureInClass Document Page"});
    expect_reports({
        {"DOCUMENT page", R"([Debug] Applying new rule
[Debug] classA: DOCUMENT
[Debug] classB: page
[Debug] ClassA Name: DOCUMENT
[Debug] Return Type: STRING
)" "[Debug] Return Type: \n" R"([Debug] Return Type: HASH_TABLE
[Debug] Return Type: PAGE
[Info] FOUND: True
)"},
        {"DOCUMENT STRING", R"([Debug] Applying new rule
[Debug] classA: DOCUMENT
[Debug] classB: STRING
[Debug] ClassA Name: DOCUMENT
[Debug] Return Type: STRING
[Info] FOUND: True
)"},
        {"NOTE PAGE", R"([Debug] Applying new rule
[Debug] classA: NOTE
[Debug] classB: PAGE
[Debug] ClassA Name: NOTE
[Debug] Return Type: PAGE
[Debug] Return Type: E_LIKECURRENT
[Info] FOUND: False
)"},
    });
}

// Prints the generic part of each generic result type, with its parameters joined by a comma and
// no spaces, and holds only when the whole part is B: PAGE,STRING from the hash table fails, while
// PAGE from pages holds.
TEST_F(AttributeRules, CollectionOfAttributeOfTypeWantsBAsTheWholeGenericPart) {
    pattern({"Document", "Page"}, {"CollectionOfAttributeOfType Document Page"});
    expect_reports({
        {"DOCUMENT PAGE", R"([Debug] Applying new rule
[Debug] classA: DOCUMENT
[Debug] classB: PAGE
[Debug] ClassA Name: DOCUMENT
[Debug] Return Type: PAGE,STRING
[Debug] Return Type: PAGE
[Info] FOUND: True
)"},
        {"NOTE PAGE", R"([Debug] Applying new rule
[Debug] classA: NOTE
[Debug] classB: PAGE
[Debug] ClassA Name: NOTE
[Info] FOUND: False
)"},
        {"BARE PAGE", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] classB: PAGE
[Debug] ClassA Name: BARE
[Info] FOUND: False
)"},
        {"GHOST PAGE", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: PAGE
[Info] FOUND: False
)"},
    });
}

// A single role is bound to both words; each rule prints its own block, and one FOUND line follows
// the last block.
TEST_F(AttributeRules, OneRoleNamedTwiceBindsBothClassesWhereEachWordIsTested) {
    source("node.e", "class NODE feature item: STRING; next: NODE end\n");
    pattern({"Node"}, {"ObjectReturnedFromFeatureInClass Node Node", "AttributeInClassOfType Node Node"});
    expect_reports({
        {"NODE", R"([Debug] Applying new rule
[Debug] classA: NODE
[Debug] classB: NODE
[Debug] ClassA Name: NODE
[Debug] Return Type: STRING
[Debug] Return Type: NODE
[Debug] Applying new rule
[Debug] classA: NODE
[Debug] classB: NODE
[Debug] ClassA Name: NODE
[Debug] Return Type: STRING
[Debug] Return Type: NODE
[Info] FOUND: True
)"},
    });
}

// The same undeclared role word: a silent False for two rules, the end of
// the run for the third at its "classB: " line.
TEST_F(AttributeRules, AnUndeclaredRoleWordIsASilentFalseOrTheEndOfTheRun) {
    // These two rules answer False without printing any classA line, and they leave the result
    // empty.
    for (const char* rule : {"AttributeInClassOfType", "ObjectReturnedFromFeatureInClass"}) {
        pattern({"Document", "Page"}, {std::string(rule) + " Document Missing"});
        EXPECT_EQ(check("DOCUMENT PAGE\n"), "[Debug] Applying new rule\n[Info] FOUND: False\n") << rule;
        EXPECT_EQ(result(), "") << rule;
    }
    // The fixed destination file is deleted before the run that is expected to end.
    run_test::fs::remove(at(MAIN::fixed_destination_file));
    pattern({"Document", "Page"}, {"CollectionOfAttributeOfType Document Missing"});
    run_test::RUN run = fatal("\n\nDOCUMENT PAGE\n");
    EXPECT_EQ(run.out, "[Debug] Applying new rule\n[Debug] classA: DOCUMENT\n");
    rule_test::expect_names(run.err, {"line 3", "\"CollectionOfAttributeOfType Document Missing\"", "\"Missing\""});
}

// With no roles declared, the first two rules still answer False quietly, while the third ends the
// run before any classA line and names Document.
TEST_F(AttributeRules, WithoutRolesTwoRulesAnswerFalseSilentlyAndTheThirdEndsTheRun) {
    for (const char* rule : {"AttributeInClassOfType", "ObjectReturnedFromFeatureInClass"}) {
        pattern({}, {std::string(rule) + " Document Page"});
        EXPECT_EQ(check("DOCUMENT PAGE\n"), "[Debug] Applying new rule\n[Info] FOUND: False\n") << rule;
    }
    run_test::fs::remove(at(MAIN::fixed_destination_file));
    pattern({}, {"CollectionOfAttributeOfType Document Page"});
    run_test::RUN run = fatal("DOCUMENT PAGE\n");
    EXPECT_EQ(run.out, "[Debug] Applying new rule\n");
    rule_test::expect_names(run.err, {"line 1", "\"CollectionOfAttributeOfType Document Page\"", "\"Document\""});
}

}  // namespace
