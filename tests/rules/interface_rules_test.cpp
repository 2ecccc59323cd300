// Whole runs of the interface-comparison rules: same public features, covariant redefinition, deferred share.
#include "rule_run.h"

namespace {

using rule_test::RuleRun;

// SamePublicFeatures lists B's features, not A's, and looks each printed line up in A, stopping at
// the first one A lacks: PROXY against OTHER stops at size, and OTHER against PROXY stops at make.
// Features of A that B lacks, such as PROXY's make and real, do not matter.
TEST_F(RuleRun, SamePublicFeaturesWantsEveryPrintedFeatureOfBInA) {
    // request is deferred here but effective in PROXY, and its printed line shows no argument, yet
    // it matches both PROXY's request and OTHER's argument-less one.
    source("subject.e", R"(deferred class SUBJECT
feature
	request (n: INTEGER) is deferred end
	name: STRING
end
)");
    source("proxy.e", R"(class PROXY
inherit
	SUBJECT
feature
	make is do end
	request (n: INTEGER) is do end
	name: STRING
	real: SUBJECT
end
)");
    // request matches; size is missing from PROXY; name: string differs by case.
    source("other.e", R"(class OTHER
feature
	request is do end
	size: INTEGER
	name: string
end
)");
    // BARE has no features: as B it leaves nothing to check and gives True, even against itself;
    // as A it fails against SUBJECT.
    source("bare.e", "class BARE end\n");
    pattern({"Proxy", "Subject"}, {"SamePublicFeatures Proxy Subject"});
    expect_reports({
        {"PROXY SUBJECT", R"([Debug] Applying new rule
[Debug] classA: PROXY
[Debug] classB: SUBJECT
[Debug] ClassA Name: PROXY
[Debug] Feature's name: request
[Debug] Feature's name: name : STRING
[Info] FOUND: True
)"},
        {"PROXY OTHER", R"([Debug] Applying new rule
[Debug] classA: PROXY
[Debug] classB: OTHER
[Debug] ClassA Name: PROXY
[Debug] Feature's name: request
[Debug] Feature's name: size : INTEGER
[Info] FOUND: False
)"},
        {"OTHER PROXY", R"([Debug] Applying new rule
[Debug] classA: OTHER
[Debug] classB: PROXY
[Debug] ClassA Name: OTHER
[Debug] Feature's name: make
[Info] FOUND: False
)"},
        // Nothing to compare: B without features.
        {"PROXY BARE", R"([Debug] Applying new rule
[Debug] classA: PROXY
[Debug] classB: BARE
[Debug] ClassA Name: PROXY
[Info] FOUND: True
)"},
        {"BARE BARE", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] classB: BARE
[Debug] ClassA Name: BARE
[Info] FOUND: True
)"},
        // A without features cannot hold B's.
        {"BARE SUBJECT", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] classB: SUBJECT
[Debug] ClassA Name: BARE
[Info] FOUND: False
)"},
        // A class that is not there cannot hold, nor be held.
        {"GHOST SUBJECT", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: SUBJECT
[Info] FOUND: False
)"},
        {"PROXY GHOST", R"([Debug] Applying new rule
[Debug] classA: PROXY
[Debug] classB: GHOST
[Info] FOUND: False
)"},
    });
}

// A's features are paired with C's by position: for each pair the C feature's result type is
// printed, and a FeatureB name line follows only where that type is D and the pair also lines up
// with A, as make_part does in the first case. A second matched pair, as when A and C are the same
// class, leaves the result False.
TEST_F(RuleRun, CovariantRedefinitionPairsFeaturesByPosition) {
    // FACTORY plays A: make_part returns PRODUCT, the B of the first cases, and size returns
    // INTEGER.
    source("factory.e", R"(class FACTORY
feature
	make_part: PRODUCT
	size: INTEGER
end
)");
    // CAR_FACTORY keeps FACTORY's order and narrows make_part's result to CAR.
    source("car_factory.e", R"(class CAR_FACTORY
feature
	make_part: CAR
	size: INTEGER
	wheels: CAR
end
)");
    // Same two features in swapped order: pairing by position sets size against make_part, so
    // although make_part returns CAR in the second pair, no FeatureB line is printed and the
    // result is False.
    source("swapped_factory.e", R"(class SWAPPED_FACTORY
feature
	size: INTEGER
	make_part: CAR
end
)");
    source("bare.e", "class BARE end\n");
    // The rule words after the rule name name the roles in order, so the candidate's four words
    // become classes A to D.
    pattern({"Creator", "Product", "ConcreteCreator", "ConcreteProduct"},
            {"CovariantRedefinition Creator Product ConcreteCreator ConcreteProduct"});
    // The lower-case candidate shows that lookup ignores case: classX lines echo the words as
    // written, yet ClassA Name is upper-case and D = car still matches CAR. When A or C is
    // missing, nothing past the class lines is printed.
    expect_reports({
        // C's third feature has no partner in A and is not examined.
        {"FACTORY PRODUCT CAR_FACTORY CAR", R"([Debug] Applying new rule
[Debug] classA: FACTORY
[Debug] classB: PRODUCT
[Debug] classC: CAR_FACTORY
[Debug] classD: CAR
[Debug] ClassA Name: FACTORY
[Debug] ClassC Name: CAR_FACTORY
[Debug] Return Type: CAR
[Debug] FeatureB name: make_part
[Debug] Return Type: INTEGER
[Info] FOUND: True
)"},
        {"factory product car_factory car", R"([Debug] Applying new rule
[Debug] classA: factory
[Debug] classB: product
[Debug] classC: car_factory
[Debug] classD: car
[Debug] ClassA Name: FACTORY
[Debug] ClassC Name: CAR_FACTORY
[Debug] Return Type: CAR
[Debug] FeatureB name: make_part
[Debug] Return Type: INTEGER
[Info] FOUND: True
)"},
        {"FACTORY PRODUCT SWAPPED_FACTORY CAR", R"([Debug] Applying new rule
[Debug] classA: FACTORY
[Debug] classB: PRODUCT
[Debug] classC: SWAPPED_FACTORY
[Debug] classD: CAR
[Debug] ClassA Name: FACTORY
[Debug] ClassC Name: SWAPPED_FACTORY
[Debug] Return Type: INTEGER
[Debug] Return Type: CAR
[Info] FOUND: False
)"},
        // A and C the same class: every double match finds its own feature, of the same result type.
        {"CAR_FACTORY CAR CAR_FACTORY CAR", R"([Debug] Applying new rule
[Debug] classA: CAR_FACTORY
[Debug] classB: CAR
[Debug] classC: CAR_FACTORY
[Debug] classD: CAR
[Debug] ClassA Name: CAR_FACTORY
[Debug] ClassC Name: CAR_FACTORY
[Debug] Return Type: CAR
[Debug] FeatureB name: make_part
[Debug] Return Type: INTEGER
[Debug] Return Type: CAR
[Debug] FeatureB name: wheels
[Info] FOUND: False
)"},
        {"FACTORY PRODUCT BARE CAR", R"([Debug] Applying new rule
[Debug] classA: FACTORY
[Debug] classB: PRODUCT
[Debug] classC: BARE
[Debug] classD: CAR
[Debug] ClassA Name: FACTORY
[Debug] ClassC Name: BARE
[Info] FOUND: False
)"},
        {"FACTORY PRODUCT GHOST CAR", R"([Debug] Applying new rule
[Debug] classA: FACTORY
[Debug] classB: PRODUCT
[Debug] classC: GHOST
[Debug] classD: CAR
[Info] FOUND: False
)"},
        // C is there, A is not.
        {"GHOST PRODUCT CAR_FACTORY CAR", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: PRODUCT
[Debug] classC: CAR_FACTORY
[Debug] classD: CAR
[Info] FOUND: False
)"},
    });
}

// Fixture for DeferredFeaturesWithMinThreshold: classes that mix attributes, deferred routines and
// effective routines, so the share of deferred routines can be traced for each class.
class DeferredShare : public RuleRun {
protected:
    void SetUp() override {
        RuleRun::SetUp();
        // Two attributes, two deferred routines, one effective routine.
        source("window.e", R"(deferred class WINDOW
feature
	imp: WINDOW_IMP
	title: STRING
	draw is deferred end
	close is deferred end
	open is do imp.open end
end
)");
        // HALF: one deferred routine out of two gives 1*100/2 = 50.
        source("half.e", "deferred class HALF feature a is deferred end; b: INTEGER is do end end\n");
        // THIRD: one deferred routine out of three gives 100/3, printed as 33.333333333333336.
        source("third.e", "deferred class THIRD feature a is deferred end; b is do end; c is do end end\n");
        // DATA has attributes only, so there is no routine to count: the report says No features
        // found and fails without printing any share.
        source("data.e", "class DATA feature x: INTEGER; y: STRING end\n");
        source("bare.e", "class BARE end\n");
    }
};

// WINDOW's report up to the verdict: imp and title are listed but not counted, while draw and
// close are deferred and open is effective, so the share is 2*100/3 = 66.666666666666671.
const char* const window_report = R"([Debug] Applying new rule
[Debug] classA: WINDOW
[Debug] ClassA Name: WINDOW
[Debug] Feature's name: imp : WINDOW_IMP
[Debug] Feature's name: title : STRING
[Debug] Feature's name: draw
[Debug] That feature is deferred
[Debug] Feature's name: close
[Debug] That feature is deferred
[Debug] Feature's name: open
[Debug] Nb Total of Features: 3
[Debug] Nb Deferred Features: 2
[Debug] Percentage found: 66.666666666666671
)";

// The second candidate word, WINDOW_IMP or X, never gets a class line: only A is looked up, so X
// need not be a loaded class. HALF at 50 and THIRD at 33.3 are below 60 and fail.
TEST_F(DeferredShare, TheShareOfDeferredRoutinesMeetsTheThreshold) {
    // The threshold word is taken for the second role, which is not A's.
    pattern({"Abstraction", "Implementor"}, {"DeferredFeaturesWithMinThreshold Abstraction 60"});
    expect_reports({
        {"WINDOW WINDOW_IMP", std::string(window_report) + "[Info] FOUND: True\n"},
        // Exactly at the threshold.
        {"HALF X", R"([Debug] Applying new rule
[Debug] classA: HALF
[Debug] ClassA Name: HALF
[Debug] Feature's name: a
[Debug] That feature is deferred
[Debug] Feature's name: b : INTEGER
[Debug] Nb Total of Features: 2
[Debug] Nb Deferred Features: 1
[Debug] Percentage found: 50
[Info] FOUND: False
)"},
        {"THIRD X", R"([Debug] Applying new rule
[Debug] classA: THIRD
[Debug] ClassA Name: THIRD
[Debug] Feature's name: a
[Debug] That feature is deferred
[Debug] Feature's name: b
[Debug] Feature's name: c
[Debug] Nb Total of Features: 3
[Debug] Nb Deferred Features: 1
[Debug] Percentage found: 33.333333333333336
[Info] FOUND: False
)"},
        {"DATA X", R"([Debug] Applying new rule
[Debug] classA: DATA
[Debug] ClassA Name: DATA
[Debug] Feature's name: x : INTEGER
[Debug] Feature's name: y : STRING
[Debug] No features found
[Info] FOUND: False
)"},
        {"BARE X", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] ClassA Name: BARE
[Info] FOUND: False
)"},
        {"GHOST X", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Info] FOUND: False
)"},
    });
}

TEST_F(DeferredShare, AShareEqualToTheThresholdHoldsAndAShareBelowItFails) {
    pattern({"Abstraction", "Implementor"}, {"DeferredFeaturesWithMinThreshold Abstraction 50"});
    std::string out = check("HALF X\n");
    // Only the tail of the report is searched, since HALF's full report is already checked in the
    // test above.
    EXPECT_NE(out.find("[Debug] Percentage found: 50\n[Info] FOUND: True\n"), std::string::npos) << out;

    pattern({"Abstraction", "Implementor"}, {"DeferredFeaturesWithMinThreshold Abstraction 67"});
    EXPECT_EQ(check("WINDOW WINDOW_IMP\n"), std::string(window_report) + "[Info] FOUND: False\n");
}

// With one declared role, binding never reaches the threshold word, so it stays zero: WINDOW's
// 66.67 passes, and DATA still fails because it has no routine to share out.
TEST_F(DeferredShare, WithOnlyTheRoleOfAItsThresholdWordIsNeverReadAndIsZero) {
    // The rule line has no threshold word at all.
    pattern({"Abstraction"}, {"DeferredFeaturesWithMinThreshold Abstraction"});
    expect_reports({
        {"WINDOW", std::string(window_report) + "[Info] FOUND: True\n"},
        {"DATA", R"([Debug] Applying new rule
[Debug] classA: DATA
[Debug] ClassA Name: DATA
[Debug] Feature's name: x : INTEGER
[Debug] Feature's name: y : STRING
[Debug] No features found
[Info] FOUND: False
)"},
    });
}

TEST_F(DeferredShare, AThresholdThatIsNoWholeNumberEndsTheRun) {
    for (const char* threshold : {"sixty", "60%", "2147483648", "1.5"}) {
        pattern({"Abstraction", "Implementor"},
                {std::string("DeferredFeaturesWithMinThreshold Abstraction ") + threshold});
        run_test::RUN run = fatal("WINDOW WINDOW_IMP\n");
        EXPECT_EQ(run.out, "[Debug] Applying new rule\n") << threshold;
        rule_test::expect_names(run.err, {"line 1", std::string("\"") + threshold + "\""});
    }
    // Negative is a whole number: every share reaches it.
    pattern({"Abstraction", "Implementor"}, {"DeferredFeaturesWithMinThreshold Abstraction -5"});
    // WINDOW's 66.67 is above -5, so its report is the same as with 60 and the rule holds.
    EXPECT_EQ(check("WINDOW WINDOW_IMP\n"), std::string(window_report) + "[Info] FOUND: True\n");
}

}  // namespace
