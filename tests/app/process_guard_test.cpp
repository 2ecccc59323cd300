/*
 * Checks run_guarded and keep_until_exit. A body that completes gives status 0. A contract
 * violation or an allocation failure inside the body ends the process with exit 1 and one line on
 * standard error. An object handed to keep_until_exit is not destroyed by the guarded run ending.
 * The death tests run each body in a child process so that its exit code and standard error can be
 * matched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "app/process_guard.h"
#include "support/contract.h"
#include "syntax/parse_arena.h"
#include "syntax/parse_node.h"

namespace {

TEST(ProcessGuard, CompletedBodyGivesZero) {
    EXPECT_EQ(run_guarded([] {}), 0);
}

TEST(ProcessGuardDeathTest, ContractViolationEndsWithExitOneAndAReport) {
    EXPECT_EXIT(
        {
            int status = run_guarded([] {
                std::cout << "before";
                SX_PARSE_ARENA arena;
                // A null argument with count 0 breaks make's precondition inside the guarded body.
                // The death-test pattern is matched against standard error, so the "before" sent
                // to standard output does not affect it.
                SX_PARSE_NODE::make(arena, SX_PARSE_NODE::NT_CLASS, nullptr, 0);
            });
            std::exit(status);
        },
        ::testing::ExitedWithCode(1), "precondition violated in SX_PARSE_NODE\\.make");
}

// Memory running out is never reported as a bare "std::bad_alloc".
TEST(ProcessGuardDeathTest, AllocationFailureEndsWithExitOneAndOutOfMemory) {
    // The anchors require standard error to hold exactly this one line.
    EXPECT_EXIT(std::exit(run_guarded([] { throw std::bad_alloc(); })), ::testing::ExitedWithCode(1),
                "^eiffel-patterns: out of memory\n$");
}

TEST(ProcessGuard, TaggedViolationNamesItsTag) {
    try {
        ensure(false, "SX_EIFFEL_TOKENS.token_name", "token_name_not_void");
        // Reached only if ensure returns on a false condition.
        FAIL();
    } catch (const SX_CONTRACT_VIOLATION& e) {
        EXPECT_STREQ(e.what(), "postcondition violated in SX_EIFFEL_TOKENS.token_name (token_name_not_void)");
        EXPECT_EQ(e.tag(), "token_name_not_void");
    }
}

// An object kept until exit is never destroyed, though its owner lets it go;
// a run that ends afterwards still gives its status and its output.
TEST(ProcessGuardDeathTest, KeptObjectOutlivesItsOwnerAndTheRun) {
    struct WITNESS {
        explicit WITNESS(bool* flag) : destroyed(flag) {}
        ~WITNESS() { *destroyed = true; }
        bool* destroyed;
    };
    // It is static so that the capture-less lambda inside the child can still set it.
    static bool destroyed = false;
    keep_until_exit(std::make_unique<WITNESS>(&destroyed));
    EXPECT_FALSE(destroyed);
    EXPECT_EXIT(
        {
            int status = run_guarded([] {
                std::cout << "printed";
                keep_until_exit(std::make_unique<WITNESS>(&destroyed));
            });
            std::cout.flush();
            std::exit(destroyed ? 2 : status);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
