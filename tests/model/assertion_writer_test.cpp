// Tests of the assertion writer: clause texts, unrenderable shapes, deep expressions.
#include <gtest/gtest.h>

#include <string>

#include "model/assertion_info.h"
#include "model/assertion_writer.h"
#include "model/class_info.h"
#include "model/identifier_info.h"
#include "model_fixtures.h"
#include "support/contract.h"
#include "syntax/parse_arena.h"
#include "syntax/parse_node.h"

namespace {

using model_test::describe_one;

// The text of the one invariant clause of a class.
std::string invariant_text(const std::string& clause) {
    // describe_one parses a whole class text, so the clause is wrapped in a one-class source and
    // only that class's invariant list is read back.
    auto info = describe_one("class A invariant " + clause + " end");
    // A parse that yields no class, no invariant list, or a count other than one records a failure
    // and returns the empty string, so the caller's comparison also fails and names the row
    // instead of dereferencing a missing clause.
    if (!info || !info->invariants() || info->invariants()->size() != 1) {
        ADD_FAILURE() << "no single invariant clause in: " << clause;
        return "";
    }
    // out() renders the clause through the writer, tag first; for example "positive: count > 0"
    // comes back as "positive : count > 0".
    return info->invariants()->front()->out();
}

// Each row pairs a clause source with its exact expected text. The rows fix the writer's spacing:
// call arguments get spaces inside the parentheses, an empty argument list such as "f ()" prints
// as just "f", and a parenthesised call target prints as "(| e |)".
TEST(AssertionWriter, ClauseTexts) {
    struct row {
        const char* source;
        const char* text;
    };
    const row rows[] = {
        // tags, constants, entities
        {"positive: count > 0", "positive : count > 0"},
        {"Result = old count + 1", "result = old count + 1"},
        {"Current /= Void", "current /= Void"},
        {"s = \"abc\"", "s = \"abc\""},
        {"c = 'x'", "c = 'x'"},
        {"x = {INTEGER} 5", "x = {INTEGER} 5"},
        {"x = {STRING} \"abc\"", "x = \"abc\""},
        {"b = True", "b = True"},
        {"s = once \"abc\"", "s = once \"abc\""},
        // operators
        {"a // b = a \\\\ b", "a // b = a \\\\ b"},
        {"a implies b xor c", "a implies b xor c"},
        {"a or else b and then not c", "a or else b and then not c"},
        {"-a < +b", "-a < +b"},
        {"a ^ b >= c", "a ^ b >= c"},
        {"(a + b) * c", "(a + b) * c"},
        {"a @ b", "a @ b"},
        {"@ a", "@a"},
        // calls, arguments, brackets
        {"Result.count > 0", "Result.count > 0"},
        {"Current.f", "Current.f"},
        {"x.f (a, b) /= Void", "x.f( a, b ) /= Void"},
        {"f ()", "f"},
        {"x.f (a).g.h (b)", "x.f( a ).g.h( b )"},
        {"not is_empty and then items [1] = Current", "not is_empty and then items[ 1 ] = current"},
        {"Result [1, 2]", "result[ 1, 2 ]"},
        {"Current [i]", "current[ i ]"},
        {"x = (|a|) [1]", "x = (| a |)[ 1 ]"},
        {"x = once \"abc\" [1]", "x = once \"abc\"[ 1 ]"},
        {"(e).f", "(| e |).f"},
        {"(|e|).f", "(| e |).f"},
        {"{A}.f", "{A} f"},
        {"feature {A}.f", "feature {A} f"},
        {"<<a, b>>", "<<a, b>>"},
        {"[a, b]", "[a, b]"},
        {"strip (a, b)", "strip(a, b)"},
        // precursor
        {"Precursor", "precursor "},
        {"Precursor (a).f", "precursor ( a ).f"},
        {"Precursor {B} (a)", "precursor {B} ( a )"},
        {"Precursor {B}", "precursor {B} "},
        // agents, creation, addresses
        {"agent x.f (?, {INTEGER})", "agent x.f( ?, {INTEGER} )"},
        {"agent f (a, ?, {T}, b)", "agent f( a, ?, {T}, b )"},
        {"agent Current.f", "agent E_CURRENT.f"},
        {"agent {A}.f", "agent {A}.f"},
        {"agent (a).f", "agent (a).f"},
        {"create {LIST [STRING]}.make (10)", "create {LIST[ STRING ]} make( 10 )"},
        {"create {like Current}.make", "create {E_LIKEE_CURRENT} make"},
        {"$Current", "$current"},
        {"$Result", "$result"},
        {"$f", "$f"},
        {"$(a)", "$(a)"},
    };
    // Each row is parsed as its own class, and the source is streamed into the message so a
    // failing row can be told apart.
    for (const row& r : rows) EXPECT_EQ(invariant_text(r.source), r.text) << r.source;
}

// Shapes that the writer cannot render become the error text in place of
// the expression and nothing else; the rest of the clause still prints.
TEST(AssertionWriter, UnrenderableShapesPrintTheErrorText) {
    struct row {
        const char* source;
        const char* text;
    };
    // The error text replaces only the subexpression that cannot be rendered; a tag such as "t"
    // and the sibling operands still print around it.
    const row rows[] = {
        {"x = []", "x = <Error: Bad Expression>"},
        {"x = <<>>", "x = <Error: Bad Expression>"},
        {"x = create {A}", "x = <Error: Bad Expression>"},
        {"x = agent bit", "x = <Error: Bad Expression>"},
        {"x = $bit", "x = <Error: Bad Expression>"},
        {"t: a and [] = b", "t : a and <Error: Bad Expression> = b"},
        {"x [] = y", "<Error: Bad Expression> = y"},
        {"t: Result [] /= Void and items [1] = Current", "t : <Error: Bad Expression> /= Void and items[ 1 ] = current"},
    };
    for (const row& r : rows) EXPECT_EQ(invariant_text(r.source), r.text) << r.source;
}

// Renders one clause twice to show that output is stable and that rendering leaves the parse tree,
// the label and the line untouched.
TEST(AssertionWriter, RenderingTwiceChangesNothing) {
    auto info = describe_one("class A invariant ok: agent x.f (a, ?) = <<1, \"s\">> and old Result [2] end");
    ASSERT_TRUE(info && info->invariants());
    const SX_ASSERTION_INFO& clause = *info->invariants()->front();
    // The tree text is captured before any rendering, so a writer that edited nodes while printing
    // would make the later comparison differ.
    std::string tree_before = info->node()->printtree();
    std::string first = clause.out();
    EXPECT_EQ(clause.out(), first);
    EXPECT_EQ(info->node()->printtree(), tree_before);
    EXPECT_EQ(clause.label()->id_value(), "ok");
    EXPECT_EQ(clause.tree_node(), nullptr);
    EXPECT_EQ(clause.line(), 0);
}

// Hand-built expression trees, as the grammar lays them out.
class DeepExpressions : public ::testing::Test {
protected:
    SX_PARSE_NODE* node(int nt, std::initializer_list<SX_PARSE_NODE*> children, const char* marker = nullptr) {
        SX_PARSE_NODE* n = SX_PARSE_NODE::make(arena, nt, SX_NODE_ARRAY::make(arena, children), 1);
        if (marker) n->set_nodevalue(arena.new_string(marker));
        return n;
    }
    // A bare name is laid out as expression, then call, then call chain whose children are the
    // identifier and a null second entry.
    SX_PARSE_NODE* variable(const char* name) {
        SX_PARSE_NODE* id = SX_PARSE_NODE::leaf(arena, SX_NODE_TYPE::NT_IDENTIFIER, name, 1, 1);
        return node(SX_NODE_TYPE::NT_EXPRESSION,
                    {node(SX_NODE_TYPE::NT_CALL, {node(SX_NODE_TYPE::NT_CALL_CHAIN, {id, nullptr})})});
    }

    // The arena owns every node built by node and variable, so the trees live only as long as the
    // fixture.
    SX_PARSE_ARENA arena;
    SX_ASSERTION_WRITER writer;
    // Large enough that a writer making one nested call per level would have to go 100000 frames
    // deep.
    static constexpr int terms = 100000;
};

TEST_F(DeepExpressions, HundredThousandTermsRenderWithoutRecursion) {
    std::string expected = "a";
    // The expected text is one "a" followed by 99999 copies of " + a", so 100000 terms in all.
    for (int i = 1; i < terms; ++i) expected += " + a";

    SX_PARSE_NODE* left = variable("a");
    SX_PARSE_NODE* right = variable("a");
    // left grows as ((a + a) + a) and so on, leaning left; right grows as a + (a + (a + ...)),
    // leaning right. Both print without parentheses, because only "()" nodes add them.
    for (int i = 1; i < terms; ++i) {
        left = node(SX_NODE_TYPE::NT_EXPRESSION, {left, variable("a")}, "+");
        right = node(SX_NODE_TYPE::NT_EXPRESSION, {variable("a"), right}, "+");
    }
    EXPECT_EQ(writer.generate_expression(left), expected);
    EXPECT_EQ(writer.generate_expression(right), expected);

    SX_PARSE_NODE* nested = variable("a");
    // Each wrapping adds one "()" node, so the expected text is 100000 opening parentheses, "a",
    // and 100000 closing ones.
    for (int i = 0; i < terms; ++i) nested = node(SX_NODE_TYPE::NT_EXPRESSION, {nested}, "()");
    EXPECT_EQ(writer.generate_expression(nested), std::string(terms, '(') + "a" + std::string(terms, ')'));
}

TEST_F(DeepExpressions, UnknownMarkersAndShapes) {
    // An unknown marker, or a four-child expression with no marker, renders as the error text
    // instead of throwing.
    EXPECT_EQ(writer.generate_expression(node(SX_NODE_TYPE::NT_EXPRESSION, {variable("a")}, "??")),
              "<Error: Bad Expression>");
    EXPECT_EQ(writer.generate_expression(
                  node(SX_NODE_TYPE::NT_EXPRESSION, {variable("a"), variable("b"), variable("c"), variable("d")})),
              "<Error: Bad Expression>");
    // A null list renders as empty, while a null expression or a null operand under a "+" node
    // breaks a contract.
    EXPECT_EQ(writer.generate_expression_list(nullptr), "");
    EXPECT_THROW(writer.generate_expression(nullptr), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(writer.generate_expression(node(SX_NODE_TYPE::NT_EXPRESSION, {variable("a"), nullptr}, "+")),
                 SX_CONTRACT_VIOLATION);
}

}  // namespace
