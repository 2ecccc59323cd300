// Trees built for features, names, types, arguments, routines, inheritance, creators and indexing.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "parse_helpers.h"
#include "parser/eiffel_parser.h"

namespace {

using N = SX_PARSE_NODE;

struct parsed {
    // The parser is held by unique_ptr so a parsed value can be returned by move from parse().
    std::unique_ptr<SX_EIFFEL_PARSER> parser = std::make_unique<SX_EIFFEL_PARSER>();
    // These are only the diagnostics added while this text was parsed.
    std::vector<SX_COMPILE_ERROR> errors;  // recorded during the parse

    N* root() const { return parser->final_value; }
    // Throws rather than crash when the parse left no tree.
    N* cls() const {
        // Indexing is 1-based: the root's first child is the first class. Slot 9 of a class is its
        // feature list, so feature(i) is the i-th feature.
        if (root() == nullptr) throw std::runtime_error("no tree");
        return root()->get_child(1);
    }
    N* slot(int i) const { return cls()->get_child(i); }
    N* feature(int i) const { return slot(9)->get_child(i); }
};

parsed parse(const std::string& text) {
    parsed result;
    // The size is recorded before parsing, so diagnostics_since returns only what this parse
    // added.
    std::size_t before = SX_COMPILE_ERROR::errors().size();
    result.parser->parse_text(text, "t.e");
    result.errors = diagnostics_since(before);
    return result;
}

// A parse that must succeed and yield one class.
parsed parse_ok(const std::string& text) {
    parsed result = parse(text);
    EXPECT_FALSE(result.parser->has_parse_error()) << text;
    // Each unexpected diagnostic fails the test with its own text.
    for (const auto& e : result.errors) ADD_FAILURE() << e.out();
    EXPECT_NE(result.root(), nullptr);
    return result;
}

std::string comment_of(const N* node) {
    // "<void>" tells a missing comment apart from an empty one.
    return std::string(node->comment() == nullptr ? "<void>" : node->comment()->view());
}

// ---------------------------------------------------------------- feature clauses and comments

// Two clauses: attribute, routine and constant under one client list, then a
// frozen two-name declaration; comments around all of them.
const char* const clause_text =
    "class A\n"                                   // 1
    "feature {B, C} -- Access\n"                  // 2
    "\t-- second\n"                               // 3
    "\tcount: INTEGER\n"                          // 4
    "\t\t\t-- Number\n"                           // 5
    "\t-- above f\n"                              // 6
    "\tf (x, y: T; z: U): like Current is\n"      // 7
    "\t\t\t-- Header one\n"                       // 8
    "\t\t\t-- Header two\n"                       // 9
    "\t\tdo\n"                                    // 10
    "\t\tend\n"                                   // 11
    "\t-- after routine\n"                        // 12
    "\tz: BOOLEAN is True\n"                      // 13
    "\t-- trailing\n"                             // 14
    "feature -- Second\n"                         // 15
    "\tfrozen g, h: expanded X [INTEGER]\n"       // 16
    "end\n";                                      // 17

TEST(FeatureActions, ClauseSpreadsClientsAndCommentOverItsFeatures) {
    parsed p = parse_ok(clause_text);
    N* features = p.slot(9);
    // The clauses merge into one list of four features: count, f, z, and g with h as a single
    // feature with two names. The list carries the line of the second feature keyword (15).
    EXPECT_EQ(features->out(), "NT_FEATURE_LIST:15");
    ASSERT_EQ(features->num_children(), 4);

    // A feature's slots are the name list, arguments, type, assigner, value or routine, and
    // clients. The clause's client list {B, C}, at its own line, is copied into each feature under
    // it.
    EXPECT_EQ(print(p.feature(1)),
              "NT_FEATURE:4\n"
              "  |-\\ NT_NEW_FEATURE_LIST:4\n"
              "  | |-\\ NT_FEATURE_NAME:4\n"
              "  |   |- NT_IDENTIFIER:4:2 = count\n"
              "  |- Void\n"
              "  |-\\ NT_TYPE:4\n"
              "  | |- Void\n"
              "  | |-\\ NT_CLASS_TYPE:4\n"
              "  |   |- NT_IDENTIFIER:4:9 = INTEGER\n"
              "  |   |- Void\n"
              "  |- Void\n"
              "  |- Void\n"
              "  |-\\ NT_IDENTIFIER_LIST:2\n"
              "    |- NT_IDENTIFIER:2:10 = B\n"
              "    |- NT_IDENTIFIER:2:13 = C\n");

    // x and y get separate declarations with the same type. The routine node carries the line of
    // its end (11) rather than of its header.
    EXPECT_EQ(print(p.feature(2)),
              "NT_FEATURE:7\n"
              "  |-\\ NT_NEW_FEATURE_LIST:7\n"
              "  | |-\\ NT_FEATURE_NAME:7\n"
              "  |   |- NT_IDENTIFIER:7:2 = f\n"
              "  |-\\ NT_ENTITY_DECLARATION_LIST:7\n"
              "  | |-\\ NT_ENTITY_DECLARATION:7\n"
              "  | | |- NT_IDENTIFIER:7:5 = x\n"
              "  | | |-\\ NT_TYPE:7\n"
              "  | |   |- Void\n"
              "  | |   |-\\ NT_CLASS_TYPE:7\n"
              "  | |     |- NT_IDENTIFIER:7:11 = T\n"
              "  | |     |- Void\n"
              "  | |-\\ NT_ENTITY_DECLARATION:7\n"
              "  | | |- NT_IDENTIFIER:7:8 = y\n"
              "  | | |-\\ NT_TYPE:7\n"
              "  | |   |- Void\n"
              "  | |   |-\\ NT_CLASS_TYPE:7\n"
              "  | |     |- NT_IDENTIFIER:7:11 = T\n"
              "  | |     |- Void\n"
              "  | |-\\ NT_ENTITY_DECLARATION:7\n"
              "  |   |- NT_IDENTIFIER:7:14 = z\n"
              "  |   |-\\ NT_TYPE:7\n"
              "  |     |- Void\n"
              "  |     |-\\ NT_CLASS_TYPE:7\n"
              "  |       |- NT_IDENTIFIER:7:17 = U\n"
              "  |       |- Void\n"
              "  |-\\ NT_TYPE:7\n"
              "  | |- E_LIKE:7:26 = E_LIKE\n"
              "  | |- E_CURRENT:7:26 = E_CURRENT\n"
              "  |- Void\n"
              "  |-\\ NT_ROUTINE:11\n"
              "  | |- Void\n"
              "  | |- Void\n"
              "  | |- Void\n"
              "  | |-\\ NT_DO_BLOCK:11\n"
              "  | | |- Void\n"
              "  | |- Void\n"
              "  | |- Void\n"
              "  | |- Void\n"
              "  |-\\ NT_IDENTIFIER_LIST:2\n"
              "    |- NT_IDENTIFIER:2:10 = B\n"
              "    |- NT_IDENTIFIER:2:13 = C\n");

    // A constant's value sits in the fifth slot, where a routine would be.
    EXPECT_EQ(print(p.feature(3)),
              "NT_FEATURE:13\n"
              "  |-\\ NT_NEW_FEATURE_LIST:13\n"
              "  | |-\\ NT_FEATURE_NAME:13\n"
              "  |   |- NT_IDENTIFIER:13:2 = z\n"
              "  |- Void\n"
              "  |-\\ NT_TYPE:13\n"
              "  | |- Void\n"
              "  | |-\\ NT_CLASS_TYPE:13\n"
              "  |   |- NT_IDENTIFIER:13:5 = BOOLEAN\n"
              "  |   |- Void\n"
              "  |- Void\n"
              "  |- NT_BOOLEAN:13:16 = True\n"
              "  |-\\ NT_IDENTIFIER_LIST:2\n"
              "    |- NT_IDENTIFIER:2:10 = B\n"
              "    |- NT_IDENTIFIER:2:13 = C\n");

    // The expanded mark takes the position of the closing bracket.
    EXPECT_EQ(print(p.feature(4)),
              "NT_FEATURE:16\n"
              "  |-\\ NT_NEW_FEATURE_LIST:16\n"
              "  | |-\\ NT_FROZEN_FEATURE_NAME:16\n"
              "  | | |- NT_IDENTIFIER:16:9 = g\n"
              "  | |-\\ NT_FEATURE_NAME:16\n"
              "  |   |- NT_IDENTIFIER:16:12 = h\n"
              "  |- Void\n"
              "  |-\\ NT_TYPE:16\n"
              "  | |- E_EXPANDED:16:34 = E_EXPANDED\n"
              "  | |-\\ NT_CLASS_TYPE:16\n"
              "  |   |- NT_IDENTIFIER:16:24 = X\n"
              "  |   |-\\ NT_TYPE_LIST:16\n"
              "  |     |-\\ NT_TYPE:16\n"
              "  |       |- Void\n"
              "  |       |-\\ NT_CLASS_TYPE:16\n"
              "  |         |- NT_IDENTIFIER:16:27 = INTEGER\n"
              "  |         |- Void\n"
              "  |- Void\n"
              "  |- Void\n"
              "  |- Void\n");
}

TEST(FeatureActions, ClauseSharesOneClientListAndOneCommentString) {
    parsed p = parse_ok(clause_text);
    // The three features of the first clause point at one client-list node rather than at copies.
    N* clients = p.feature(1)->get_child(6);
    EXPECT_EQ(p.feature(2)->get_child(6), clients);
    EXPECT_EQ(p.feature(3)->get_child(6), clients);

    // The clause comment joins the text after the feature keyword and the line before the first
    // feature, separated by a newline. All three features share that one string object.
    EXPECT_EQ(comment_of(p.feature(1)), "Access\nsecond");
    EXPECT_EQ(p.feature(2)->comment(), p.feature(1)->comment());
    EXPECT_EQ(p.feature(3)->comment(), p.feature(1)->comment());
    EXPECT_EQ(comment_of(p.feature(4)), "Second");

    // One type node for the group x, y.
    N* args = p.feature(2)->get_child(2);
    // A group such as x, y shares a single type node, while z in the next group gets its own.
    EXPECT_EQ(args->get_child(1)->get_child(2), args->get_child(2)->get_child(2));
    EXPECT_NE(args->get_child(2)->get_child(2), args->get_child(3)->get_child(2));
}

TEST(FeatureActions, DeclarationCommentsGoToTypeOrRoutine) {
    parsed p = parse_ok(clause_text);
    // Attribute: the line under it and the one above the next declaration.
    EXPECT_EQ(comment_of(p.feature(1)->get_child(3)), "Number\nabove f");
    // Routine: the header lines; its type and the lines after it get nothing.
    EXPECT_EQ(comment_of(p.feature(2)->get_child(5)), "Header one\nHeader two");
    EXPECT_EQ(comment_of(p.feature(2)->get_child(3)), "<void>");
    // Constant: what follows it, up to the next keyword feature.
    EXPECT_EQ(comment_of(p.feature(3)->get_child(3)), "trailing");
    EXPECT_EQ(comment_of(p.feature(4)->get_child(3)), "<void>");
}

TEST(FeatureActions, CommentsAroundConstantsArgumentsAndRoutineBodies) {
    parsed p = parse_ok(
        "class A\n"
        "feature\n"
        "\tc: INTEGER -- before is\n"
        "\tis\n"
        "\t\t-- header dropped\n"
        "\t\t5\n"
        "\t-- after constant\n"
        "\tr (a: INTEGER -- in args\n"
        "\t\t): INTEGER is\n"
        "\t\t-- Routine\n"
        "\t\t--\n"
        "\t\t-- end\n"
        "\t\tdo\n"
        "\t\t\t-- inside\n"
        "\t\tend\n"
        "\t-- between\n"
        "\ts: INTEGER\n"
        "end\n");
    EXPECT_EQ(comment_of(p.feature(1)), "<void>");
    // Both the comment before "is" and the one after the value go to the type. The comment between
    // "is" and the value is dropped, and the value keeps its own position.
    EXPECT_EQ(comment_of(p.feature(1)->get_child(3)), "before is\nafter constant");
    EXPECT_EQ(print(p.feature(1)->get_child(5)), "NT_INTEGER:6:3 = 5\n");
    // An empty comment line inside the header stays as an empty line in the joined text.
    EXPECT_EQ(comment_of(p.feature(2)->get_child(5)), "Routine\n\nend");
    EXPECT_EQ(comment_of(p.feature(2)->get_child(3)), "<void>");
    // The comment after the routine ("between") does not reach the next attribute's type. The
    // argument comment does not reach the routine either.
    EXPECT_EQ(comment_of(p.feature(3)->get_child(3)), "<void>");
}

TEST(FeatureActions, EmptyClausesLeaveOnlyTheirLine) {
    struct row {
        const char* text;
        const char* list;  // out of the feature list
        int features;
    };
    // Each row gives the expected list text and the feature count. An empty clause adds no
    // feature, and its comment ("lost") does not pass to a later clause's features. Trailing
    // semicolons and "a, b" as one feature give 3 in the last row.
    const row rows[] = {
        {"class A\nfeature\nend\n", "NT_FEATURE_LIST:3", 0},
        {"class A\nfeature -- lost\nfeature\n\tx: T\nend\n", "NT_FEATURE_LIST:3", 1},
        {"class A\nfeature\n\ta, b: T;\n\tc: T\nfeature {}\nfeature {X}\n\td: T;\nend\n", "NT_FEATURE_LIST:5", 3},
    };
    for (const row& r : rows) {
        parsed p = parse_ok(r.text);
        EXPECT_EQ(p.slot(9)->out(), r.list) << r.text;
        EXPECT_EQ(p.slot(9)->num_children(), r.features) << r.text;
        if (r.features > 0) {
            EXPECT_EQ(comment_of(p.feature(r.features)), "<void>") << r.text;
        }
    }
    // A class with no feature clause leaves slot 9 null.
    EXPECT_EQ(parse_ok("class A end").slot(9), nullptr);
}

TEST(FeatureActions, FeatureWithoutTypeThatIsNoRoutineIsReported) {
    struct row {
        const char* text;
        const char* message;
        int line, column;
    };
    // The error is reported at the token read when the missing type is noticed, and the message
    // names it: y, end, or the 5 at column 7.
    const row rows[] = {
        {"class A\nfeature\n\tx\n\ty: INTEGER\nend\n",
         "Feature must have type if not a routine feature (last token: E_IDENTIFIER)", 4, 2},
        {"class A\nfeature\n\tx\nend\n", "Feature must have type if not a routine feature (last token: E_END)", 4, 1},
        {"class A\nfeature\n\tx is 5\nend\n", "Feature must have type if not a routine feature (last token: E_INTEGER)", 3,
         7},
    };
    for (const row& r : rows) {
        parsed p = parse(r.text);
        EXPECT_TRUE(p.parser->has_parse_error()) << r.text;
        ASSERT_EQ(p.errors.size(), 1u) << r.text;
        EXPECT_EQ(p.errors[0].message(), r.message);
        EXPECT_EQ(p.errors[0].line(), r.line) << r.text;
        EXPECT_EQ(p.errors[0].col(), r.column) << r.text;
        // The feature is still built.
        ASSERT_NE(p.root(), nullptr);
        N* x = p.feature(1);
        // After the error the feature is still built with all six slots, its type slot null.
        EXPECT_EQ(x->num_children(), 6);
        EXPECT_EQ(x->get_child(3), nullptr);
    }
    // A routine needs no type.
    parsed ok = parse_ok("class A\nfeature\n\tx is do end\nend\n");
    EXPECT_EQ(ok.feature(1)->get_child(5)->out(), "NT_ROUTINE:3");
}

// ---------------------------------------------------------------- names

TEST(FeatureActions, OperatorAndAliasNames) {
    struct row {
        const char* declaration;  // on line 3
        const char* names;        // print of the feature's name list
    };
    const row rows[] = {
        {"\tinfix \"+\" (other: A): A is do end",
         "NT_NEW_FEATURE_LIST:3\n"
         "  |-\\ NT_FEATURE_NAME:3\n"
         "    |-\\ NT_INFIX:3\n"
         "      |- E_STRPLUS:3:8 = E_STRPLUS\n"},
        {"\tprefix \"not\": A is do end",
         "NT_NEW_FEATURE_LIST:3\n"
         "  |-\\ NT_FEATURE_NAME:3\n"
         "    |-\\ NT_PREFIX:3\n"
         "      |- E_STRNOT:3:9 = E_STRNOT\n"},
        {"\titem alias \"[]\" convert (i: INTEGER): A is do end",
         "NT_NEW_FEATURE_LIST:3\n"
         "  |-\\ NT_FEATURE_NAME:3\n"
         "    |-\\ NT_ALIAS:3 = convert\n"
         "      |- NT_IDENTIFIER:3:2 = item\n"
         "      |- E_STRBRACKETS:3:13 = E_STRBRACKETS\n"},
        {"\tfrozen plus alias \"+\", infix \"|ab|\", prefix \"#\": A is deferred end",
         "NT_NEW_FEATURE_LIST:3\n"
         "  |-\\ NT_FROZEN_FEATURE_NAME:3\n"
         "  | |-\\ NT_ALIAS:3\n"
         "  |   |- NT_IDENTIFIER:3:9 = plus\n"
         "  |   |- E_STRPLUS:3:20 = E_STRPLUS\n"
         "  |-\\ NT_FEATURE_NAME:3\n"
         "  | |-\\ NT_INFIX:3\n"
         "  |   |- E_STRFREEOP:3:31 = |ab|\n"
         "  |-\\ NT_FEATURE_NAME:3\n"
         "    |-\\ NT_PREFIX:3\n"
         "      |- E_STRFREEOP:3:46 = #\n"},
        // The line is the operator string's, not the keyword's.
        {"\tinfix\n\t\"and then\" (b: BOOLEAN): BOOLEAN is do end",
         "NT_NEW_FEATURE_LIST:4\n"
         "  |-\\ NT_FEATURE_NAME:4\n"
         "    |-\\ NT_INFIX:4\n"
         "      |- E_STRANDTHEN:4:2 = E_STRANDTHEN\n"},
        {"\tfrozen\n\tf,\n\tnot_alias alias \"not\", x alias \"-\" : A is do end",
         "NT_NEW_FEATURE_LIST:4\n"
         "  |-\\ NT_FROZEN_FEATURE_NAME:4\n"
         "  | |- NT_IDENTIFIER:4:2 = f\n"
         "  |-\\ NT_FEATURE_NAME:5\n"
         "  | |-\\ NT_ALIAS:5\n"
         "  |   |- NT_IDENTIFIER:5:2 = not_alias\n"
         "  |   |- E_STRNOT:5:18 = E_STRNOT\n"
         "  |-\\ NT_FEATURE_NAME:5\n"
         "    |-\\ NT_ALIAS:5\n"
         "      |- NT_IDENTIFIER:5:25 = x\n"
         "      |- E_STRMINUS:5:33 = E_STRMINUS\n"},
    };
    for (const row& r : rows) {
        // Each declaration becomes the third line of a one-clause class.
        std::string text = std::string("class A\nfeature\n") + r.declaration + "\nend\n";
        parsed p = parse_ok(text);
        EXPECT_EQ(print(p.feature(1)->get_child(1)), r.names) << text;
        // A feature node takes the line of its name list, which in the multi-line rows is the line
        // of the first name, not the keyword.
        EXPECT_EQ(p.feature(1)->line(), p.feature(1)->get_child(1)->line());
    }
}

TEST(FeatureActions, AssignerIsTheFeatureNameNode) {
    parsed p = parse_ok("class A\nfeature\n\titem: INTEGER assign frozen set_item\nend\n");
    // The assigner slot holds a feature-name node and keeps the frozen mark.
    EXPECT_EQ(print(p.feature(1)->get_child(4)),
              "NT_FROZEN_FEATURE_NAME:3\n"
              "  |- NT_IDENTIFIER:3:30 = set_item\n");
}

// ---------------------------------------------------------------- types

TEST(FeatureActions, TypeForms) {
    struct row {
        const char* type;  // after "\tx: " on line 3, "end" follows on the next line
        const char* tree;
    };
    // A leading comma is dropped and empty brackets leave no type list. The like and BIT marks
    // take the position of the token after them, as the separate and expanded marks do.
    const row rows[] = {
        {"A [B, C]",
         "NT_TYPE:3\n"
         "  |- Void\n"
         "  |-\\ NT_CLASS_TYPE:3\n"
         "    |- NT_IDENTIFIER:3:5 = A\n"
         "    |-\\ NT_TYPE_LIST:3\n"
         "      |-\\ NT_TYPE:3\n"
         "      | |- Void\n"
         "      | |-\\ NT_CLASS_TYPE:3\n"
         "      |   |- NT_IDENTIFIER:3:8 = B\n"
         "      |   |- Void\n"
         "      |-\\ NT_TYPE:3\n"
         "        |- Void\n"
         "        |-\\ NT_CLASS_TYPE:3\n"
         "          |- NT_IDENTIFIER:3:11 = C\n"
         "          |- Void\n"},
        {"A [, B]",
         "NT_TYPE:3\n"
         "  |- Void\n"
         "  |-\\ NT_CLASS_TYPE:3\n"
         "    |- NT_IDENTIFIER:3:5 = A\n"
         "    |-\\ NT_TYPE_LIST:3\n"
         "      |-\\ NT_TYPE:3\n"
         "        |- Void\n"
         "        |-\\ NT_CLASS_TYPE:3\n"
         "          |- NT_IDENTIFIER:3:10 = B\n"
         "          |- Void\n"},
        {"A []",
         "NT_TYPE:3\n"
         "  |- Void\n"
         "  |-\\ NT_CLASS_TYPE:3\n"
         "    |- NT_IDENTIFIER:3:5 = A\n"
         "    |- Void\n"},
        {"like Current",
         "NT_TYPE:3\n"
         "  |- E_LIKE:3:10 = E_LIKE\n"
         "  |- E_CURRENT:3:10 = E_CURRENT\n"},
        {"like y",
         "NT_TYPE:3\n"
         "  |- E_LIKE:3:10 = E_LIKE\n"
         "  |- NT_IDENTIFIER:3:10 = y\n"},
        {"BIT 32",
         "NT_TYPE:3\n"
         "  |- E_BITTYPE:3:9 = E_BITTYPE\n"
         "  |- NT_INTEGER:3:9 = 32\n"},
        {"BIT n",
         "NT_TYPE:3\n"
         "  |- E_BITTYPE:3:9 = E_BITTYPE\n"
         "  |- NT_IDENTIFIER:3:9 = n\n"},
        // Without generics the mark takes the position of the next token.
        {"separate A",
         "NT_TYPE:3\n"
         "  |- E_SEPARATE:4:1 = E_SEPARATE\n"
         "  |-\\ NT_CLASS_TYPE:3\n"
         "    |- NT_IDENTIFIER:3:14 = A\n"
         "    |- Void\n"},
        {"expanded A [B]",
         "NT_TYPE:3\n"
         "  |- E_EXPANDED:3:18 = E_EXPANDED\n"
         "  |-\\ NT_CLASS_TYPE:3\n"
         "    |- NT_IDENTIFIER:3:14 = A\n"
         "    |-\\ NT_TYPE_LIST:3\n"
         "      |-\\ NT_TYPE:3\n"
         "        |- Void\n"
         "        |-\\ NT_CLASS_TYPE:3\n"
         "          |- NT_IDENTIFIER:3:17 = B\n"
         "          |- Void\n"},
        {"expanded\n\t\tA",
         "NT_TYPE:4\n"
         "  |- E_EXPANDED:5:1 = E_EXPANDED\n"
         "  |-\\ NT_CLASS_TYPE:4\n"
         "    |- NT_IDENTIFIER:4:3 = A\n"
         "    |- Void\n"},
    };
    for (const row& r : rows) {
        std::string text = std::string("class A\nfeature\n\tx: ") + r.type + "\nend\n";
        parsed p = parse_ok(text);
        EXPECT_EQ(print(p.feature(1)->get_child(3)), r.tree) << text;
    }
}

// ---------------------------------------------------------------- arguments and constants

TEST(FeatureActions, ArgumentGroupsMergeIntoOneFlatList) {
    // All three spellings below must give the same flat list: groups joined by semicolons, by
    // nothing, or with a trailing semicolon.
    const char* const expected =
        "NT_ENTITY_DECLARATION_LIST:3\n"
        "  |-\\ NT_ENTITY_DECLARATION:3\n"
        "  | |- NT_IDENTIFIER:3:5 = a\n"
        "  | |-\\ NT_TYPE:3\n"
        "  |   |- Void\n"
        "  |   |-\\ NT_CLASS_TYPE:3\n"
        "  |     |- NT_IDENTIFIER:3:11 = T\n"
        "  |     |- Void\n"
        "  |-\\ NT_ENTITY_DECLARATION:3\n"
        "  | |- NT_IDENTIFIER:3:8 = b\n"
        "  | |-\\ NT_TYPE:3\n"
        "  |   |- Void\n"
        "  |   |-\\ NT_CLASS_TYPE:3\n"
        "  |     |- NT_IDENTIFIER:3:11 = T\n"
        "  |     |- Void\n"
        "  |-\\ NT_ENTITY_DECLARATION:3\n"
        "    |- NT_IDENTIFIER:3:14 = c\n"
        "    |-\\ NT_TYPE:3\n"
        "      |- Void\n"
        "      |-\\ NT_CLASS_TYPE:3\n"
        "        |- NT_IDENTIFIER:3:17 = U\n"
        "        |- Void\n";
    for (const char* args : {"(a, b: T; c: U)", "(a, b: T  c: U)", "(a, b: T ;c: U;)"}) {
        std::string text = std::string("class A\nfeature\n\tf ") + args + " is do end\nend\n";
        parsed p = parse_ok(text);
        EXPECT_EQ(print(p.feature(1)->get_child(2)), expected) << text;
    }
    // Empty parentheses leave the argument slot null.
    EXPECT_EQ(parse_ok("class A\nfeature\n\tf () is do end\nend\n").feature(1)->get_child(2), nullptr);
    // A later group on a later line leaves the list at the first group's type.
    EXPECT_EQ(parse_ok("class A\nfeature\n\tf (a: T;\n\t\tb: U) is do end\nend\n").feature(1)->get_child(2)->out(),
              "NT_ENTITY_DECLARATION_LIST:3");
}

TEST(FeatureActions, ConstantValues) {
    struct row {
        const char* declaration;  // on line 3
        const char* value;
    };
    // A minus sign stays in the integer's text. A manifest type in braces becomes a child of the
    // value node, which keeps the position of the number.
    const row rows[] = {
        {"\tx: INTEGER is -5", "NT_INTEGER:3:17 = -5\n"},
        {"\tx: BOOLEAN is False", "NT_BOOLEAN:3:16 = False\n"},
        {"\tx: INTEGER is unique", "E_UNIQUE:3:16 = E_UNIQUE\n"},
        {"\tx: INTEGER_8 is {INTEGER_8} 127",
         "NT_INTEGER:3:30 = 127\n"
         "  |-\\ NT_TYPE:3\n"
         "    |- Void\n"
         "    |-\\ NT_CLASS_TYPE:3\n"
         "      |- NT_IDENTIFIER:3:19 = INTEGER_8\n"
         "      |- Void\n"},
    };
    for (const row& r : rows) {
        std::string text = std::string("class A\nfeature\n") + r.declaration + "\nend\n";
        parsed p = parse_ok(text);
        EXPECT_EQ(print(p.feature(1)->get_child(5)), r.value) << text;
    }
}

// ---------------------------------------------------------------- routines

TEST(FeatureActions, RoutineBodies) {
    parsed p = parse_ok(
        "class A\n"                                    // 1
        "feature\n"                                    // 2
        "\te is external \"C\" alias \"foo\" end\n"    // 3
        "\ts: STRING is \"+\"\n"                       // 4
        "\to is\n"                                     // 5
        "\t\tobsolete \"gone\"\n"                      // 6
        "\t\tlocal\n"                                  // 7
        "\t\t\ta, b:\n"                                // 8
        "\t\t\t\tT\n"                                  // 9
        "\t\tonce\n"                                   // 10
        "\t\tend\n"                                    // 11
        "\td is deferred end\n"                        // 12
        "end\n");
    // An external routine keeps its language string and alias string under NT_EXTERNAL in the
    // routine's fourth slot.
    EXPECT_EQ(print(p.feature(1)->get_child(5)),
              "NT_ROUTINE:3\n"
              "  |- Void\n"
              "  |- Void\n"
              "  |- Void\n"
              "  |-\\ NT_EXTERNAL:3\n"
              "  | |- E_STRING:3:16 = C\n"
              "  | |- E_STRING:3:26 = foo\n"
              "  |- Void\n"
              "  |- Void\n"
              "  |- Void\n");
    // The alias string left the operator flag set; the next string is plain.
    EXPECT_EQ(print(p.feature(2)->get_child(5)), "E_STRING:4:15 = +\n");
    // Local declarations take the line of their type (9) while their names keep their own (8). The
    // obsolete string fills the first slot and the once block the fourth.
    EXPECT_EQ(print(p.feature(3)->get_child(5)),
              "NT_ROUTINE:11\n"
              "  |- E_STRING:6:12 = gone\n"
              "  |- Void\n"
              "  |-\\ NT_ENTITY_DECLARATION_LIST:9\n"
              "  | |-\\ NT_ENTITY_DECLARATION:9\n"
              "  | | |- NT_IDENTIFIER:8:4 = a\n"
              "  | | |-\\ NT_TYPE:9\n"
              "  | |   |- Void\n"
              "  | |   |-\\ NT_CLASS_TYPE:9\n"
              "  | |     |- NT_IDENTIFIER:9:5 = T\n"
              "  | |     |- Void\n"
              "  | |-\\ NT_ENTITY_DECLARATION:9\n"
              "  |   |- NT_IDENTIFIER:8:7 = b\n"
              "  |   |-\\ NT_TYPE:9\n"
              "  |     |- Void\n"
              "  |     |-\\ NT_CLASS_TYPE:9\n"
              "  |       |- NT_IDENTIFIER:9:5 = T\n"
              "  |       |- Void\n"
              "  |-\\ NT_ONCE_BLOCK:11\n"
              "  | |- Void\n"
              "  |- Void\n"
              "  |- Void\n"
              "  |- Void\n");
    // A deferred routine has all seven slots empty.
    EXPECT_EQ(print(p.feature(4)->get_child(5)),
              "NT_ROUTINE:12\n"
              "  |- Void\n  |- Void\n  |- Void\n  |- Void\n  |- Void\n  |- Void\n  |- Void\n");
}

// ---------------------------------------------------------------- class header parts

TEST(FeatureActions, InheritanceWithAdaptation) {
    parsed p = parse_ok(
        "class A\n"                                       // 1
        "inherit\n"                                       // 2
        "\tB\n"                                           // 3
        "\t\trename f as g, infix \"+\" as plus\n"        // 4
        "\t\texport {C, D} h, k; {NONE} all\n"            // 5
        "\t\tundefine u\n"                                // 6
        "\t\tredefine r\n"                                // 7
        "\t\tselect s\n"                                  // 8
        "\t\tend;\n"                                      // 9
        "\tE [G]\n"                                       // 10
        "end\n");
    // Rename pairs are flattened into old and new names in turn. Each export item holds its client
    // list and its feature names, with "all" giving a Void feature list. Undefine, redefine and
    // select carry the clause name as the node's value.
    EXPECT_EQ(print(p.slot(6)),
              "NT_PARENTS_LIST:3\n"
              "  |-\\ NT_PARENT:3\n"
              "  | |-\\ NT_CLASS_TYPE:3\n"
              "  | | |- NT_IDENTIFIER:3:2 = B\n"
              "  | | |- Void\n"
              "  | |-\\ NT_ADAPTATION_LIST:5\n"
              "  |   |-\\ NT_RENAME_LIST:4\n"
              "  |   | |- NT_IDENTIFIER:4:10 = f\n"
              "  |   | |- NT_IDENTIFIER:4:15 = g\n"
              "  |   | |-\\ NT_INFIX:4\n"
              "  |   | | |- E_STRPLUS:4:24 = E_STRPLUS\n"
              "  |   | |- NT_IDENTIFIER:4:31 = plus\n"
              "  |   |-\\ NT_NEW_EXPORT_LIST:5\n"
              "  |   | |-\\ NT_NEW_EXPORT_ITEM:5\n"
              "  |   | | |-\\ NT_IDENTIFIER_LIST:5\n"
              "  |   | | | |- NT_IDENTIFIER:5:11 = C\n"
              "  |   | | | |- NT_IDENTIFIER:5:14 = D\n"
              "  |   | | |-\\ NT_FEATURE_NAME_LIST:5\n"
              "  |   | |   |- NT_IDENTIFIER:5:17 = h\n"
              "  |   | |   |- NT_IDENTIFIER:5:20 = k\n"
              "  |   | |-\\ NT_NEW_EXPORT_ITEM:5\n"
              "  |   |   |-\\ NT_IDENTIFIER_LIST:5\n"
              "  |   |   | |- NT_IDENTIFIER:5:24 = NONE\n"
              "  |   |   |- Void\n"
              "  |   |-\\ NT_FEATURE_NAME_LIST:6 = undefine\n"
              "  |   | |- NT_IDENTIFIER:6:12 = u\n"
              "  |   |-\\ NT_FEATURE_NAME_LIST:7 = redefine\n"
              "  |   | |- NT_IDENTIFIER:7:12 = r\n"
              "  |   |-\\ NT_FEATURE_NAME_LIST:8 = select\n"
              "  |     |- NT_IDENTIFIER:8:10 = s\n"
              "  |-\\ NT_PARENT:10\n"
              "    |-\\ NT_CLASS_TYPE:10\n"
              "    | |- NT_IDENTIFIER:10:2 = E\n"
              "    | |-\\ NT_TYPE_LIST:10\n"
              "    |   |-\\ NT_TYPE:10\n"
              "    |     |- Void\n"
              "    |     |-\\ NT_CLASS_TYPE:10\n"
              "    |       |- NT_IDENTIFIER:10:5 = G\n"
              "    |       |- Void\n"
              "    |- Void\n");

    // Clauses without content keep their Void slots.
    parsed empty = parse_ok("class A inherit\n\tB\n\t\trename\n\t\tredefine\n\t\texport\n\t\tend\nend\n");
    // Only the clauses actually written get slots, in the order written, and a clause without
    // content fills its slot with Void.
    EXPECT_EQ(print(empty.slot(6)),
              "NT_PARENTS_LIST:2\n"
              "  |-\\ NT_PARENT:2\n"
              "    |-\\ NT_CLASS_TYPE:2\n"
              "    | |- NT_IDENTIFIER:2:2 = B\n"
              "    | |- Void\n"
              "    |-\\ NT_ADAPTATION_LIST:4\n"
              "      |- Void\n"
              "      |- Void\n"
              "      |- Void\n");
    // "inherit" with no parents leaves slot 6 null.
    EXPECT_EQ(parse_ok("class A inherit end").slot(6), nullptr);
}

TEST(FeatureActions, ClassNodeTakesTheLineOfItsName) {
    struct row {
        const char* text;
        const char* root;   // out of the root
        const char* first;  // out of the first class node
        const char* mark;   // print of its slot 2
    };
    // The class and the root take the line of the first class name, even when indexing and marks
    // come earlier. A frozen mark becomes the class's value, and the header mark sits in slot 2.
    const row rows[] = {
        {"class A end\n", "NT_CLASS_DECLARATION_LIST:1", "NT_CLASS:1", "Void\n"},
        {"indexing\n\ta\nfrozen\n  deferred\nclass\n\tA\nend\n", "NT_CLASS_DECLARATION_LIST:6",
         "NT_CLASS:6 = frozen", "E_DEFERRED:4:3 = E_DEFERRED\n"},
        {"expanded class A end -- dropped\n-- dropped\nseparate\nclass B end\n", "NT_CLASS_DECLARATION_LIST:1",
         "NT_CLASS:1", "E_EXPANDED:1:1 = E_EXPANDED\n"},
    };
    for (const row& r : rows) {
        parsed p = parse_ok(r.text);
        EXPECT_EQ(p.root()->out(), r.root) << r.text;
        EXPECT_EQ(p.cls()->out(), r.first) << r.text;
        EXPECT_EQ(p.cls()->num_children(), 11) << r.text;
        EXPECT_EQ(print(p.slot(2)), r.mark) << r.text;
    }
    // The third row has a second class. Its separate mark keeps its own position, and the comments
    // after the first class's end are dropped.
    parsed two = parse_ok(rows[2].text);
    ASSERT_EQ(two.root()->num_children(), 2);
    EXPECT_EQ(two.root()->get_child(2)->out(), "NT_CLASS:4");
    EXPECT_EQ(two.root()->get_child(2)->get_child(2)->out(), "E_SEPARATE:3:1 = E_SEPARATE");
}

TEST(FeatureActions, FormalGenericsAndObsoleteClause) {
    struct row {
        const char* text;
        int slot;
        const char* tree;
    };
    // A constraint's create list becomes an identifier list. A leading comma is dropped, and an
    // empty create list or empty brackets give Void. The obsolete string goes to slot 5.
    const row rows[] = {
        {"class A [G -> X create make, init end, H]\nend\n", 4,
         "NT_FORMAL_GENERIC_LIST:1\n"
         "  |-\\ NT_FORMAL_GENERIC:1\n"
         "  | |- NT_IDENTIFIER:1:10 = G\n"
         "  | |-\\ NT_CLASS_TYPE:1\n"
         "  | | |- NT_IDENTIFIER:1:15 = X\n"
         "  | | |- Void\n"
         "  | |-\\ NT_IDENTIFIER_LIST:1\n"
         "  |   |- NT_IDENTIFIER:1:24 = make\n"
         "  |   |- NT_IDENTIFIER:1:30 = init\n"
         "  |-\\ NT_FORMAL_GENERIC:1\n"
         "    |- NT_IDENTIFIER:1:40 = H\n"
         "    |- Void\n"
         "    |- Void\n"},
        {"class A [\n\t, G -> X create end]\nend\n", 4,
         "NT_FORMAL_GENERIC_LIST:2\n"
         "  |-\\ NT_FORMAL_GENERIC:2\n"
         "    |- NT_IDENTIFIER:2:4 = G\n"
         "    |-\\ NT_CLASS_TYPE:2\n"
         "    | |- NT_IDENTIFIER:2:9 = X\n"
         "    | |- Void\n"
         "    |- Void\n"},
        {"class A [] end\n", 4, "Void\n"},
        {"class A obsolete \"old\" end\n", 5, "E_STRING:1:18 = old\n"},
    };
    for (const row& r : rows) {
        parsed p = parse_ok(r.text);
        EXPECT_EQ(print(p.slot(r.slot)), r.tree) << r.text;
    }
}

TEST(FeatureActions, CreationClausesAndConverters) {
    parsed p = parse_ok(
        "class A\n"                          // 1
        "create\n"                           // 2
        "\tmake\n"                           // 3
        "create {NONE}\n"                    // 4
        "\t, make_from, other\n"             // 5
        "creation {}\n"                      // 6
        "convert\n"                          // 7
        "\tto_b ({B}), as_c: {C, D}\n"       // 8
        "end\n");
    // Each creator node carries the line of the token after it (4, 6, 7), and the list takes the
    // first creator's line. "creation {}" leaves both its client and name slots Void.
    EXPECT_EQ(print(p.slot(7)),
              "NT_CREATOR_LIST:4\n"
              "  |-\\ NT_CREATOR:4\n"
              "  | |- Void\n"
              "  | |-\\ NT_IDENTIFIER_LIST:3\n"
              "  |   |- NT_IDENTIFIER:3:2 = make\n"
              "  |-\\ NT_CREATOR:6\n"
              "  | |-\\ NT_IDENTIFIER_LIST:4\n"
              "  | | |- NT_IDENTIFIER:4:9 = NONE\n"
              "  | |-\\ NT_IDENTIFIER_LIST:5\n"
              "  |   |- NT_IDENTIFIER:5:4 = make_from\n"
              "  |   |- NT_IDENTIFIER:5:15 = other\n"
              "  |-\\ NT_CREATOR:7\n"
              "    |- Void\n"
              "    |- Void\n");
    // The procedure form "to_b ({B})" and the query form "as_c: {C, D}" give different node kinds
    // with the same two slots.
    EXPECT_EQ(print(p.slot(8)),
              "NT_CONVERTER_LIST:8\n"
              "  |-\\ NT_CONVERSION_PROC:8\n"
              "  | |- NT_IDENTIFIER:8:2 = to_b\n"
              "  | |-\\ NT_TYPE_LIST:8\n"
              "  |   |-\\ NT_TYPE:8\n"
              "  |     |- Void\n"
              "  |     |-\\ NT_CLASS_TYPE:8\n"
              "  |       |- NT_IDENTIFIER:8:9 = B\n"
              "  |       |- Void\n"
              "  |-\\ NT_CONVERSION_QUERY:8\n"
              "    |- NT_IDENTIFIER:8:14 = as_c\n"
              "    |-\\ NT_TYPE_LIST:8\n"
              "      |-\\ NT_TYPE:8\n"
              "      | |- Void\n"
              "      | |-\\ NT_CLASS_TYPE:8\n"
              "      |   |- NT_IDENTIFIER:8:21 = C\n"
              "      |   |- Void\n"
              "      |-\\ NT_TYPE:8\n"
              "        |- Void\n"
              "        |-\\ NT_CLASS_TYPE:8\n"
              "          |- NT_IDENTIFIER:8:24 = D\n"
              "          |- Void\n");
}

TEST(FeatureActions, IndexingBeforeHeaderAndAfterInvariant) {
    parsed p = parse_ok(
        "indexing\n"                                   // 1
        "\tdescription: \"A class\", 5; -- dropped\n"  // 2
        "\tkeywords;;\n"                               // 3
        "class A\n"                                    // 4
        "invariant\n"                                  // 5
        "indexing\n"                                   // 6
        "\t{INTEGER} 3\n"                              // 7
        "end\n");
    // A clause without a tag keeps a Void tag slot, an extra semicolon is accepted, and the
    // trailing comment is dropped. Indexing after the invariant goes to slot 11, where a braced
    // type again becomes a child of the value.
    EXPECT_EQ(print(p.slot(1)),
              "NT_INDEX_LIST:2\n"
              "  |-\\ NT_INDEX_CLAUSE:2\n"
              "  | |- NT_IDENTIFIER:2:2 = description\n"
              "  | |-\\ NT_INDEX_TERM_LIST:2\n"
              "  |   |- E_STRING:2:15 = A class\n"
              "  |   |- NT_INTEGER:2:26 = 5\n"
              "  |-\\ NT_INDEX_CLAUSE:3\n"
              "    |- Void\n"
              "    |-\\ NT_INDEX_TERM_LIST:3\n"
              "      |- NT_IDENTIFIER:3:2 = keywords\n");
    EXPECT_EQ(print(p.slot(11)),
              "NT_INDEX_LIST:7\n"
              "  |-\\ NT_INDEX_CLAUSE:7\n"
              "    |- Void\n"
              "    |-\\ NT_INDEX_TERM_LIST:7\n"
              "      |-\\ NT_INTEGER:7:12 = 3\n"
              "        |-\\ NT_TYPE:7\n"
              "          |- Void\n"
              "          |-\\ NT_CLASS_TYPE:7\n"
              "            |- NT_IDENTIFIER:7:3 = INTEGER\n"
              "            |- Void\n");

    // The keywords indexing and invariant, and the class's end, stop the
    // comments that an attribute collects.
    for (const char* text : {
             "class A\nfeature\n\tx: INTEGER -- kept\nindexing -- dropped\n\ta\nend\n",
             "class A\nfeature\n\tx: INTEGER -- kept\ninvariant -- dropped\n\t-- dropped too\n\tt: a\nend\n",
             "class A\nfeature\n\tx: INTEGER -- kept\nend -- dropped\n-- dropped too\nclass B end\n",
         }) {
        parsed q = parse_ok(text);
        // Each text stops the attribute's comment at a different keyword: indexing, invariant, or
        // the class's end.
        EXPECT_EQ(comment_of(q.feature(1)->get_child(3)), "kept") << text;
    }
    // An indexing keyword with no clauses leaves slot 1 null.
    EXPECT_EQ(parse_ok("indexing class A end").slot(1), nullptr);
}

}  // namespace
