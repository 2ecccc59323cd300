// Process-wide memory pool: reservation, commit in large steps, extents, owners.
#include "support/memory_pool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t base_alignment = std::size_t{2} << 20;  // a multiple of every page size
constexpr std::size_t first_free_unit = 16;  // the units before it are never handed out: reference 0 is none

}  // namespace

SX_MEMORY_POOL& SX_MEMORY_POOL::instance() {
    // Never destroyed: extents may be in use until the process ends.
    static SX_MEMORY_POOL* pool = new SX_MEMORY_POOL();
    return *pool;
}

SX_MEMORY_POOL::SX_MEMORY_POOL() {
    // Reserved without access, so that nothing is charged until committed.
    // Pages are the system's small ones: huge pages cut the faults but their
    // first touch costs from a fraction to several times as much, run by run.
    void* reserved = ::mmap(nullptr, range_bytes + base_alignment, PROT_NONE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) throw SX_POOL_EXHAUSTED();
    auto address = reinterpret_cast<std::uintptr_t>(reserved);
    base_ = reinterpret_cast<std::byte*>((address + base_alignment - 1) & ~(base_alignment - 1));
    committed_ = base_;
    populated_ = base_;
    long page = ::sysconf(_SC_PAGESIZE);
    page_ = page > 0 ? static_cast<std::size_t>(page) : 4096;
    frontier_ = base_ + first_free_unit * unit;
}

void SX_MEMORY_POOL::commit_up_to(std::byte* end) {
    if (end <= committed_) return;
    if (end > base_ + range_bytes) throw SX_POOL_EXHAUSTED();
    std::size_t bytes = static_cast<std::size_t>(end - committed_);
    bytes = (bytes + commit_step - 1) / commit_step * commit_step;
    if (committed_ + bytes > base_ + range_bytes) bytes = static_cast<std::size_t>(base_ + range_bytes - committed_);
    if (::mprotect(committed_, bytes, PROT_READ | PROT_WRITE) != 0) throw SX_POOL_EXHAUSTED();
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
    if (bytes > static_cast<std::size_t>(base_ + range_bytes - frontier_)) throw SX_POOL_EXHAUSTED();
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

void SX_MEMORY_POOL::trim(EXTENT& extent, std::size_t bytes) {
    bytes = (bytes + unit - 1) / unit * unit;
    if (bytes >= extent.size) return;
    if (bytes == 0) {
        release(extent);
        extent = {};
        return;
    }
    give_back(extent.start + bytes, extent.size - bytes);
    extent.size = bytes;
    owners_.at(extent.start).end = extent.end();
    if (last_start_ == extent.start) last_.end = extent.end();
}

void SX_MEMORY_POOL::release(EXTENT extent) {
    if (extent.start == nullptr) return;
    owners_.erase(extent.start);
    if (last_start_ == extent.start) {
        last_start_ = nullptr;
        last_ = {nullptr, nullptr};
    }
    give_back(extent.start, extent.size);
}

void SX_MEMORY_POOL::give_back(std::byte* start, std::size_t size) {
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
    free_.emplace(start, size);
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
