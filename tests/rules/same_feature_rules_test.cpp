// Whole runs of the same-feature rules: a routine passing its own call on, and routines shared by two classes.
#include "rule_run.h"

namespace {

using rule_test::RuleRun;

// SameFeatureToChild prints each routine of the class, skipping attributes such as child, and asks
// whether its body calls the routine's own name on child. COMPOSITE: draw calls draw_all, not
// child.draw, so it answers no. The routine "a, b" is cut into a and b; a answers no, and b
// matches child.b, giving "Found it!!" and a passing verdict.
TEST_F(RuleRun, SameFeatureToChildWantsARoutineWhoseBodyNamesIt) {
    source("composite.e", R"(class COMPOSITE
feature
	child: COMPONENT
	draw is do draw_all end
	draw_all is do end
	a, b is do child.b end
end
)");
    // The routine Operation calls child.operation, which differs only in letter case, and the run
    // still expects a match.
    source("leaf_proxy.e", "class LEAF_PROXY feature Operation is do child.operation end end\n");
    // The routine's names come out of its printed form cut at every comma.
    source("table_keeper.e", R"(class TABLE_KEEPER
feature
	table: HASH_TABLE [STRING, STRING] is do Result := table end
end
)");
    // BARE has no features, so only its name lines come before False. GHOST has no source file, so
    // its report stops after the classA line.
    source("bare.e", "class BARE end\n");
    // The rule line names the rule, then the role its candidate's class fills.
    pattern({"Composite"}, {"SameFeatureToChild Composite"});
    // COMPOSITE and LEAF_PROXY pass, so only those two lines are expected in the result file.
    expect_reports({
        {"COMPOSITE", R"([Debug] Applying new rule
[Debug] classA: COMPOSITE
[Debug] ClassA Name: COMPOSITE
[Debug] Feature's name: draw
[Debug] Has same feature called to child? no
[Debug] Feature's name: draw_all
[Debug] Has same feature called to child? no
[Debug] Feature's name: a, b
[Debug] Has same feature called to child? no
[Debug] Found it!!
[Debug] Has same feature called to child? yes
[Info] FOUND: True
)"},
        {"LEAF_PROXY", R"([Debug] Applying new rule
[Debug] classA: LEAF_PROXY
[Debug] ClassA Name: LEAF_PROXY
[Debug] Feature's name: Operation
[Debug] Found it!!
[Debug] Has same feature called to child? yes
[Info] FOUND: True
)"},
        {"TABLE_KEEPER", R"([Debug] Applying new rule
[Debug] classA: TABLE_KEEPER
[Debug] ClassA Name: TABLE_KEEPER
[Debug] Feature's name: table : HASH_TABLE [ STRING, STRING ]
[Debug] Has same feature called to child? no
[Debug] Has same feature called to child? no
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

// The attribute image is never printed or compared, only A's routines: width, shown with its type,
// and display. IMAGE passes because it has display. HOLDER, whose single feature is the attribute
// image, fails. Against a featureless BARE, no routine of A is printed at all, and a missing GHOST
// stops after the classB line.
TEST_F(RuleRun, SameFeatureInTwoClassesComparesPrintedRoutinesOfAWithAnyFeatureOfB) {
    source("image_proxy.e", R"(class IMAGE_PROXY
feature
	image: IMAGE
	width: INTEGER is do Result := image.width end
	display is do image.display end
end
)");
    source("image.e", R"(deferred class IMAGE
feature
	width: REAL
	display is deferred end
end
)");
    // Shares only the attribute, which is never compared.
    source("holder.e", "class HOLDER feature image: IMAGE end\n");
    source("bare.e", "class BARE end\n");
    // A candidate line names one class per role, in the order the rule line lists the roles.
    pattern({"Proxy", "Subject"}, {"SameFeatureInTwoClasses Proxy Subject"});
    expect_reports({
        {"IMAGE_PROXY IMAGE", R"([Debug] Applying new rule
[Debug] classA: IMAGE_PROXY
[Debug] classB: IMAGE
[Debug] ClassA Name: IMAGE_PROXY
[Debug] Feature's name: width : INTEGER
[Debug] Feature's name: display
[Info] FOUND: True
)"},
        {"IMAGE_PROXY HOLDER", R"([Debug] Applying new rule
[Debug] classA: IMAGE_PROXY
[Debug] classB: HOLDER
[Debug] ClassA Name: IMAGE_PROXY
[Debug] Feature's name: width : INTEGER
[Debug] Feature's name: display
[Info] FOUND: False
)"},
        {"IMAGE_PROXY BARE", R"([Debug] Applying new rule
[Debug] classA: IMAGE_PROXY
[Debug] classB: BARE
[Debug] ClassA Name: IMAGE_PROXY
[Info] FOUND: False
)"},
        {"IMAGE_PROXY GHOST", R"([Debug] Applying new rule
[Debug] classA: IMAGE_PROXY
[Debug] classB: GHOST
[Info] FOUND: False
)"},
    });
}

// These five sources are shared by the tests below, each of which writes its own pattern. The base
// set-up runs before they are written.
class CreatingPairs : public RuleRun {
protected:
    void SetUp() override {
        RuleRun::SetUp();
        // describe creates nothing, while make_product and the routine named "a, b" each contain a
        // create.
        source("creator.e", R"(class CREATOR
feature
	product: PRODUCT
	describe is do end
	make_product is do create product end
	a, b: INTEGER is do create product end
end
)");
        source("builder.e", R"(class BUILDER
feature
	product: PRODUCT
	make_product is do end
end
)");
        // PLAN's make_product is deferred, so it offers the name with no body.
        source("plan.e", R"(deferred class PLAN
feature
	make_product is deferred end
	product: PRODUCT
end
)");
        source("double_creator.e", R"(class DOUBLE_CREATOR
feature
	product: PRODUCT
	make_product: PRODUCT is do create Result end
	make_part is do create product end
	make_other is do create product end
end
)");
        // DOUBLE_BUILDER matches all three routine names of DOUBLE_CREATOR, and extra is an
        // attribute that pairs with nothing.
        source("double_builder.e", R"(class DOUBLE_BUILDER
feature
	make_product: PRODUCT is do end
	make_part is do end
	make_other is do end
	extra: INTEGER
end
)");
    }
};

// Only routines containing a create are compared, and describe gets no "Has a create feature?"
// line at all. Every feature of B is then listed, attributes included. Against BUILDER the first
// match, make_product, ends the walk over A, so "a,b" is never reached. Against PLAN the walk goes
// on to the end and fails.
TEST_F(CreatingPairs, SameFeatureInTwoClassesWithCreateWantsACreatingRoutineOfANamedLikeARoutineOfB) {
    pattern({"Creator", "Concrete"}, {"SameFeatureInTwoClassesWithCreate Creator Concrete"});
    expect_reports({
        {"CREATOR BUILDER", R"([Debug] Applying new rule
[Debug] classA: CREATOR
[Debug] classB: BUILDER
[Debug] ClassA Name: CREATOR
[Debug] Feature's name: describe
[Debug] Feature's name: make_product
[Debug] Has a create feature? yes
[Debug] Feature output in B: product
[Debug] Feature output in B: make_product
[Info] FOUND: True
)"},
        // A deferred routine of B does not match; a, b prints its name text.
        {"CREATOR PLAN", R"([Debug] Applying new rule
[Debug] classA: CREATOR
[Debug] classB: PLAN
[Debug] ClassA Name: CREATOR
[Debug] Feature's name: describe
[Debug] Feature's name: make_product
[Debug] Has a create feature? yes
[Debug] Feature output in B: make_product
[Debug] Feature output in B: product
[Debug] Feature's name: a,b
[Debug] Has a create feature? yes
[Debug] Feature output in B: make_product
[Debug] Feature output in B: product
[Info] FOUND: False
)"},
    });
}

// Two creating routines of A must each match a routine of B. Against DOUBLE_BUILDER, make_product
// (whose printed name carries its type) and make_part make two pairs, so the rule passes before
// make_other is visited. Against BUILDER, only make_product has a counterpart, so all three
// routines are walked and the rule fails.
TEST_F(CreatingPairs, SameFeatureInTwoClassesWith2CreateMinimumCountsPairs) {
    pattern({"Creator", "Concrete"}, {"SameFeatureInTwoClassesWith2CreateMinimum Creator Concrete"});
    expect_reports({
        // After the second pair the walk over B goes on to its end.
        {"DOUBLE_CREATOR DOUBLE_BUILDER", R"([Debug] Applying new rule
[Debug] classA: DOUBLE_CREATOR
[Debug] classB: DOUBLE_BUILDER
[Debug] ClassA Name: DOUBLE_CREATOR
[Debug] Feature's name: make_product : PRODUCT
[Debug] Has a create feature? yes
[Debug] Feature output in B: make_product
[Debug] Feature output in B: make_part
[Debug] Feature output in B: make_other
[Debug] Feature output in B: extra
[Debug] Feature's name: make_part
[Debug] Has a create feature? yes
[Debug] Feature output in B: make_product
[Debug] Feature output in B: make_part
[Debug] Feature output in B: make_other
[Debug] Feature output in B: extra
[Info] FOUND: True
)"},
        {"DOUBLE_CREATOR BUILDER", R"([Debug] Applying new rule
[Debug] classA: DOUBLE_CREATOR
[Debug] classB: BUILDER
[Debug] ClassA Name: DOUBLE_CREATOR
[Debug] Feature's name: make_product : PRODUCT
[Debug] Has a create feature? yes
[Debug] Feature output in B: product
[Debug] Feature output in B: make_product
[Debug] Feature's name: make_part
[Debug] Has a create feature? yes
[Debug] Feature output in B: product
[Debug] Feature output in B: make_product
[Debug] Feature's name: make_other
[Debug] Has a create feature? yes
[Debug] Feature output in B: product
[Debug] Feature output in B: make_product
[Info] FOUND: False
)"},
        {"DOUBLE_CREATOR GHOST", R"([Debug] Applying new rule
[Debug] classA: DOUBLE_CREATOR
[Debug] classB: GHOST
[Info] FOUND: False
)"},
    });
}

}  // namespace
