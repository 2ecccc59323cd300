// Process-wide memory pool: reservation, commit in large steps, extents, owners.
#include "support/memory_pool.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr std::size_t base_alignment = std::size_t{2} << 20;  // a multiple of every page size
constexpr std::size_t first_free_unit = 16;  // the units before it are never handed out: reference 0 is none
constexpr std::size_t gb = std::size_t{1} << 30;
constexpr std::size_t mb = std::size_t{1} << 20;

// The process's address-space limit in bytes, or 0 when there is none.
std::size_t address_space_limit() noexcept {
    struct rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    return std::max<std::size_t>(static_cast<std::size_t>(limit.rlim_cur), 1);
}

// Bytes of address space the process has now, or 0 when the system does not say.
std::size_t address_space_in_use() noexcept {
    int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[64] = {};
    ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0) return 0;
    std::size_t pages = 0;
    for (const char* c = text; *c >= '0' && *c <= '9'; ++c) pages = pages * 10 + static_cast<std::size_t>(*c - '0');
    long page = ::sysconf(_SC_PAGESIZE);
    return pages * static_cast<std::size_t>(page > 0 ? page : 4096);
}

// "16 GB", "732 MB": whole gigabytes when exact, else megabytes.
void size_text(char* into, std::size_t room, std::size_t bytes) noexcept {
    if (bytes >= gb && bytes % gb == 0)
        std::snprintf(into, room, "%zu GB", bytes / gb);
    else
        std::snprintf(into, room, "%zu MB", bytes / mb);
}

}  // namespace

SX_MEMORY_POOL& SX_MEMORY_POOL::instance() noexcept {
    // Never destroyed: extents may be in use until the process ends. Made in
    // static storage, so that setting it up cannot fail.
    alignas(SX_MEMORY_POOL) static unsigned char storage[sizeof(SX_MEMORY_POOL)];
    static SX_MEMORY_POOL* pool = new (storage) SX_MEMORY_POOL();
    return *pool;
}

std::size_t SX_MEMORY_POOL::planned_range(std::size_t address_limit, std::size_t in_use) {
    if (address_limit == 0) return max_range_bytes;
    std::size_t left = address_limit > in_use ? address_limit - in_use : 0;
    std::size_t share = left / 4 * 3;
    return std::min(max_range_bytes, share / base_alignment * base_alignment);
}

SX_MEMORY_POOL::SX_MEMORY_POOL() noexcept {
    long page = ::sysconf(_SC_PAGESIZE);
    page_ = page > 0 ? static_cast<std::size_t>(page) : 4096;
    reserve();
}

void SX_MEMORY_POOL::reserve() noexcept {
    // Reserved without access, so that nothing is charged until committed.
    // Pages are the system's small ones: huge pages cut the faults but their
    // first touch costs from a fraction to several times as much, run by run.
    std::size_t limit = address_space_limit();
    // Halving stops at min_range_bytes, or at the planned size when that is
    // smaller: under a very low limit a small range still serves small runs.
    std::size_t size = std::max(planned_range(limit, limit == 0 ? 0 : address_space_in_use()), base_alignment);
    std::size_t least = std::min(size, min_range_bytes);
    void* reserved = MAP_FAILED;
    for (;;) {
        reserved = ::mmap(nullptr, size + base_alignment, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (reserved != MAP_FAILED || size / 2 < least) break;
        size = size / 2 / base_alignment * base_alignment;
    }

    char limit_text[96] = "";
    if (limit != 0) {
        char limit_size[32];
        size_text(limit_size, sizeof limit_size, limit);
        std::snprintf(limit_text, sizeof limit_text, " under the address-space limit of %s", limit_size);
    }
    if (reserved == MAP_FAILED) {
        std::snprintf(report_, sizeof report_, "out of memory: the system would not reserve %zu MB for the syntax trees%s",
                      size / mb, limit_text);
        return;  // an empty pool: the first acquire reports it
    }
    // Keep the aligned range; the slack around it goes back to the system.
    auto* start = static_cast<std::byte*>(reserved);
    auto address = reinterpret_cast<std::uintptr_t>(reserved);
    base_ = reinterpret_cast<std::byte*>((address + base_alignment - 1) & ~(base_alignment - 1));
    if (base_ > start) ::munmap(start, static_cast<std::size_t>(base_ - start));
    ::munmap(base_ + size, static_cast<std::size_t>(start + size + base_alignment - (base_ + size)));
    range_bytes_ = size;
    committed_ = base_;
    populated_ = base_;
    frontier_ = base_ + first_free_unit * unit;

    char range_size[32];
    size_text(range_size, sizeof range_size, size);
    const char* reduced = limit == 0 && size < max_range_bytes ? ", the most the system would reserve" : "";
    std::snprintf(report_, sizeof report_,
                  "out of memory: the syntax trees need more than the system gives or the %s reserved for them%s%s",
                  range_size, reduced, limit_text);
}

void SX_MEMORY_POOL::exhausted() const {
    throw SX_POOL_EXHAUSTED(report_);
}

void SX_MEMORY_POOL::commit_up_to(std::byte* end) {
    if (end <= committed_) return;
    if (end > range_end()) exhausted();
    std::size_t bytes = static_cast<std::size_t>(end - committed_);
    bytes = (bytes + commit_step - 1) / commit_step * commit_step;
    bytes = std::min(bytes, static_cast<std::size_t>(range_end() - committed_));
    if (::mprotect(committed_, bytes, PROT_READ | PROT_WRITE) != 0) exhausted();
    sx_poison(committed_, bytes);
    committed_ += bytes;
}

void SX_MEMORY_POOL::populate_up_to(std::byte* end) {
    if (end <= populated_) return;
    // One call makes a batch of pages present, instead of a fault for each
    // page on its first touch; where the system cannot, the faults remain.
    std::size_t bytes = std::max<std::size_t>(populate_step, static_cast<std::size_t>(end - populated_));
    bytes = (bytes + page_ - 1) / page_ * page_;  // populated_ stays on a page boundary
    std::byte* to = std::min(populated_ + bytes, committed_);
#ifdef MADV_POPULATE_WRITE
    if (to > populated_) ::madvise(populated_, static_cast<std::size_t>(to - populated_), MADV_POPULATE_WRITE);
#endif
    populated_ = to;
}

std::byte* SX_MEMORY_POOL::advance_frontier(std::size_t bytes) {
    if (bytes > room_bytes()) exhausted();
    commit_up_to(frontier_ + bytes);
    std::byte* start = frontier_;
    frontier_ += bytes;
    populate_up_to(frontier_);
    return start;
}

SX_MEMORY_POOL::EXTENT SX_MEMORY_POOL::acquire(std::size_t bytes, const void* owner) {
    bytes = (bytes + unit - 1) / unit * unit;
    if (bytes == 0) bytes = unit;
    EXTENT extent;
    for (auto range = free_.begin(); range != free_.end(); ++range) {
        if (range->second < bytes) continue;
        extent = {range->first, bytes};
        std::size_t rest = range->second - bytes;
        free_.erase(range);
        if (rest > 0) free_.emplace(extent.end(), rest);
        break;
    }
    if (extent.start == nullptr) extent = {advance_frontier(bytes), bytes};
    owners_.emplace(extent.start, OWNED{extent.end(), owner});
    return extent;
}

bool SX_MEMORY_POOL::extend(EXTENT& extent, std::size_t bytes) {
    bytes = (bytes + unit - 1) / unit * unit;
    if (extent.end() != frontier_) return false;
    advance_frontier(bytes);
    extent.size += bytes;
    owners_.at(extent.start).end = extent.end();
    if (last_start_ == extent.start) last_.end = extent.end();
    return true;
}

void SX_MEMORY_POOL::trim(EXTENT& extent, std::size_t bytes) noexcept {
    bytes = (bytes + unit - 1) / unit * unit;
    if (bytes >= extent.size) return;
    if (bytes == 0) {
        release(extent);
        extent = {};
        return;
    }
    give_back(extent.start + bytes, extent.size - bytes);
    extent.size = bytes;
    if (auto owned = owners_.find(extent.start); owned != owners_.end()) owned->second.end = extent.end();
    if (last_start_ == extent.start) last_.end = extent.end();
}

void SX_MEMORY_POOL::release(EXTENT extent) noexcept {
    if (extent.start == nullptr) return;
    owners_.erase(extent.start);
    if (last_start_ == extent.start) {
        last_start_ = nullptr;
        last_ = {nullptr, nullptr};
    }
    give_back(extent.start, extent.size);
}

void SX_MEMORY_POOL::give_back(std::byte* start, std::size_t size) noexcept {
    sx_poison(start, size);
    auto next = free_.lower_bound(start);
    if (next != free_.begin()) {
        auto previous = std::prev(next);
        if (previous->first + previous->second == start) {
            start = previous->first;
            size += previous->second;
            free_.erase(previous);
        }
    }
    if (next != free_.end() && start + size == next->first) {
        size += next->second;
        free_.erase(next);
    }
    if (start + size == frontier_) {
        frontier_ = start;  // the pages stay committed for what comes next
        return;
    }
    try {
        free_.emplace(start, size);
    } catch (const std::bad_alloc&) {
        // No memory to record the range: it stays out of use, which costs
        // address space but never the memory of a tree in use.
    }
}

const void* SX_MEMORY_POOL::owner_of(const void* address) {
    auto* p = static_cast<std::byte*>(const_cast<void*>(address));
    if (p >= last_start_ && p < last_.end) return last_.owner;  // the usual case: the tree being built
    auto found = owners_.upper_bound(p);
    if (found == owners_.begin()) return nullptr;
    --found;
    if (p >= found->second.end) return nullptr;
    last_start_ = found->first;
    last_ = found->second;
    return last_.owner;
}

std::size_t SX_MEMORY_POOL::free_bytes() const {
    std::size_t total = 0;
    for (const auto& [start, size] : free_) total += size;
    return total;
}
