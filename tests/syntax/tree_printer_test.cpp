/*
 * Tests how a parse tree is printed and searched: printtree, printnode and printtree_has. The
 * fixture builds leaves and inner nodes in one arena, and each test compares the whole output with
 * an exact string. That string shows the layout: a header of type and line, plus a column for
 * leaves and " = value" when a value is set; a "|-" branch per child slot; a "\" mark on holders
 * of an array; and "Void" for null slots. Several tests also check that col_list stays empty after
 * a print or a search.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <random>

#include "syntax/parse_node.h"
#include "syntax/tokens.h"

namespace {

using N = SX_PARSE_NODE;

class TreePrinter : public ::testing::Test {
protected:
    SX_PARSE_ARENA arena;
    // Leaves carry a column as well as a line, so they print as "NT_IDENTIFIER:5:8", while inner
    // nodes print only the line.
    N* ident(const char* name, int line, int column) { return N::leaf(arena, N::NT_IDENTIFIER, name, line, column); }
    N* inner(int nt, std::initializer_list<N*> children, int line = 1, const char* value = nullptr) {
        N* node = N::make(arena, nt, SX_NODE_ARRAY::make(arena, children), line);
        // Only a set value adds " = value" to the header; without one the header ends at the line
        // number.
        if (value) node->set_nodevalue(arena.new_string(value));
        return node;
    }
};

TEST_F(TreePrinter, ExampleWithVoidLastSlot) {
    // A null slot still gets a branch and prints as "Void" in its position among the siblings.
    N* paren = inner(N::NT_EXPRESSION, {ident("b", 5, 8), nullptr}, 5, "()");
    N* top = inner(N::NT_EXPRESSION, {paren, ident("a", 5, 3)}, 5, "+");
    EXPECT_EQ(top->printtree(),
              "NT_EXPRESSION:5 = +\n"
              "  |-\\ NT_EXPRESSION:5 = ()\n"
              "  | |- NT_IDENTIFIER:5:8 = b\n"
              "  | |- Void\n"
              "  |- NT_IDENTIFIER:5:3 = a\n");
    // col_list must be empty once a print has finished.
    EXPECT_TRUE(N::col_list().empty());
}

TEST_F(TreePrinter, LeafAloneAndEmptyArray) {
    EXPECT_EQ(ident("x", 2, 4)->printtree(), "NT_IDENTIFIER:2:4 = x\n");
    N* empty = N::make(arena, N::NT_INST_LIST, SX_NODE_ARRAY::make(arena, 0), 3);
    N* top = inner(N::NT_DO_BLOCK, {empty}, 3);
    // A node whose array has zero slots still gets the "\" mark and prints nothing beneath it.
    EXPECT_EQ(top->printtree(), "NT_DO_BLOCK:3\n  |-\\ NT_INST_LIST:3\n");
}

TEST_F(TreePrinter, DeeperLevelsBarsAndSingleChildren) {
    // root(3 children): first a chain with one child, then a node with two
    // children whose first has children too, then a void slot.
    N* chain = inner(N::NT_CALL, {inner(N::NT_CALL_CHAIN, {ident("f", 1, 1), ident("g", 1, 3)})});
    // A "| " column stays while an ancestor has later siblings and turns to spaces once it is the
    // last. For example, "  |   |-" under NT_CALL_CHAIN: NT_CALL is not last, but NT_CALL_CHAIN is
    // its last child.
    N* pair = inner(N::NT_EXPRESSION, {inner(N::NT_EXPRESSION_LIST, {ident("x", 2, 1), nullptr}), ident("y", 2, 5)});
    N* root = inner(N::NT_INST_LIST, {chain, pair, nullptr}, 1);
    const char* expected =
        "NT_INST_LIST:1\n"
        "  |-\\ NT_CALL:1\n"
        "  | |-\\ NT_CALL_CHAIN:1\n"
        "  |   |- NT_IDENTIFIER:1:1 = f\n"
        "  |   |- NT_IDENTIFIER:1:3 = g\n"
        "  |-\\ NT_EXPRESSION:1\n"
        "  | |-\\ NT_EXPRESSION_LIST:1\n"
        "  | | |- NT_IDENTIFIER:2:1 = x\n"
        "  | | |- Void\n"
        "  | |- NT_IDENTIFIER:2:5 = y\n"
        "  |- Void\n";
    EXPECT_EQ(root->printtree(), expected);
    // A print is independent of the prints before it.
    (void)ident("z", 1, 1)->printtree();
    // The same tree must print the same text after an unrelated print.
    EXPECT_EQ(root->printtree(), expected);
}

TEST_F(TreePrinter, SharedArrayPrintsUnderEachHolderAndValuesSplitLines) {
    // The one array sits under both p and q, so its leaf prints under each holder. The newline in
    // the value starts a fresh line "b" at column zero, with no indentation.
    SX_NODE_ARRAY* shared = SX_NODE_ARRAY::make(arena, {N::leaf(arena, SX_EIFFEL_TOKENS::E_STRING, "a\nb", 4, 2)});
    N* p = N::make(arena, N::NT_NONE, shared, 4);
    N* q = N::make(arena, N::NT_NONE, shared, 4);
    // The comment is set but does not appear in the expected output.
    p->set_comment(arena.new_string("never printed"));
    N* root = inner(N::NT_NONE, {p, q}, 4);
    EXPECT_EQ(root->printtree(),
              "NT_NONE:4\n"
              "  |-\\ NT_NONE:4\n"
              "  | |- E_STRING:4:2 = a\n"
              "b\n"
              "  |-\\ NT_NONE:4\n"
              "    |- E_STRING:4:2 = a\n"
              "b\n");
}

TEST_F(TreePrinter, PrintnodeAtALevelAndItsContract) {
    std::string buffer = ">";
    ident("v", 1, 1)->printnode(2, &buffer);
    // printnode appends to the buffer. At level 2 the leaf line "  |- NT_IDENTIFIER:1:1 = v"
    // follows the existing ">".
    EXPECT_EQ(buffer, ">  |- NT_IDENTIFIER:1:1 = v\n");
    EXPECT_ANY_THROW(ident("v", 1, 1)->printnode(-1, &buffer));
    // A negative level or a null buffer must throw.
    EXPECT_ANY_THROW(ident("v", 1, 1)->printnode(0, nullptr));
}

// A deep chain prints on a small stack: nothing recurses along the tree.
// (A 100,000-deep chain would print some 10^10 characters of indentation, so
// the depth here is smaller and the stack is what proves the point.)
TEST(TreePrinterDepth, DeepChainPrintsOnASmallStack) {
    struct job {
        std::size_t length = 0;
        bool ends_right = false;
    } result;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // The thread gets a 256 KiB stack, so deep recursion over 3000 levels would not fit.
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    auto body = [](void* arg) -> void* {
        auto* r = static_cast<job*>(arg);
        SX_PARSE_ARENA arena;
        N* node = N::leaf(arena, N::NT_IDENTIFIER, "bottom", 1, 1);
        for (int i = 0; i < 3000; ++i) node = N::make(arena, N::NT_EXPRESSION, SX_NODE_ARRAY::make(arena, {node}), 1);
        std::string text = node->printtree();
        r->length = text.size();
        // The bottom leaf sits under 3000 single-child levels, so its line ends after at least
        // 6000 spaces of indentation.
        r->ends_right = text.ends_with(std::string(6000, ' ') + "|- NT_IDENTIFIER:1:1 = bottom\n");
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, body, &result), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_TRUE(result.ends_right);
    // Indentation grows by two characters a level, so the lines together exceed 3000 × 3000
    // characters.
    EXPECT_GT(result.length, 3000u * 3000u);
}

// printtree_has answers exactly what a search of the whole printed text
// answers, for every piece of any line: its indentation, branch marks,
// values spread over two lines, and text that is not there.
TEST_F(TreePrinter, SearchLineByLineAgreesWithTheWholeText) {
    std::mt19937 random(7);
    const char* values[] = {"a\nb", "x", "NT_CREATE_INST", "| -", nullptr};
    for (int round = 0; round < 40; ++round) {
        std::vector<N*> nodes{ident("leaf", 1, 1)};
        for (int i = 0; i < 30; ++i) {
            // Arity is 0 to 3, so empty arrays occur too.
            int arity = static_cast<int>(random() % 4);
            SX_NODE_ARRAY* array = SX_NODE_ARRAY::make(arena, arity);
            for (int k = 1; k <= arity; ++k)
                array->put(random() % 5 == 0 ? nullptr : nodes[random() % nodes.size()], k);
            N* node = N::make(arena, static_cast<int>(random() % 72) + 1, array, i + 1);
            if (const char* value = values[random() % 5]) node->set_nodevalue(arena.new_string(value));
            nodes.push_back(node);
        }
        N* root = nodes.back();
        std::string text = root->printtree();
        for (int probe = 0; probe < 60; ++probe) {
            // The text is never empty, since the root prints at least its header line.
            std::size_t from = random() % text.size();
            std::string pattern = text.substr(from, 1 + random() % 12);
            // The pattern stops at a newline. If from lands on '\n', the pattern is empty and both
            // sides must answer true.
            if (auto end = pattern.find('\n'); end != std::string::npos) pattern.resize(end);
            // Every seventh probe, probe 0 included, appends "#" to test text that may not be
            // present.
            if (probe % 7 == 0) pattern += "#";
            EXPECT_EQ(root->printtree_has(pattern), text.find(pattern) != std::string::npos)
                << "pattern [" << pattern << "] in\n" << text;
            EXPECT_TRUE(N::col_list().empty());
        }
    }
}

// The search never builds the indentation it cannot match in: a chain
// 100,000 deep, whose printed text would take some 10^10 characters.
TEST(TreePrinterDepth, SearchOfAHundredThousandDeepChain) {
    SX_PARSE_ARENA arena;
    N* node = N::leaf(arena, N::NT_IDENTIFIER, "bottom", 1, 1);
    // At 100,000 levels the printed text could not be built, so printtree_has must answer without
    // it.
    for (int i = 0; i < 100000; ++i) node = N::make(arena, N::NT_EXPRESSION, SX_NODE_ARRAY::make(arena, {node}), 1);
    EXPECT_TRUE(node->printtree_has("= bottom"));
    EXPECT_TRUE(node->printtree_has("|-\\ NT_EXPRESSION"));
    // A type absent from the chain must be reported as absent.
    EXPECT_FALSE(node->printtree_has("NT_CREATE_INST"));
    EXPECT_TRUE(N::col_list().empty());
}

}  // namespace
