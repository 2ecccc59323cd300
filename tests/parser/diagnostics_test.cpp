// Tests of the diagnostics: text forms and the two process-wide lists.
#include <gtest/gtest.h>

#include "parser/diagnostics.h"
#include "support/contract.h"

namespace {

class Diagnostics : public ::testing::Test {
protected:
    // The error and warning lists are shared by the whole process, so they are emptied before and
    // after each test to keep counts independent.
    void SetUp() override { handle.remove_all(); }
    void TearDown() override { handle.remove_all(); }
    const SX_COMPILE_ERROR handle{"", "", 1, 1};
};

TEST_F(Diagnostics, TextForm) {
    SX_COMPILE_ERROR d("parse error (last token: E_END)", "src/a.e", 12, 5);
    // out() has the form file:line:col: message.
    EXPECT_EQ(d.out(), "src/a.e:12:5: parse error (last token: E_END)");
    EXPECT_EQ(SX_COMPILE_ERROR("m", "<NONE>", 1, 0).out(), "<NONE>:1:0: m");
    // An empty message keeps the trailing ": ", and a negative column is accepted.
    EXPECT_EQ(SX_COMPILE_ERROR("", "f", 1000000, -3).out(), "f:1000000:-3: ");
    EXPECT_EQ(d.message(), "parse error (last token: E_END)");
    EXPECT_EQ(d.file(), "src/a.e");
    EXPECT_EQ(d.line(), 12);
    EXPECT_EQ(d.col(), 5);
}

TEST_F(Diagnostics, ListsAreSharedByEveryObject) {
    EXPECT_EQ(handle.num_errors(), 0);
    EXPECT_EQ(handle.num_warnings(), 0);
    EXPECT_EQ(handle.print_all(), "");
    // Constructing a diagnostic does not list it. Only add_error and add_warning append to the
    // shared lists.
    SX_COMPILE_ERROR other("x", "y", 3, 4);  // made alone: not listed
    EXPECT_EQ(handle.num_errors(), 0);
    other.add_error("e1", "a.e", 1, 2);
    handle.add_error("e2", "b.e", 3, 4);
    handle.add_warning("w1", "c.e", 5, 6);
    EXPECT_EQ(other.num_errors(), 2);
    // Any listed object reports the shared counts, here the one warning.
    EXPECT_EQ(SX_COMPILE_ERROR::errors()[1].num_warnings(), 1);
    EXPECT_EQ(SX_COMPILE_ERROR::errors()[0].out(), "a.e:1:2: e1");
    EXPECT_EQ(SX_COMPILE_ERROR::warnings()[0].out(), "c.e:5:6: w1");
    // remove_all through any object clears both lists.
    other.remove_all();
    EXPECT_EQ(handle.num_errors(), 0);
    EXPECT_EQ(handle.num_warnings(), 0);
}

TEST_F(Diagnostics, PrintAllLayout) {
    handle.add_error("e1", "a.e", 1, 2);
    handle.add_error("e2", "b.e", 3, 4);
    EXPECT_EQ(handle.print_errors(), "a.e:1:2: e1\nb.e:3:4: e2\n");
    // print_all writes the warning block (empty here) and then the error block, and each non-empty
    // block is followed by a blank line.
    EXPECT_EQ(handle.print_all(), "a.e:1:2: e1\nb.e:3:4: e2\n\n");
    handle.remove_all();
    handle.add_warning("w", "c.e", 5, 6);
    handle.add_error("e", "d.e", 7, 8);
    EXPECT_EQ(handle.print_warnings(), "c.e:5:6: w\n");
    EXPECT_EQ(handle.print_all(), "c.e:5:6: w\n\nd.e:7:8: e\n\n");
}

TEST_F(Diagnostics, Contracts) {
    // With empty lists the single-list printers break their contract, while print_all returns "".
    EXPECT_THROW(handle.print_errors(), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(handle.print_warnings(), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(SX_COMPILE_ERROR("m", "f", 0, 1), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(handle.add_error("m", "f", 0, 1), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(handle.add_warning("m", "f", -1, 1), SX_CONTRACT_VIOLATION);
    EXPECT_EQ(handle.num_errors(), 0);
    EXPECT_EQ(handle.num_warnings(), 0);
}

}  // namespace
