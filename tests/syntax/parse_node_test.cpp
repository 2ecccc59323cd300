/*
 * Tests SX_PARSE_NODE, the syntax-tree node made in an SX_PARSE_ARENA. A leaf carries a type, an
 * optional text value, a line and a column. An inner node holds a 1-based SX_NODE_ARRAY of
 * children, and that array may be shared by several nodes and grow for all of them. Values and
 * comments are SX_TREE_TEXT objects held by pointer. Creation and child access throw
 * SX_CONTRACT_VIOLATION when their preconditions fail. out() prints the type name, the line, the
 * column when the node has one, and " = value" when a value is set, even an empty one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/contract.h"
#include "syntax/parse_node.h"
#include "syntax/tokens.h"

namespace {

using N = SX_PARSE_NODE;

class ParseNode : public ::testing::Test {
protected:
    SX_PARSE_ARENA arena;
    N* ident(const char* name, int line = 1, int column = 1) {
        return N::leaf(arena, N::NT_IDENTIFIER, name, line, column);
    }
};

// Children are numbered from 1, and a void slot still counts toward num_children. An inner node
// has column 0 and no value, so out() shows only the type and line.
TEST_F(ParseNode, InnerNodeKeepsItsArrayAndVoidSlots) {
    N* a = ident("a");
    N* b = ident("b");
    SX_NODE_ARRAY* array = SX_NODE_ARRAY::make(arena, {a, nullptr, b});
    N* node = N::make(arena, N::NT_CLASS, array, 3);
    EXPECT_EQ(node->children(), array);
    EXPECT_EQ(node->num_children(), 3);
    EXPECT_EQ(node->get_child(1), a);
    EXPECT_EQ(node->get_child(2), nullptr);
    EXPECT_EQ(node->column(), 0);
    EXPECT_EQ(node->nodevalue(), nullptr);
    EXPECT_FALSE(node->is_keyword());
    EXPECT_EQ(node->out(), "NT_CLASS:3");
}

// A leaf with no value and column 0 prints only its type and line. A code above the node types,
// such as 300, is printed by its token name.
TEST_F(ParseNode, TextForms) {
    EXPECT_EQ(ident("foo", 12, 7)->out(), "NT_IDENTIFIER:12:7 = foo");
    EXPECT_EQ(ident("x", 4, 1)->out(), "NT_IDENTIFIER:4:1 = x");
    EXPECT_EQ(N::leaf(arena, SX_EIFFEL_TOKENS::E_DEFERRED, "E_DEFERRED", 5, 3)->out(), "E_DEFERRED:5:3 = E_DEFERRED");
    EXPECT_EQ(N::leaf(arena, N::NT_IDENTIFIER, std::nullopt, 2, 0)->out(), "NT_IDENTIFIER:2");
    EXPECT_EQ(N::leaf(arena, SX_EIFFEL_TOKENS::E_STRING, "", 2, 5)->out(), "E_STRING:2:5 = ");
    EXPECT_EQ(N::leaf(arena, SX_EIFFEL_TOKENS::E_STRING, "a\nb", 2, 5)->out(), "E_STRING:2:5 = a\nb");
    EXPECT_EQ(N::leaf(arena, N::NT_BOOLEAN, N::boolean_text(true), 1, 2)->out(), "NT_BOOLEAN:1:2 = True");
    EXPECT_EQ(N::leaf(arena, 300, std::nullopt, 9, 0)->out(), "E_INHERIT:9");
    N* kw = N::keyword(arena, SX_EIFFEL_TOKENS::E_CLASS, "E_CLASS", 1, 1);
    EXPECT_TRUE(kw->is_keyword());
}

// The leaf keeps its own copy of the text, so changing the caller's string afterwards leaves the
// node's value as "abc".
TEST_F(ParseNode, LeafCopiesItsValue) {
    std::string text = "abc";
    N* leaf = N::leaf(arena, N::NT_IDENTIFIER, text, 1, 1);
    text[0] = 'x';
    EXPECT_EQ(*leaf->nodevalue(), "abc");
}

// A node made with no array gets one from its first addchild. The new array has lower index 1 and
// may hold a void child.
TEST_F(ParseNode, AddchildOfVoidMakesAnArrayFromOne) {
    N* node = N::make(arena, N::NT_NONE, nullptr, 1);
    EXPECT_EQ(node->num_children(), 0);
    node->addchild(nullptr);
    ASSERT_NE(node->children(), nullptr);
    EXPECT_EQ(node->children()->lower(), 1);
    EXPECT_EQ(node->num_children(), 1);
    EXPECT_EQ(node->get_child(1), nullptr);
}

// addchildren on a node that has no array adopts the other node's array itself, not a copy. Growth
// through either holder then shows in both: 1 + 1 + 1 + 1000 = 1003 slots.
TEST_F(ParseNode, AdoptedArrayIsSharedAndGrowsThroughEveryHolder) {
    N* owner = N::make(arena, N::NT_INST_LIST, SX_NODE_ARRAY::make(arena, {ident("a")}), 1);
    N* adopter = N::make(arena, N::NT_NONE, nullptr, 1);
    adopter->addchildren(owner);
    EXPECT_EQ(adopter->children(), owner->children());
    adopter->addchild(ident("b"));
    EXPECT_EQ(owner->num_children(), 2);
    owner->addchild(nullptr);
    EXPECT_EQ(adopter->num_children(), 3);
    // Growth far beyond the first capacity keeps the identity.
    for (int i = 0; i < 1000; ++i) owner->addchild(ident("c"));
    EXPECT_EQ(adopter->children(), owner->children());
    EXPECT_EQ(adopter->num_children(), 1003);
}

// When the receiver already has an array, addchildren copies the other node's slots after its own,
// void slots included: 1 + 2 = 3. The other node's array is left as it was. A void argument or a
// leaf adds nothing, and a bare node given a leaf still has no array.
TEST_F(ParseNode, AddchildrenAppendsSlotsInOrderAndLeavesOtherAlone) {
    N* a = ident("a");
    N* b = ident("b");
    N* receiver = N::make(arena, N::NT_NONE, SX_NODE_ARRAY::make(arena, {a}), 1);
    N* other = N::make(arena, N::NT_NONE, SX_NODE_ARRAY::make(arena, {nullptr, b}), 1);
    receiver->addchildren(other);
    ASSERT_EQ(receiver->num_children(), 3);
    EXPECT_EQ(receiver->get_child(1), a);
    EXPECT_EQ(receiver->get_child(2), nullptr);
    EXPECT_EQ(receiver->get_child(3), b);
    EXPECT_NE(receiver->children(), other->children());
    EXPECT_EQ(other->num_children(), 2);

    receiver->addchildren(nullptr);
    receiver->addchildren(ident("leaf"));
    EXPECT_EQ(receiver->num_children(), 3);
    N* bare = N::make(arena, N::NT_NONE, nullptr, 1);
    bare->addchildren(ident("leaf"));
    EXPECT_EQ(bare->children(), nullptr);
}

// A comment is shared by every node it is set on, so appending to it shows through other. Setting
// a null comment keeps the old one, whereas setting a null value clears the value.
TEST_F(ParseNode, ValuesAndCommentsAreSharedObjects) {
    N* node = N::make(arena, N::NT_NONE, nullptr, 1);
    N* other = N::make(arena, N::NT_NONE, nullptr, 1);
    SX_TREE_TEXT* comment = arena.new_string("first");
    node->set_comment(comment);
    other->set_comment(comment);
    comment->append("\nsecond");
    EXPECT_EQ(*other->comment(), "first\nsecond");
    node->set_comment(nullptr);
    EXPECT_EQ(node->comment(), comment);

    SX_TREE_TEXT* value = arena.new_string("+");
    node->set_nodevalue(value);
    EXPECT_EQ(node->nodevalue(), value);
    node->set_nodevalue(nullptr);
    EXPECT_EQ(node->nodevalue(), nullptr);
}

// Rejected inputs: a negative node type, a line of 0, a negative column, a child index outside
// 1..num_children, any child access on a leaf, and a null walk callback. The caught violation
// names its kind and routine.
TEST_F(ParseNode, ContractsOnCreationAndChildAccess) {
    EXPECT_THROW(N::make(arena, -1, nullptr, 1), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(N::make(arena, 1, nullptr, 0), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(N::leaf(arena, 1, "x", 1, -1), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(N::leaf(arena, -3, "x", 1, 1), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(N::keyword(arena, 1, "x", 0, 1), SX_CONTRACT_VIOLATION);
    N* leaf = ident("x");
    EXPECT_THROW(leaf->get_child(1), SX_CONTRACT_VIOLATION);
    N* node = N::make(arena, N::NT_NONE, SX_NODE_ARRAY::make(arena, {leaf}), 1);
    EXPECT_THROW(node->get_child(0), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(node->get_child(2), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(node->walk_parse_tree(nullptr), SX_CONTRACT_VIOLATION);
    try {
        N::make(arena, 1, nullptr, 0);
    } catch (const SX_CONTRACT_VIOLATION& e) {
        EXPECT_EQ(e.kind(), SX_CONTRACT_KIND::precondition);
        EXPECT_EQ(e.routine(), "SX_PARSE_NODE.make");
    }
}

// Nodes are visited level by level, root first, then a and b, then a's child c. The void slot is
// skipped. The callback's answer never stops the walk, whether it is true or false. A leaf walk
// makes exactly one call.
TEST_F(ParseNode, WalkIsBreadthFirstAndIgnoresTheAnswer) {
    N* c = ident("c");
    N* a = N::make(arena, N::NT_NONE, SX_NODE_ARRAY::make(arena, {c}), 1);
    a->set_nodevalue(arena.new_string("a"));
    N* b = ident("b");
    N* root = N::make(arena, N::NT_NONE, SX_NODE_ARRAY::make(arena, {a, nullptr, b}), 1);
    for (bool answer : {true, false}) {
        std::vector<N*> seen;
        root->walk_parse_tree([&](N* n) {
            seen.push_back(n);
            return answer;
        });
        EXPECT_EQ(seen, (std::vector<N*>{root, a, b, c}));
    }
    int calls = 0;
    c->walk_parse_tree([&](N*) { return ++calls > 0; });
    EXPECT_EQ(calls, 1);
}

// The walk follows each node's own array, so x, reached through both p and q, is visited twice.
TEST_F(ParseNode, SharedArrayIsWalkedOncePerPath) {
    N* x = ident("x");
    SX_NODE_ARRAY* shared = SX_NODE_ARRAY::make(arena, {x});
    N* p = N::make(arena, N::NT_NONE, shared, 1);
    N* q = N::make(arena, N::NT_NONE, shared, 1);
    N* root = N::make(arena, N::NT_NONE, SX_NODE_ARRAY::make(arena, {p, q}), 1);
    int visits = 0;
    root->walk_parse_tree([&](N* n) { return n == x && ++visits; });
    EXPECT_EQ(visits, 2);
}

// A node made in one piece with its array behaves as one given a separate
// array: the array is shared by an adopter and grows (far) through either,
// and the node keeps a marker, a comment, or both, with its children.
TEST_F(ParseNode, NodeMadeWithItsArray) {
    // The initializer-list form of make builds the node and its array in one piece. The adopter's
    // 100 additions bring the shared array to 2 + 100 = 102.
    N* a = ident("a");
    N* node = N::make(arena, N::NT_EXPRESSION, {a, nullptr}, 4);
    EXPECT_EQ(node->num_children(), 2);
    EXPECT_EQ(node->get_child(1), a);
    EXPECT_EQ(node->get_child(2), nullptr);
    EXPECT_EQ(node->out(), "NT_EXPRESSION:4");
    N* adopter = N::make(arena, N::NT_NONE, nullptr, 1);
    adopter->addchildren(node);
    EXPECT_EQ(adopter->children(), node->children());
    for (int i = 0; i < 100; ++i) adopter->addchild(ident("b"));
    EXPECT_EQ(node->num_children(), 102);
    EXPECT_EQ(node->children(), adopter->children());
    node->set_nodevalue(arena.new_string("+"));
    EXPECT_EQ(node->out(), "NT_EXPRESSION:4 = +");
    SX_TREE_TEXT* comment = arena.new_string("c");
    node->set_comment(comment);
    EXPECT_EQ(node->comment(), comment);
    EXPECT_EQ(node->nodevalue()->view(), "+");
    EXPECT_EQ(node->num_children(), 102);
    node->set_nodevalue(nullptr);
    EXPECT_EQ(node->nodevalue(), nullptr);
    EXPECT_EQ(node->get_child(102)->out(), "NT_IDENTIFIER:1:1 = b");
    // An empty list still yields an array, unlike a null one, so the first addchild lands in it
    // directly.
    N* empty = N::make(arena, N::NT_INST_LIST, {}, 2);
    EXPECT_EQ(empty->num_children(), 0);
    ASSERT_NE(empty->children(), nullptr);
    empty->addchild(a);
    EXPECT_EQ(empty->get_child(1), a);
    // Node types and columns beyond the compact fields.
    N* wide = N::leaf(arena, 100000, "v", 3, 300000);
    // Both values survive later additions of a child, a comment and a value unchanged; neither is
    // cut to a narrower field.
    EXPECT_EQ(wide->nodetype(), 100000);
    EXPECT_EQ(wide->column(), 300000);
    wide->addchild(a);
    wide->set_comment(comment);
    EXPECT_EQ(wide->nodevalue()->view(), "v");
    EXPECT_EQ(wide->get_child(1), a);
    EXPECT_EQ(wide->column(), 300000);
    EXPECT_THROW(N::make(arena, -1, {a}, 1), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(N::make(arena, 1, {a}, 0), SX_CONTRACT_VIOLATION);
}

// Every form of node answers the same to every change: a leaf made with its
// text, one made with a separate value, an inner node made with its array,
// with or without a marker, and one given a separate array.
TEST_F(ParseNode, EveryFormTakesEveryChange) {
    // One form of node under test: a label for the trace, the node, and its out() text before
    // anything is changed.
    struct MADE {
        const char* what;
        N* node;
        std::string out;  // before any change
    };
    N* x = ident("x");
    // The six forms differ in how the value and children are stored: text built in, a separate
    // value, none at all, an array made in one piece with or without a marker, and a separately
    // made array.
    std::vector<MADE> forms = {
        {"text leaf", N::text_leaf(arena, N::NT_IDENTIFIER, "v", 2, 3), "NT_IDENTIFIER:2:3 = v"},
        {"leaf", N::leaf(arena, N::NT_IDENTIFIER, "v", 2, 3), "NT_IDENTIFIER:2:3 = v"},
        {"void leaf", N::leaf(arena, N::NT_IDENTIFIER, std::nullopt, 2, 0), "NT_IDENTIFIER:2"},
        {"inner", N::make(arena, N::NT_CALL, {x}, 2), "NT_CALL:2"},
        {"marked inner", N::make(arena, N::NT_CALL, {x}, 2, arena.new_string("m")), "NT_CALL:2 = m"},
        {"inner with an array", N::make(arena, N::NT_CALL, SX_NODE_ARRAY::make(arena, {x}), 2), "NT_CALL:2"},
    };
    // Every form must answer each change alike. A null comment keeps the one already set, the
    // comment never shows in out(), addchild appends after the existing children even on a leaf,
    // and the line stays 2 throughout.
    for (MADE& made : forms) {
        N* node = made.node;
        SCOPED_TRACE(made.what);
        EXPECT_EQ(node->out(), made.out);
        int had = node->num_children();
        SX_TREE_TEXT* comment = arena.new_string("c");
        node->set_comment(comment);
        node->set_comment(nullptr);
        EXPECT_EQ(node->comment(), comment);
        EXPECT_EQ(node->out(), made.out);
        SX_TREE_TEXT* value = arena.new_string("w");
        node->set_nodevalue(value);
        EXPECT_EQ(node->nodevalue(), value);
        node->addchild(x);
        EXPECT_EQ(node->num_children(), had + 1);
        EXPECT_EQ(node->get_child(had + 1), x);
        node->set_nodevalue(nullptr);
        EXPECT_EQ(node->nodevalue(), nullptr);
        EXPECT_EQ(node->comment(), comment);
        comment->append("\nd");
        EXPECT_EQ(node->comment()->view(), "c\nd");
        EXPECT_EQ(node->line(), 2);
    }
    // A text leaf's own text grows in place for every holder.
    N* leaf = N::text_leaf(arena, N::NT_IDENTIFIER, "ab", 1, 1);
    // other holds the leaf's own value object, so growth of that text shows in both nodes' out().
    N* other = N::make(arena, N::NT_NONE, nullptr, 1);
    other->set_nodevalue(leaf->nodevalue());
    leaf->nodevalue()->append("cd");
    EXPECT_EQ(other->out(), "NT_NONE:1 = abcd");
    EXPECT_EQ(leaf->out(), "NT_IDENTIFIER:1:1 = abcd");
}

// Wraps one leaf in 100000 expression nodes, so the walk counts 100000 + 1 = 100001 nodes.
// Destroying the arena then frees the whole chain at once.
TEST(ParseNodeDepth, HundredThousandDeepChainIsWalkedAndFreed) {
    auto arena = std::make_unique<SX_PARSE_ARENA>();
    N* node = N::leaf(*arena, N::NT_IDENTIFIER, "bottom", 1, 1);
    for (int i = 0; i < 100000; ++i) node = N::make(*arena, N::NT_EXPRESSION, SX_NODE_ARRAY::make(*arena, {node}), 1);
    long count = 0;
    node->walk_parse_tree([&](N*) { return ++count > 0; });
    EXPECT_EQ(count, 100001);
    arena.reset();
}

}  // namespace
