// Allocation failures carry what was being done, once, with the pool's own report when it ran out.
#include <gtest/gtest.h>

#include <string>

#include "support/memory_pool.h"
#include "support/out_of_memory.h"

namespace {

// What a failure thrown by `fail` says once two steps have named what they were doing.
template <class FAIL>
std::string report_after_two_steps(FAIL fail) {
    try {
        try {
            try {
                fail();
            } catch (const std::bad_alloc&) {
                rethrow_out_of_memory("inner step");
            }
        } catch (const std::bad_alloc&) {
            rethrow_out_of_memory("outer step");
        }
    } catch (const std::bad_alloc& failure) {
        return out_of_memory_report(failure);
    }
    return "no failure";
}

TEST(OutOfMemory, TheInnermostStepNamesTheFailureOnce) {
    EXPECT_EQ(report_after_two_steps([] { throw std::bad_alloc(); }), "inner step: out of memory");
    EXPECT_EQ(report_after_two_steps([] { throw SX_POOL_EXHAUSTED("out of memory: the range is full"); }),
              "inner step: out of memory: the range is full");
    EXPECT_STREQ(out_of_memory_report(std::bad_alloc()), "out of memory");
    EXPECT_STREQ(out_of_memory_report(std::bad_array_new_length()), "out of memory");
}

}  // namespace
