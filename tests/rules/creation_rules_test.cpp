// Whole runs of the creation rules on a factory: creation instructions in routine bodies.
#include "rule_run.h"

namespace {

using rule_test::RuleRun;

// Fixture that loads four classes before each test: a factory whose routines are ordered so that
// only new_circle and new_square create in their bodies, a builder with one creating routine, a
// class whose only routine prints a string, and a class with no features. Each test sets a rule
// line and checks the full report for each candidate.
class CreationRules : public RuleRun {
protected:
    void SetUp() override {
        RuleRun::SetUp();
        // Routines before new_circle create nothing in their bodies: a creation
        // expression and a creation in a rescue clause do not count.
        source("shape_factory.e", R"(class SHAPE_FACTORY
create
	make
feature
	last: SHAPE
	make is do end
	name: STRING is do Result := "shapes" end
	copy_shape: SHAPE is do Result := create {SHAPE} end
	rescued is do make rescue create last end
	new_circle: SHAPE is
		do
			if last = Void then
				create {CIRCLE} Result.make (1)
			end
		end
	new_square: SQUARE is do create Result end
	tally: INTEGER is deferred end
end
)");
        // build uses the !! creation form and is the class's first routine, so CreateInFeature
        // stops there and never lists finish, while the two-feature rule goes on to finish and
        // fails.
        source("one_maker.e", R"(class ONE_MAKER
feature
	build is do !!item end
	item: SHAPE
	finish is do end
end
)");
        // The characters of the node type's name in a string constant.
        source("note_taker.e", R"(class NOTE_TAKER
feature
	log is do print ("NT_CREATE_INST") end
end
)");
        // With no features, the report for BARE under each rule here ends right after its name
        // line with FOUND: False.
        source("bare.e", "class BARE end\n");
    }
};

// Report prefix that both rules share for SHAPE_FACTORY: routines are listed in order, functions
// as name : TYPE, the attribute last is skipped, and the walk has reached new_circle, the first
// routine whose body creates.
const char* const factory_head = R"([Debug] Applying new rule
[Debug] classA: SHAPE_FACTORY
[Debug] ClassA Name: SHAPE_FACTORY
[Debug] Feature's name: make
[Debug] Feature's name: name : STRING
[Debug] Feature's name: copy_shape : SHAPE
[Debug] Feature's name: rescued
[Debug] Feature's name: new_circle : SHAPE
[Debug] Has a create feature? yes
)";

// The walk stops at the first routine with a creation instruction, so new_square is never listed;
// a candidate naming no loaded class, GHOST, gets no ClassA Name line and is not found.
TEST_F(CreationRules, CreateInFeatureWantsOneRoutineWithACreationInstruction) {
    pattern({"Factory"}, {"CreateInFeature Factory"});
    expect_reports({
        {"SHAPE_FACTORY", std::string(factory_head) + "[Info] FOUND: True\n"},
        {"ONE_MAKER", R"([Debug] Applying new rule
[Debug] classA: ONE_MAKER
[Debug] ClassA Name: ONE_MAKER
[Debug] Feature's name: build
[Debug] Has a create feature? yes
[Info] FOUND: True
)"},
        {"NOTE_TAKER", R"([Debug] Applying new rule
[Debug] classA: NOTE_TAKER
[Debug] ClassA Name: NOTE_TAKER
[Debug] Feature's name: log
[Debug] Has a create feature? yes
[Info] FOUND: True
)"},
        {"BARE", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] ClassA Name: BARE
[Info] FOUND: False
)"},
        {"GHOST", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Info] FOUND: False
)"},
    });
}

// The count reaches two at new_square, one routine after new_circle, and the walk stops there with
// True; tally, which comes after it, is never listed.
TEST_F(CreationRules, CreateInAtLeastTwoFeaturesCountsCreatingRoutines) {
    pattern({"Factory"}, {"CreateInAtLeastTwoFeatures Factory"});
    expect_reports({
        {"SHAPE_FACTORY", std::string(factory_head) + R"([Debug] Feature's name: new_square : SQUARE
[Debug] Has a create feature? yes
[Info] FOUND: True
)"},
        {"ONE_MAKER", R"([Debug] Applying new rule
[Debug] classA: ONE_MAKER
[Debug] ClassA Name: ONE_MAKER
[Debug] Feature's name: build
[Debug] Has a create feature? yes
[Debug] Feature's name: finish
[Info] FOUND: False
)"},
        {"BARE", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] ClassA Name: BARE
[Info] FOUND: False
)"},
    });
}

// A function counts only when its body creates and its printed result type equals B upper-cased;
// procedures such as make and rescued get no line at all.
TEST_F(CreationRules, CreateInFeatureAndReturnTypeOfWantsACreatingFunctionReturningB) {
    pattern({"Factory", "Product"}, {"CreateInFeatureAndReturnTypeOf Factory Product"});
    const std::string functions = R"([Debug] ClassA Name: SHAPE_FACTORY
[Debug] Feature's name: name : STRING
[Debug] Feature's name: copy_shape : SHAPE
[Debug] Feature's name: new_circle : SHAPE
)";
    // For B = shape, SHAPE matches at new_circle and the walk stops there; for ONE_MAKER, whose
    // only routine is a procedure, no feature line appears.
    expect_reports({
        // new_circle creates but returns another type: no line for it.
        {"SHAPE_FACTORY SQUARE", "[Debug] Applying new rule\n[Debug] classA: SHAPE_FACTORY\n"
                                 "[Debug] classB: SQUARE\n" +
                                     functions +
                                     "[Debug] Feature's name: new_square : SQUARE\n"
                                     "[Debug] Has a create feature? yes\n[Info] FOUND: True\n"},
        // B is upper-cased and need not be registered.
        {"SHAPE_FACTORY shape", "[Debug] Applying new rule\n[Debug] classA: SHAPE_FACTORY\n"
                                "[Debug] classB: shape\n" +
                                    functions + "[Debug] Has a create feature? yes\n[Info] FOUND: True\n"},
        // The deferred tally prints nothing; procedures are not functions.
        {"SHAPE_FACTORY STRING", "[Debug] Applying new rule\n[Debug] classA: SHAPE_FACTORY\n"
                                 "[Debug] classB: STRING\n" +
                                     functions + "[Debug] Feature's name: new_square : SQUARE\n[Info] FOUND: False\n"},
        {"ONE_MAKER SHAPE", R"([Debug] Applying new rule
[Debug] classA: ONE_MAKER
[Debug] classB: SHAPE
[Debug] ClassA Name: ONE_MAKER
[Info] FOUND: False
)"},
        // No features, so no functions.
        {"BARE SHAPE", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] classB: SHAPE
[Debug] ClassA Name: BARE
[Info] FOUND: False
)"},
        {"GHOST SHAPE", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: SHAPE
[Info] FOUND: False
)"},
    });
}

}  // namespace
