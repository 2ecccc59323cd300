// Whole runs of the once rules on a singleton: once functions and their result types.
#include "rule_run.h"

namespace {

using rule_test::RuleRun;

// Fixture for the once rules: classes whose functions differ in whether they have a once body and
// in their result type, plus heirs used as B to test matching through an inherit clause.
class OnceRules : public RuleRun {
protected:
    void SetUp() override {
        RuleRun::SetUp();
        // The once procedure reset is no function and is never examined.
        source("singleton.e", R"(class SINGLETON
feature
	count: INTEGER
	helper: STRING is do Result := "x" end
	reset is once count := 0 end
	instance: SINGLETON is once create Result end
	other: SINGLETON is once create Result end
end
)");
        // MY_SINGLETON's inherit clause names SINGLETON, so as B it matches a once function
        // returning SINGLETON even though its own name differs.
        source("my_singleton.e", "class MY_SINGLETON inherit SINGLETON end\n");
        // OTHER_CHILD inherits only ANY, so neither its name nor its parent matches SINGLETON.
        source("other_child.e", "class OTHER_CHILD inherit ANY end\n");
        // REGISTRY's first once function returns STRING, so the walk must go on to shared to find
        // SINGLETON.
        source("registry.e", R"(class REGISTRY
feature
	default_name: STRING is once Result := "x" end
	shared: SINGLETON is once create Result end
end
)");
        // PARENT is part of the printed inherit clause's node-type names.
        source("odd.e", "class ODD feature kind: PARENT is once create Result end end\n");
        // SETUP's only once routine is a procedure, so no function line is printed and the class
        // fails.
        source("setup.e", "class SETUP feature value: INTEGER; prepare is once value := 1 end end\n");
        source("bare.e", "class BARE end\n");
    }
};

// Only functions are listed; count and reset are not. The walk stops at instance, the first
// function with a once body, so other is never reached. This rule prints the answer as No, while
// the next rule prints no.
TEST_F(OnceRules, OnceInFeatureWantsAOnceFunction) {
    pattern({"Singleton"}, {"OnceInFeature Singleton"});
    expect_reports({
        {"SINGLETON", R"([Debug] Applying new rule
[Debug] classA: SINGLETON
[Debug] ClassA Name: SINGLETON
[Debug] Feature's name: helper : STRING
[Debug] Has a once block? No
[Debug] Feature's name: instance : SINGLETON
[Debug] Has a once block? yes
[Info] FOUND: True
)"},
        {"SETUP", R"([Debug] Applying new rule
[Debug] classA: SETUP
[Debug] ClassA Name: SETUP
[Info] FOUND: False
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

// For each once function of A, the result type is checked against B upper-cased and against B's
// inherit clause; a failed check moves on to the next once function instead of ending the walk.
TEST_F(OnceRules, OnceInFeatureAndReturnTypeOfWantsBOrAParentOfBAsResultType) {
    pattern({"Holder", "Single"}, {"OnceInFeatureAndReturnTypeOf Holder Single"});
    // Shared SINGLETON head: helper is not once and gets no return-type line; instance is the
    // first once function checked.
    const char* const singleton_head = R"([Debug] ClassA Name: SINGLETON
[Debug] Feature's name: helper : STRING
[Debug] Has a once block? no
[Debug] Feature's name: instance : SINGLETON
[Debug] Has a once block? yes
)";
    // For my_singleton, B is found ignoring case before its inherit clause is read. When A or B is
    // missing, nothing past the class lines is printed.
    expect_reports({
        // B has no inherit clause: its name decides.
        {"SINGLETON SINGLETON", "[Debug] Applying new rule\n[Debug] classA: SINGLETON\n[Debug] classB: SINGLETON\n" +
                                    std::string(singleton_head) + "[Debug] Return type ok? yes\n[Info] FOUND: True\n"},
        // B's inherit clause names the result type.
        {"SINGLETON my_singleton", "[Debug] Applying new rule\n[Debug] classA: SINGLETON\n"
                                   "[Debug] classB: my_singleton\n" +
                                       std::string(singleton_head) +
                                       "[Debug] Return type ok? yes\n[Info] FOUND: True\n"},
        // Neither: the walk goes on to the next once function.
        {"SINGLETON OTHER_CHILD", "[Debug] Applying new rule\n[Debug] classA: SINGLETON\n"
                                  "[Debug] classB: OTHER_CHILD\n" +
                                      std::string(singleton_head) + R"([Debug] Return type ok? no
[Debug] Feature's name: other : SINGLETON
[Debug] Has a once block? yes
[Debug] Return type ok? no
[Info] FOUND: False
)"},
        {"REGISTRY SINGLETON", R"([Debug] Applying new rule
[Debug] classA: REGISTRY
[Debug] classB: SINGLETON
[Debug] ClassA Name: REGISTRY
[Debug] Feature's name: default_name : STRING
[Debug] Has a once block? yes
[Debug] Return type ok? no
[Debug] Feature's name: shared : SINGLETON
[Debug] Has a once block? yes
[Debug] Return type ok? yes
[Info] FOUND: True
)"},
        // Found in a node-type name of the printed inherit clause.
        {"ODD MY_SINGLETON", R"([Debug] Applying new rule
[Debug] classA: ODD
[Debug] classB: MY_SINGLETON
[Debug] ClassA Name: ODD
[Debug] Feature's name: kind : PARENT
[Debug] Has a once block? yes
[Debug] Return type ok? yes
[Info] FOUND: True
)"},
        {"SETUP SINGLETON", R"([Debug] Applying new rule
[Debug] classA: SETUP
[Debug] classB: SINGLETON
[Debug] ClassA Name: SETUP
[Info] FOUND: False
)"},
        {"BARE SINGLETON", R"([Debug] Applying new rule
[Debug] classA: BARE
[Debug] classB: SINGLETON
[Debug] ClassA Name: BARE
[Info] FOUND: False
)"},
        // B is looked up too.
        {"SINGLETON GHOST", R"([Debug] Applying new rule
[Debug] classA: SINGLETON
[Debug] classB: GHOST
[Info] FOUND: False
)"},
        {"GHOST SINGLETON", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: SINGLETON
[Info] FOUND: False
)"},
    });
}

}  // namespace
