// Tests of the process-wide memory pool and of tree arenas over it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "support/memory_pool.h"
#include "syntax/parse_arena.h"

namespace {

SX_MEMORY_POOL& pool() {
    return SX_MEMORY_POOL::instance();
}

// The range asked for first: all of it without an address-space limit, else
// three quarters of what the limit leaves, in whole 2 MB steps.
TEST(MemoryPool, RangeFitsTheAddressSpaceLimit) {
    constexpr std::size_t mb = std::size_t{1} << 20, gb = std::size_t{1} << 30;
    struct {
        std::size_t limit, in_use, planned;
    } cases[] = {
        {0, 0, 16 * gb},                // no limit
        {0, 5 * gb, 16 * gb},           // what is in use does not count without a limit
        {100 * gb, 20 * mb, 16 * gb},   // a limit far above the range
        {976 * mb, 24 * mb, 714 * mb},  // 952 MB left: 714 MB
        {1000 * mb, 0, 750 * mb},
        {10 * mb, 3 * mb, 4 * mb},      // 5.25 MB, down to whole steps
        {10 * mb, 20 * mb, 0},          // already beyond the limit
    };
    for (const auto& c : cases)
        EXPECT_EQ(SX_MEMORY_POOL::planned_range(c.limit, c.in_use), c.planned) << c.limit << " " << c.in_use;
    if (SX_MEMORY_POOL::range_bytes() == SX_MEMORY_POOL::max_range_bytes) {
        EXPECT_STREQ(pool().exhausted_report(),
                     "out of memory: the syntax trees need more than the system gives or the 16 GB reserved for them");
    }
}

// Asking for more than the range holds breaks nothing: the failure reports
// the range, and the pool goes on serving what fits.
TEST(MemoryPool, ExhaustionIsReportedAndLeavesThePoolUsable) {
    int owner = 0;
    std::size_t frontier = pool().frontier_bytes();
    try {
        pool().acquire(pool().room_bytes() + 4, &owner);
        FAIL() << "no failure";
    } catch (const SX_POOL_EXHAUSTED& failure) {
        EXPECT_STREQ(failure.what(), pool().exhausted_report());
    }
    EXPECT_EQ(pool().frontier_bytes(), frontier);
    SX_MEMORY_POOL::EXTENT extent = pool().acquire(64, &owner);
    EXPECT_EQ(pool().owner_of(extent.start), &owner);
    pool().release(extent);
    EXPECT_EQ(pool().frontier_bytes(), frontier);
}

// Extents at the frontier grow in place; given back, they move the frontier
// back, so what comes next reuses the same memory.
TEST(MemoryPool, FrontierExtentGrowsInPlaceAndIsReused) {
    int owner = 0;
    std::size_t frontier = pool().frontier_bytes();
    SX_MEMORY_POOL::EXTENT extent = pool().acquire(64, &owner);
    EXPECT_EQ(pool().frontier_bytes(), frontier + 64);
    std::byte* start = extent.start;
    ASSERT_TRUE(pool().extend(extent, 4096));
    EXPECT_EQ(extent.start, start);
    EXPECT_EQ(extent.size, 64u + 4096u);
    sx_unpoison(extent.start, extent.size);  // owners unpoison what they use
    std::memset(extent.start, 1, extent.size);  // committed and writable
    EXPECT_EQ(pool().owner_of(start + 4100), &owner);
    pool().trim(extent, 100);  // rounded to whole units
    EXPECT_EQ(extent.size, 100u);
    EXPECT_EQ(pool().frontier_bytes(), frontier + 100);
    EXPECT_EQ(pool().owner_of(start + 100), nullptr);
    pool().release(extent);
    EXPECT_EQ(pool().frontier_bytes(), frontier);
    EXPECT_EQ(pool().owner_of(start), nullptr);
}

// An extent not at the frontier cannot grow in place; one given back in the
// middle is kept for reuse and merged with its free neighbours.
TEST(MemoryPool, RangesGivenBackAreReusedAndMerged) {
    int a = 0, b = 0, c = 0, d = 0;
    SX_MEMORY_POOL::EXTENT first = pool().acquire(1024, &a);
    SX_MEMORY_POOL::EXTENT second = pool().acquire(1024, &b);
    SX_MEMORY_POOL::EXTENT third = pool().acquire(1024, &c);
    EXPECT_FALSE(pool().extend(first, 16));
    std::size_t free_before = pool().free_bytes();
    pool().release(first);
    pool().release(second);
    EXPECT_EQ(pool().free_bytes(), free_before + 2048);
    SX_MEMORY_POOL::EXTENT reused = pool().acquire(2048, &d);  // from what was given back
    EXPECT_EQ(pool().free_bytes(), free_before);
    EXPECT_EQ(pool().owner_of(reused.start + 1500), &d);
    EXPECT_EQ(pool().owner_of(third.start), &c);
    pool().release(reused);
    pool().release(third);
    EXPECT_EQ(pool().free_bytes(), free_before);
}

// The owner found last is remembered; an extent given back and then handed
// out again at the same place belongs to its new owner only.
TEST(MemoryPool, OwnerOfAnExtentHandedOutAgain) {
    int old_owner = 0, new_owner = 0;
    SX_MEMORY_POOL::EXTENT extent = pool().acquire(256, &old_owner);
    EXPECT_EQ(pool().owner_of(extent.start + 8), &old_owner);
    pool().release(extent);
    EXPECT_EQ(pool().owner_of(extent.start + 8), nullptr);
    SX_MEMORY_POOL::EXTENT again = pool().acquire(256, &new_owner);
    ASSERT_EQ(again.start, extent.start);
    ASSERT_TRUE(pool().extend(again, 256));
    EXPECT_EQ(pool().owner_of(again.start + 8), &new_owner);
    EXPECT_EQ(pool().owner_of(again.start + 400), &new_owner);
    pool().release(again);
}

TEST(MemoryPool, ReferencesNameAddresses) {
    int owner = 0;
    SX_MEMORY_POOL::EXTENT extent = pool().acquire(64, &owner);
    std::uint32_t ref = SX_MEMORY_POOL::ref_of(extent.start + 12);
    EXPECT_NE(ref, 0u);
    EXPECT_EQ(SX_MEMORY_POOL::at(ref), extent.start + 12);
    EXPECT_TRUE(SX_MEMORY_POOL::contains(extent.start));
    int outside = 0;
    EXPECT_FALSE(SX_MEMORY_POOL::contains(&outside));
    pool().release(extent);
}

// Two arenas growing by turns each keep to their own extents; what they
// allocated stays where it was and is theirs; trimmed and destroyed, they
// leave the frontier where it was.
TEST(ParseArena, ArenasGrowingByTurns) {
    std::size_t frontier = pool().frontier_bytes();
    {
        auto a = std::make_unique<SX_PARSE_ARENA>();
        auto b = std::make_unique<SX_PARSE_ARENA>();
        std::vector<std::pair<char*, char>> made;
        for (int i = 0; i < 20000; ++i) {
            SX_PARSE_ARENA& arena = i % 3 == 0 ? *b : *a;
            std::size_t bytes = 4 + static_cast<std::size_t>(i % 97) * 4;
            auto* p = static_cast<char*>(arena.allocate(bytes));
            std::memset(p, static_cast<char>(i), bytes);
            made.emplace_back(p, static_cast<char>(i));
            EXPECT_EQ(&SX_PARSE_ARENA::owner_of(p), &arena);
        }
        for (auto [p, value] : made) ASSERT_EQ(*p, value);
        a->trim();
        b->trim();
        auto* aligned = static_cast<char*>(a->allocate(24, 8));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 8, 0u);
    }
    EXPECT_EQ(pool().frontier_bytes(), frontier);
}

// A text grows in place at the end of its arena, and moves (keeping its
// identity) when something was made after it; either way every holder sees
// the whole text, and growth by many small pieces stays cheap.
TEST(TreeText, GrowsInPlaceOrMovesKeepingItsIdentity) {
    SX_PARSE_ARENA arena;
    SX_TREE_TEXT* last = arena.new_string("ab");
    last->append(arena, "cdefgh");
    EXPECT_EQ(last->view(), "abcdefgh");
    SX_TREE_TEXT* early = arena.new_string("x");
    SX_TREE_TEXT* later = arena.new_string("");
    early->append(arena, "yz");  // moves
    later->append(arena, "0123456789");
    early->append("!");  // the arena found from the text
    EXPECT_EQ(*early, "xyz!");
    EXPECT_EQ(later->view(), "0123456789");
    EXPECT_EQ(last->view(), "abcdefgh");
    std::string expected = "xyz!";
    for (int i = 0; i < 100000; ++i) {
        early->append(arena, "line");
        expected += "line";
        if (i % 7 == 0) arena.new_string("between");
    }
    EXPECT_EQ(early->view(), expected);
    EXPECT_LT(arena.used_bytes(), 8 * expected.size());
    // Appending a text's own characters to itself.
    SX_TREE_TEXT* self = arena.new_string("ab");
    arena.new_string("other");
    self->append(arena, self->view());
    EXPECT_EQ(self->view(), "abab");
}

}  // namespace
