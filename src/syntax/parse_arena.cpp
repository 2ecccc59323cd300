// Tree arenas over the memory pool, and tree texts.
#include "syntax/parse_arena.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>

#include "support/contract.h"

namespace {

// With no hint, the first extent is at least 16 KiB, or half of what earlier extents used if that
// is larger.
constexpr std::size_t min_extent = 16 * 1024;   // the first extent of an arena without a hint
// Each in-place extension asks for at least 64 KiB or a quarter of the extent, so repeated small
// overflows do not each go to the pool.
constexpr std::size_t growth_step = 64 * 1024;  // least growth of an extent

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
std::size_t round4(std::size_t bytes) {
    return (bytes + 3) & ~std::size_t{3};
}

}  // namespace

// ---------------------------------------------------------------- SX_PARSE_ARENA

SX_PARSE_ARENA::~SX_PARSE_ARENA() {
    // An arena that never allocated has nothing to give back and leaves the pool alone.
    if (current_.start == nullptr && earlier_.empty()) return;  // nothing taken from the pool
    SX_MEMORY_POOL& pool = SX_MEMORY_POOL::instance();
    for (const auto& extent : earlier_) pool.release(extent);
    pool.release(current_);
}

void* SX_PARSE_ARENA::allocate_slow(std::size_t bytes) {
    // Requests over max_object fail as allocation failures without asking the pool.
    if (bytes > max_object) throw std::bad_alloc();
    SX_MEMORY_POOL& pool = SX_MEMORY_POOL::instance();
    if (current_.start != nullptr) {
        // allocate only calls here when bytes > left(), so the shortfall cannot underflow. For
        // example, 200 bytes with 100 left in a 1 MiB extent asks for max(100, max(65536, 262144))
        // = 262144.
        std::size_t wanted = std::max(bytes - left(), std::max(growth_step, current_.size / 4));
        if (pool.extend(current_, wanted)) {
            void* result = cursor_;
            cursor_ += bytes;
            sx_unpoison(result, bytes);
            return result;
        }
        // Another extent holds the frontier: keep what this one used and go on elsewhere.
        used_ += static_cast<std::size_t>(cursor_ - current_.start);
        pool.trim(current_, static_cast<std::size_t>(cursor_ - current_.start));
        // Trimming may clear the extent's start, and then nothing is kept for release.
        if (current_.start != nullptr) earlier_.push_back(current_);
    }
    // The hint is used if there is one; otherwise the size grows with past use, so 1 MiB used in
    // earlier extents gives 512 KiB.
    std::size_t size = expected_ > 0 ? std::max(bytes, expected_) : std::max({bytes, min_extent, used_ / 2});
    // More than the room left would fail where the tree itself may still fit.
    size = std::max(bytes, std::min(size, pool.room_bytes()));
    expected_ = 0;
    // The arena registers itself as the extent's owner, which owner_of reads back.
    current_ = pool.acquire(size, this);
    cursor_ = current_.start + bytes;
    sx_unpoison(current_.start, bytes);
    return current_.start;
}

void* SX_PARSE_ARENA::allocate(std::size_t bytes, std::size_t align) {
    // pad is the distance to the next multiple of align, a power of two. For example, a cursor at
    // 4 mod 8 with align 8 gives pad 4.
    std::size_t pad = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(cursor_)) & (align - 1);
    if (pad + round4(bytes) <= left()) {
        if (pad > 0) allocate(pad);
        return allocate(bytes);
    }
    // Over-allocates by align - 4: storage is at least 4-aligned, so at most align - 4 bytes are
    // skipped to reach alignment.
    auto* raw = static_cast<std::byte*>(allocate(bytes + align - 4));
    return raw + (static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(raw)) & (align - 1));
}

bool SX_PARSE_ARENA::extend_last(const void* end, std::size_t bytes) {
    // Only the latest allocation can grow, and only while it ends at the cursor; a null cursor
    // means there is no extent.
    if (end != cursor_ || cursor_ == nullptr) return false;
    bytes = round4(bytes);
    // The bytes must stay contiguous, so the shortfall (at least growth_step) is asked for in
    // place, and a new extent is never taken.
    if (bytes > left() && !SX_MEMORY_POOL::instance().extend(current_, std::max(bytes - left(), growth_step)))
        return false;
    sx_unpoison(cursor_, bytes);
    cursor_ += bytes;
    return true;
}

void SX_PARSE_ARENA::trim() noexcept {
    if (current_.start == nullptr) return;
    std::size_t kept = static_cast<std::size_t>(cursor_ - current_.start);
    SX_MEMORY_POOL::instance().trim(current_, kept);
    // Trimming everything can clear the extent, so the cursor is reset to match.
    if (current_.start == nullptr) cursor_ = nullptr;
}

SX_PARSE_ARENA& SX_PARSE_ARENA::owner_of(const void* object) {
    const void* owner = SX_MEMORY_POOL::instance().owner_of(object);
    require(owner != nullptr, "SX_PARSE_ARENA.owner_of", "object_in_an_arena");
    return *const_cast<SX_PARSE_ARENA*>(static_cast<const SX_PARSE_ARENA*>(owner));
}

std::uint32_t* SX_PARSE_ARENA::take_block(int log2_slots) {
    // Free blocks of one size form a stack linked through slot 0. An empty stack falls back to a
    // fresh allocation of 4 << log2_slots bytes, e.g. 32 bytes for log2_slots 3.
    SX_REF& head = free_blocks_[log2_slots];
    if (head == 0) return static_cast<std::uint32_t*>(allocate(std::size_t{4} << log2_slots));
    auto* block = sx_at<std::uint32_t>(head);
    // Slot 0 stays readable while a block is free, but the rest was poisoned by give_block and
    // must be unpoisoned before reuse.
    sx_unpoison(block, std::size_t{4} << log2_slots);
    head = block[0];
    return block;
}

void SX_PARSE_ARENA::give_block(std::uint32_t* block, int log2_slots) {
    block[0] = free_blocks_[log2_slots];
    free_blocks_[log2_slots] = sx_ref(block);
    // The link in slot 0 is left unpoisoned so take_block can read it.
    sx_poison(block + 1, (std::size_t{4} << log2_slots) - 4);
}

namespace {

std::size_t side_slot(SX_REF node, std::size_t mask) {
    // Multiplicative hash of the reference with the low bits shifted off. The mask works because
    // the table size is always a power of two (64, then doubled).
    return (static_cast<std::size_t>(node) * 0x9E3779B1u >> 7) & mask;
}

}  // namespace

SX_REF SX_PARSE_ARENA::side_annex(SX_REF node) const {
    if (side_.empty()) return 0;
    std::size_t mask = side_.size() - 1;
    // Linear probing wraps around. The table is never more than half full, so a free slot ends
    // every search for an absent node.
    for (std::size_t i = side_slot(node, mask);; i = (i + 1) & mask) {
        std::uint64_t entry = side_[i];
        // Entries are only added or overwritten, so reaching a free slot means the node has no
        // annex.
        if (entry == 0) return 0;
        if (static_cast<SX_REF>(entry >> 32) == node) return static_cast<SX_REF>(entry);
    }
}

void SX_PARSE_ARENA::set_side_annex(SX_REF node, SX_REF annex) {
    // Grows before an insert would pass half load. The first insert makes 64 slots; each later
    // growth doubles the table and reinserts every entry, recounting side_count_.
    if (2 * (side_count_ + 1) > side_.size()) {
        std::vector<std::uint64_t> old(std::max<std::size_t>(64, 2 * side_.size()), 0);
        old.swap(side_);
        side_count_ = 0;
        for (std::uint64_t entry : old)
            if (entry != 0) set_side_annex(static_cast<SX_REF>(entry >> 32), static_cast<SX_REF>(entry));
    }
    std::size_t mask = side_.size() - 1;
    std::uint64_t entry = std::uint64_t{node} << 32 | annex;
    for (std::size_t i = side_slot(node, mask);; i = (i + 1) & mask) {
        if (side_[i] == 0) {
            side_[i] = entry;
            ++side_count_;
            return;
        }
        // Setting a node's annex again overwrites its entry without changing the count.
        if (static_cast<SX_REF>(side_[i] >> 32) == node) {
            side_[i] = entry;
            return;
        }
    }
}

SX_TREE_TEXT* SX_PARSE_ARENA::new_string(std::string_view text) {
    return SX_TREE_TEXT::make(*this, text);
}

// ---------------------------------------------------------------- SX_TREE_TEXT

void SX_TREE_TEXT::too_long() {
    throw std::length_error("SX_TREE_TEXT: text too long");
}

SX_TREE_TEXT* SX_TREE_TEXT::make_with_room(SX_PARSE_ARENA& arena, std::string_view text, std::size_t capacity) {
    // The capacity is at least the text's length and at most max_length.
    capacity = std::min(std::max(capacity, text.size()), max_length);
    // The first 8 bytes hold the head and the capacity word; the characters get at least 4 bytes,
    // rounded up to whole words.
    auto* result = new (arena.allocate(8 + round4(std::max<std::size_t>(capacity, 4)))) SX_TREE_TEXT();
    result->head_ = static_cast<std::uint32_t>(text.size()) | has_capacity;
    result->words()[0] = static_cast<std::uint32_t>(capacity);
    if (!text.empty()) std::memcpy(result->chars(), text.data(), text.size());
    return result;
}

void SX_TREE_TEXT::append(SX_PARSE_ARENA& arena, std::string_view more) {
    if (more.empty()) return;
    // Appends act on the text's current place, following any moved links.
    SX_TREE_TEXT* t = live();
    std::size_t length = t->head_ & length_mask;
    std::size_t grown = length + more.size();
    if (grown > max_length) too_long();
    bool fits;
    // Shared characters belong to other texts as well, so they are never written into.
    if (t->head_ & shared) {
        fits = false;
    } else if (t->head_ & has_capacity) {
        fits = grown <= t->words()[0];
    } else {
        // Characters take at least 4 bytes, rounded up to whole words.
        std::size_t area = round4(std::max<std::size_t>(length, 4));
        std::size_t needed = round4(std::max<std::size_t>(grown, 4));
        // Bytes inside the rounded area already belong to the text; past it, only a text that is
        // the arena's last allocation can grow. For example, length 5 growing to 9 gives area 8
        // and needed 12, so extend_last asks for 4 bytes.
        fits = needed <= area || arena.extend_last(t->chars() + area, needed - area);
    }
    if (fits) {
        std::memcpy(t->chars() + length, more.data(), more.size());
        t->head_ = (t->head_ & ~length_mask) | static_cast<std::uint32_t>(grown);
        return;
    }
    // `more` may lie in the old place, which stays as it is.
    SX_TREE_TEXT* moved_to = make_with_room(arena, t->view(), 2 * grown + 16);
    std::memcpy(moved_to->chars() + length, more.data(), more.size());
    // The head is set from scratch, so the copy carries no shared flag; its characters are its
    // own.
    moved_to->head_ = has_capacity | static_cast<std::uint32_t>(grown);
    // The old place becomes a forwarder that live() follows. Every layout has at least one word
    // after the head, so the new reference always fits.
    t->head_ = moved;
    t->words()[0] = sx_ref(moved_to);
}

std::ostream& operator<<(std::ostream& stream, const SX_TREE_TEXT& text) {
    return stream << text.view();
}
