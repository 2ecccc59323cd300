// Process-wide pool of memory for syntax trees: one reserved address range handed out in extents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

// Marks pool memory that must not be touched (address-sanitizer builds only),
// and marks it usable again.
inline void sx_poison(const void* start, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(start, bytes);
#else
    (void)start;
    (void)bytes;
#endif
}
inline void sx_unpoison(const void* start, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(start, bytes);
#else
    (void)start;
    (void)bytes;
#endif
}

// The pool's range is full, or the system refuses it memory: syntax trees
// cannot grow. Its report says which limit was met: the size of the range
// and, when the range is smaller than usual, why.
class SX_POOL_EXHAUSTED : public std::bad_alloc {
public:
    explicit SX_POOL_EXHAUSTED(const char* report) noexcept : report_(report) {}
    const char* what() const noexcept override { return report_; }

private:
    const char* report_;  // the pool's own text, which lives as long as the process
};

// One pool per process, made on first use and never torn down: the operating
// system takes the range back at exit. Everything it hands out lies in one
// reserved range of at most `max_range_bytes`, so an object in it is named by
// a 32-bit reference, its distance from the base in 4-byte units (reference 0
// is never handed out and means none).
//
// The range is what the process may have: the full size, or under an
// address-space limit (RLIMIT_AS) a share of what the limit leaves, so that
// the rest of the run keeps room; when the system refuses a reservation the
// pool asks for half as much, down to `min_range_bytes` (or to the planned
// size when that is smaller). Setting up never fails: a pool that could
// reserve nothing is empty, and its first acquire throws SX_POOL_EXHAUSTED.
// Giving memory back never throws either, so that destructors can do it
// while the stack unwinds.
//
// Extents are carved at the frontier, the end of what was ever handed out,
// or from ranges given back earlier. The owner of the extent at the frontier
// may keep extending it in place, which is how one file's tree grows without
// a system call per chunk: pages are committed in large steps, made present
// in batches just ahead of use, and never given back to the system. A tree whose extent ends
// at the frontier and is then trimmed or released moves the frontier back, so
// the next file continues on the very same pages and no page is left as slack.
//
// Single-threaded, like the rest of the system.
class SX_MEMORY_POOL {
public:
    static constexpr std::size_t unit = 4;                                   // reference granularity
    static constexpr std::size_t max_range_bytes = std::size_t{1} << 34;     // 16 GB: 2^32 units
    static constexpr std::size_t min_range_bytes = std::size_t{32} << 20;    // where halving stops
    static constexpr std::size_t commit_step = std::size_t{64} << 20;        // pages made usable at a time
    static constexpr std::size_t populate_step = std::size_t{2} << 20;       // pages made present ahead of use

    struct EXTENT {
        std::byte* start = nullptr;
        std::size_t size = 0;
        std::byte* end() const { return start + size; }
    };

    static SX_MEMORY_POOL& instance() noexcept;

    // The size of range to ask for first: the full size without an
    // address-space limit (`address_limit` 0), else three quarters of what
    // the limit leaves beyond the `in_use` bytes of address space the
    // process already has, in whole 2 MB steps.
    static std::size_t planned_range(std::size_t address_limit, std::size_t in_use);

    // Address of a reference, and reference of an address in the pool.
    static std::byte* at(std::uint32_t ref) { return base_ + std::size_t{ref} * unit; }
    static std::uint32_t ref_of(const void* address) {
        return static_cast<std::uint32_t>((static_cast<const std::byte*>(address) - base_) / unit);
    }
    static bool contains(const void* address) {
        auto* p = static_cast<const std::byte*>(address);
        return base_ != nullptr && p >= base_ && p < base_ + range_bytes_;
    }
    // Bytes of the reserved range (0 when nothing could be reserved).
    static std::size_t range_bytes() { return range_bytes_; }
    // Bytes at the frontier not yet handed out: the most one new extent can take there.
    std::size_t room_bytes() const { return static_cast<std::size_t>(range_end() - frontier_); }
    // The report of SX_POOL_EXHAUSTED.
    const char* exhausted_report() const { return report_; }

    // A new extent of at least `bytes` (a multiple of unit) for `owner`; a
    // range given back earlier is used when one is large enough, else the
    // frontier. Throws SX_POOL_EXHAUSTED when the range is exhausted. Memory
    // handed out stays poisoned for the address sanitizer: owners unpoison
    // what they allocate.
    EXTENT acquire(std::size_t bytes, const void* owner);
    // Grows the extent in place by `bytes` when it ends at the frontier; false otherwise.
    bool extend(EXTENT& extent, std::size_t bytes);
    // Keeps the first `bytes` of the extent and gives the rest back.
    void trim(EXTENT& extent, std::size_t bytes) noexcept;
    // Gives the whole extent back.
    void release(EXTENT extent) noexcept;

    // The owner given to acquire for the extent holding `address`, or null.
    const void* owner_of(const void* address);

    // Figures for tests and benchmarks.
    std::size_t frontier_bytes() const { return static_cast<std::size_t>(frontier_ - base_); }
    std::size_t free_bytes() const;

private:
    SX_MEMORY_POOL() noexcept;
    void reserve() noexcept;
    static std::byte* range_end() { return base_ + range_bytes_; }
    [[noreturn]] void exhausted() const;
    void commit_up_to(std::byte* end);
    void populate_up_to(std::byte* end);
    // Hands out `bytes` (whole units) at the frontier, committed; answers their start.
    std::byte* advance_frontier(std::size_t bytes);
    void give_back(std::byte* start, std::size_t size) noexcept;

    struct OWNED {
        std::byte* end;
        const void* owner;
    };

    static inline std::byte* base_ = nullptr;    // start of the reserved range
    static inline std::size_t range_bytes_ = 0;  // its size
    std::byte* frontier_ = nullptr;              // everything from here on was never handed out
    std::byte* committed_ = nullptr;             // pages below this are readable and writable
    std::byte* populated_ = nullptr;             // pages below this are present
    std::size_t page_ = 4096;                    // the system's page size
    std::map<std::byte*, std::size_t> free_;     // ranges given back, by start, coalesced
    std::map<std::byte*, OWNED> owners_;         // extents in use, by start
    std::byte* last_start_ = nullptr;            // the extent owner_of found last
    OWNED last_{nullptr, nullptr};
    char report_[256] = {};                      // what SX_POOL_EXHAUSTED says
};
