// Tests of the rule base: text helpers, role binding, tree search, console lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../model/model_fixtures.h"
#include "../support_output.h"
#include "rules/rule.h"
#include "support/contract.h"
#include "syntax/parse_arena.h"
#include "syntax/parse_node.h"

namespace {

// Copies a WORD_LIST's items in order into a vector, so EXPECT_EQ can compare them with a braced
// list and print both sides on failure.
std::vector<std::string> items(const WORD_LIST& list) {
    return {list.begin(), list.end()};
}

// ---------------------------------------------------------------- text helpers

struct CUT_CASE {
    const char* helper;
    const char* argument;
    const char* result;
    const char* argument_after;  // the caller's string once the helper ran
};

// Calls the RULE helper named by the table entry on s by reference, so its in-place effect can be
// checked; an unknown name fails the test and returns empty.
std::string cut(const std::string& helper, std::string& s) {
    if (helper == "get_feature_name") return RULE::get_feature_name(s);
    if (helper == "get_return_type") return RULE::get_return_type(s);
    if (helper == "get_type_without_collection") return RULE::get_type_without_collection(s);
    if (helper == "get_collection_type") return RULE::get_collection_type(s);
    ADD_FAILURE() << helper;
    return {};
}

// Each helper removes all spaces from its argument in place and returns a cut of the result:
// get_feature_name the part before the first colon, get_return_type the part after it,
// get_type_without_collection the part before the first '[', and get_collection_type the part
// between the first '[' and the first ']'. For example, LIST[LIST[X]] gives LIST[X; a ']' before
// the '[' or a missing ']' gives empty, and a '[' at the start keeps the whole string.
TEST(TextHelpers, CuttersAndTheirInPlaceEffect) {
    const CUT_CASE cases[] = {
        {"get_feature_name", "item : STRING", "item", "item:STRING"},
        {"get_feature_name", "make", "make", "make"},
        {"get_feature_name", ": T", "", ":T"},
        {"get_feature_name", "a, b : INTEGER", "a,b", "a,b:INTEGER"},
        {"get_feature_name", "frozen make", "frozenmake", "frozenmake"},
        {"get_return_type", "item : LIST [ STRING ]", "LIST[STRING]", "item:LIST[STRING]"},
        {"get_return_type", "make", "", "make"},
        {"get_return_type", "x : A : B", "A:B", "x:A:B"},
        {"get_type_without_collection", "LIST [ STRING ]", "LIST", "LIST[STRING]"},
        {"get_type_without_collection", "STRING", "STRING", "STRING"},
        {"get_type_without_collection", "[X]", "[X]", "[X]"},
        {"get_type_without_collection", "items : LIST [ STRING ]", "items:LIST", "items:LIST[STRING]"},
        {"get_collection_type", "LIST [ STRING ]", "STRING", "LIST[STRING]"},
        {"get_collection_type", "HASH_TABLE [ X, Y ]", "X,Y", "HASH_TABLE[X,Y]"},
        {"get_collection_type", "LIST [ LIST [ X ] ]", "LIST[X", "LIST[LIST[X]]"},
        {"get_collection_type", "ARRAY[", "", "ARRAY["},
        {"get_collection_type", "A]B[C", "", "A]B[C"},
        {"get_collection_type", "STRING", "", "STRING"},
    };
    for (const CUT_CASE& c : cases) {
        std::string s = c.argument;
        // Each case checks both the returned cut and the changed argument.
        EXPECT_EQ(cut(c.helper, s), c.result) << c.helper << " (" << c.argument << ")";
        EXPECT_EQ(s, c.argument_after) << c.helper << " (" << c.argument << ")";
    }
}

// get_features drops all spaces in place, splits at every comma and cuts the type off the last
// piece only, so a comma inside a generic splits it: put : HASH_TABLE [ X, Y ] gives
// put:HASH_TABLE[X and Y]. A trailing comma yields an empty last name.
TEST(TextHelpers, FeatureNamesAndCreators) {
    struct {
        const char* text;
        std::vector<std::string> names;
    } features[] = {
        {"a, b : T", {"a", "b"}},
        {"put : HASH_TABLE [ X, Y ]", {"put:HASH_TABLE[X", "Y]"}},
        {"make", {"make"}},
        {"item : STRING", {"item"}},
        {"a,", {"a", ""}},
    };
    for (const auto& c : features) {
        std::string s = c.text;
        EXPECT_EQ(items(RULE::get_features(s)), c.names) << c.text;
        EXPECT_EQ(s.find(' '), std::string::npos);
    }
    struct {
        const char* text;
        std::vector<std::string> names;
    } creators[] = {
        {"Create: make", {"make"}},
        {"Create: make, make_from", {"make", "make_from"}},
        {"Create: {ANY} make", {"{ANY}make"}},
        {"Create: {A, B} make", {"{A", "B}make"}},
        {"make", {"make"}},
        {"Create: a,", {"a", ""}},
    };
    // get_creators drops the Create: prefix when it is present and splits at commas the same way,
    // so {A, B} braces are split too, but it works on a copy and the argument stays as written.
    for (const auto& c : creators) {
        std::string s = c.text;
        EXPECT_EQ(items(RULE::get_creators(s)), c.names) << c.text;
        EXPECT_EQ(s, c.text);
    }
}

// 100,000 names in one declaration: the list keeps all of them in order, and i_th counts from 1.
TEST(TextHelpers, ManyNamesAreCutInLinearTime) {
    std::string s;
    for (int i = 0; i < 100000; ++i) s += (i ? ", n" : "n") + std::to_string(i);
    s += " : INTEGER";
    WORD_LIST names = RULE::get_features(s);
    ASSERT_EQ(names.count(), 100000);
    EXPECT_EQ(names.i_th(1), "n0");
    EXPECT_EQ(names.i_th(100000), "n99999");
}

// contain_string_in_list leaves the cursor one past the first hit, at index 3 after b at position
// 2; a miss leaves it after the end, and a null list simply gives false.
TEST(TextHelpers, ListSearchMovesTheCursor) {
    WORD_LIST list{"a", "b", "b", "c"};
    EXPECT_TRUE(RULE::contain_string_in_list("b", &list));
    EXPECT_EQ(list.index(), 3);  // just after the first match
    EXPECT_FALSE(RULE::contain_string_in_list("z", &list));
    EXPECT_TRUE(list.after());
    EXPECT_FALSE(RULE::contain_string_in_list("a", nullptr));
}

// as_upper changes ASCII letters only and leaves digits, underscores and non-ASCII bytes as they
// are. real_out prints whole values without a decimal point and other values with 17 significant
// digits, in exponent form for 0.00001.
TEST(TextHelpers, UpperCaseAndRealNumbers) {
    EXPECT_EQ(RULE::as_upper("proxy_2 \xe9t\xe9"), "PROXY_2 \xe9T\xe9");
    EXPECT_EQ(RULE::real_out(50.0), "50");
    EXPECT_EQ(RULE::real_out(1 * 100.0 / 3), "33.333333333333336");
    EXPECT_EQ(RULE::real_out(2 * 100.0 / 3), "66.666666666666671");
    EXPECT_EQ(RULE::real_out(0.0), "0");
    EXPECT_EQ(RULE::real_out(300.0), "300");
    EXPECT_EQ(RULE::real_out(0.00001), "1.0000000000000001e-05");
}

// ---------------------------------------------------------------- tree search

class TreeSearch : public ::testing::Test {
protected:
    // Owns every node the helpers build, so the nodes live as long as the fixture.
    SX_PARSE_ARENA arena;
    // Collects console lines; each take() in these tests returns the lines printed since the
    // previous take().
    CAPTURED_OUTPUT output;
    SX_PARSE_NODE* leaf(const char* text) { return SX_PARSE_NODE::leaf(arena, SX_PARSE_NODE::NT_IDENTIFIER, text, 1, 1); }
    // Builds an expression node over the given children, which may include null entries, and sets
    // the node's own text when text is given.
    SX_PARSE_NODE* inner(std::initializer_list<SX_PARSE_NODE*> children, const char* text = nullptr) {
        SX_PARSE_NODE* node =
            SX_PARSE_NODE::make(arena, SX_PARSE_NODE::NT_EXPRESSION, SX_NODE_ARRAY::make(arena, children), 1);
        if (text) node->set_nodevalue(arena.new_string(text));
        return node;
    }
};

// The search compares whole node texts ignoring case and skips null children: MAKE matches Make,
// but draw does not match draw_all. Two leaves match, yet only one Found it!! line is printed, so
// the search stops at the first hit; a null tree gives false and prints nothing.
TEST_F(TreeSearch, WholeTextsIgnoringCaseWithOneLineAtTheMatch) {
    SX_PARSE_NODE* tree = inner({nullptr, inner({leaf("draw_all"), leaf("Make")}), leaf("make")});
    EXPECT_TRUE(RULE::is_string_in_feature("MAKE", tree));
    EXPECT_EQ(output.take(), "[Debug] Found it!!\n");
    EXPECT_FALSE(RULE::is_string_in_feature("draw", tree));
    EXPECT_FALSE(RULE::is_string_in_feature("x", nullptr));
    EXPECT_EQ(output.take(), "");
}

// An inner node's own text is checked when its child array has an entry, even a null one; a node
// with an empty array is not matched on its text. Only the first call prints.
TEST_F(TreeSearch, OwnTextOfInnerNodesButNotOfEmptyArrays) {
    EXPECT_TRUE(RULE::is_string_in_feature("()", inner({nullptr}, "()")));
    SX_PARSE_NODE* empty = SX_PARSE_NODE::make(arena, SX_PARSE_NODE::NT_EXPRESSION, SX_NODE_ARRAY::make(arena, 0), 1);
    empty->set_nodevalue(arena.new_string("()"));
    EXPECT_FALSE(RULE::is_string_in_feature("()", empty));
    EXPECT_EQ(output.take(), "[Debug] Found it!!\n");
}

// 400,000 nested nodes, each with its own text (), sit above one leaf: the walk must reach the
// bottom without recursion and, for top, visit every node without printing.
TEST_F(TreeSearch, FourHundredThousandDeepWithoutRecursion) {
    SX_PARSE_NODE* node = leaf("bottom");
    for (int i = 0; i < 400000; ++i) node = inner({nullptr, node}, "()");
    EXPECT_TRUE(RULE::is_string_in_feature("Bottom", node));
    EXPECT_FALSE(RULE::is_string_in_feature("top", node));
    EXPECT_EQ(output.take(), "[Debug] Found it!!\n");
}

// get_ancestors returns null both for a class with an inherit clause and for one without; only the
// heir prints Has ancestors.
TEST(Ancestors, PrintsForAClassWithAnInheritClauseAndIsVoid) {
    CAPTURED_OUTPUT output;
    auto heir = model_test::describe_one("class B inherit A end");
    auto root = model_test::describe_one("class A end");
    ASSERT_TRUE(heir && root);
    EXPECT_EQ(RULE::get_ancestors(*heir), nullptr);
    EXPECT_EQ(RULE::get_ancestors(*root), nullptr);
    EXPECT_EQ(output.take(), "[Debug] Has ancestors\n");
}

// ---------------------------------------------------------------- binding

// Binds as a rule with the given number of role words and prints its class lines.
class PROBE : public RULE {
public:
    using RULE::ROLE_TESTS;
    // The role-word count, the threshold flag and the test mode are passed unchanged to bind_roles
    // on each enforce.
    PROBE(WORD_LIST words, int role_words, bool threshold, ROLE_TESTS tests = ROLE_TESTS::first_match)
        : RULE(std::move(words)), role_words_(role_words), threshold_(threshold), tests_(tests) {}
    // Always returns true, so only the printed class lines, the threshold line and any violation
    // show what binding did.
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override {
        BINDING binding = bind_roles(base, candidate, role_words_, threshold_, tests_);
        for (int k = 0; k < role_words_; ++k) show_class(base, binding, k);
        if (binding.threshold) showdebug("threshold " + *binding.threshold);
        return true;
    }

private:
    int role_words_;
    bool threshold_;
    ROLE_TESTS tests_;
};

// One binding scenario: the declared roles, the rule line starting with the rule name, the
// candidate words, and the expected class lines.
struct BINDING_CASE {
    const char* what;
    WORD_LIST roles;
    WORD_LIST rule;
    WORD_LIST candidate;
    int role_words;
    bool threshold;
    const char* printed;  // "" and a violation when it throws
};

// Each role word after the rule name is looked up in the declared roles, and the role's position
// picks the candidate word: with roles Subject, Proxy and rule R Proxy Subject, A is Proxy, role
// 2, so it binds to candidate word p. A role declared twice binds to its later position. The
// threshold word after the role words is read only when more roles are declared than role words,
// as with Limit; otherwise it is left unset and never checked.
TEST(RoleBinding, FollowsRoleNamesLazilyAndLaterRolesWin) {
    const BINDING_CASE cases[] = {
        {"role order against word order", {"Subject", "Proxy"}, {"R", "Proxy", "Subject"}, {"s", "p"}, 2, false,
         "[Debug] classA: p\n[Debug] classB: s\n"},
        {"a role declared twice", {"Subject", "Proxy", "Subject"}, {"R", "Subject", "Proxy"}, {"a", "b", "c"}, 2, false,
         "[Debug] classA: c\n[Debug] classB: b\n"},
        {"lower-case and empty words as written", {"A", "B"}, {"R", "A", "B"}, {"proxy", ""}, 2, false,
         "[Debug] classA: proxy\n[Debug] classB: \n"},
        {"word 3 never read when every role is word 2", {"A", "A"}, {"R", "A"}, {"x", "y"}, 1, false,
         "[Debug] classA: y\n"},
        {"a threshold word never read", {"Client", "Server"}, {"R", "Client", "Server"}, {"c", "s"}, 2, true,
         "[Debug] classA: c\n[Debug] classB: s\n"},
        {"a threshold word read for another role", {"Client", "Server", "Limit"}, {"R", "Client", "Server", "2"},
         {"c", "s", "9"}, 2, true, "[Debug] classA: c\n[Debug] classB: s\n[Debug] threshold 2\n"},
        {"four classes", {"W", "X", "Y", "Z"}, {"R", "Z", "Y", "X", "W"}, {"w", "x", "y", "z"}, 4, false,
         "[Debug] classA: z\n[Debug] classB: y\n[Debug] classC: x\n[Debug] classD: w\n"},
    };
    for (const BINDING_CASE& c : cases) {
        CAPTURED_OUTPUT output;
        DATABASE base;
        base.roles = c.roles;
        PROBE probe(c.rule, c.role_words, c.threshold);
        EXPECT_TRUE(probe.enforce(base, c.candidate)) << c.what;
        EXPECT_EQ(output.take(), c.printed) << c.what;
        // The role list's cursor ends past its last item because each lookup walks the whole list,
        // which is how a later duplicate wins.
        EXPECT_TRUE(base.roles.after()) << c.what;
    }
}

// With each_word tests, two role words naming the single role A both bind to its candidate word x.
TEST(RoleBinding, EachWordTestsBindOneRoleTwice) {
    CAPTURED_OUTPUT output;
    DATABASE base;
    base.roles = {"A"};
    PROBE probe({"R", "A", "A"}, 2, false, PROBE::ROLE_TESTS::each_word);
    probe.enforce(base, {"x"});
    EXPECT_EQ(output.take(), "[Debug] classA: x\n[Debug] classB: x\n");
}

// A fault is a contract violation whose tag and detail name the word at fault. Lines printed
// before it stay in the output: in the undeclared case, class A is printed before word 3 fails,
// while a short rule line, a missing threshold word or an empty role list print nothing.
TEST(RoleBinding, FaultsNameTheWordAtFault) {
    struct {
        const char* what;
        WORD_LIST roles;
        WORD_LIST rule;
        int role_words;
        bool threshold;
        const char* tag;
        const char* detail;
        const char* printed;
    } cases[] = {
        {"undeclared role word", {"A", "B"}, {"R", "A", "C"}, 2, false, "argument_not_void",
         "role word 3 \"C\" names no declared role", "[Debug] classA: a\n"},
        {"empty role list", {}, {"R", "A", "B"}, 2, false, "argument_not_void",
         "role word 2 \"A\" names no role: no role is declared", ""},
        {"rule line too short", {"A", "B"}, {"R", "A"}, 2, false, "valid_key",
         "rule word 3 is read but the rule line has only 2 words", ""},
        {"threshold word missing", {"A", "B", "C"}, {"R", "A", "B"}, 2, true, "valid_key",
         "rule word 4 is read but the rule line has only 3 words", ""},
        {"one word alone", {}, {"R"}, 1, false, "argument_not_void", "the rule line has no word 2 to name class A",
         ""},
    };
    for (const auto& c : cases) {
        CAPTURED_OUTPUT output;
        DATABASE base;
        base.roles = c.roles;
        PROBE probe(c.rule, c.role_words, c.threshold);
        WORD_LIST candidate;
        // One candidate word per declared role, a, b, c and so on, so any printed binding shows
        // which role position matched.
        for (int k = 0; k < c.roles.count(); ++k) candidate.extend(std::string(1, static_cast<char>('a' + k)));
        try {
            probe.enforce(base, candidate);
            ADD_FAILURE() << c.what << ": no violation";
        } catch (const SX_CONTRACT_VIOLATION& violation) {
            EXPECT_EQ(violation.tag(), c.tag) << c.what;
            EXPECT_EQ(violation.detail(), c.detail) << c.what;
        }
        EXPECT_EQ(output.take(), c.printed) << c.what;
    }
}

// to_integer takes an optional sign and decimal digits within the 32-bit range; empty text, a sign
// alone, letters, trailing characters including a tab, and values just past either end all throw a
// contract violation.
TEST(Thresholds, WholeNumbersOf32Bits) {
    struct PROBE_TO_INTEGER : RULE {
        using RULE::RULE;
        using RULE::to_integer;
        bool enforce(DATABASE&, const WORD_LIST&) const override { return false; }
    };
    EXPECT_EQ(PROBE_TO_INTEGER::to_integer("60"), 60);
    EXPECT_EQ(PROBE_TO_INTEGER::to_integer("+7"), 7);
    EXPECT_EQ(PROBE_TO_INTEGER::to_integer("-3"), -3);
    EXPECT_EQ(PROBE_TO_INTEGER::to_integer("2147483647"), 2147483647);
    // Written as -2147483647 - 1 because 2147483648 on its own does not fit in a 32-bit int.
    EXPECT_EQ(PROBE_TO_INTEGER::to_integer("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"", "+", "abc", "5%", "2147483648", "-2147483649", "1\t", "99999999999999999999"})
        EXPECT_THROW(PROBE_TO_INTEGER::to_integer(bad), SX_CONTRACT_VIOLATION) << bad;
}

}  // namespace
