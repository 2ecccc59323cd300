// One syntax tree's storage: extents of the process-wide pool, with the tree's texts.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <deque>
#include <iosfwd>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "support/memory_pool.h"

// A 32-bit reference to an object in the pool: its distance from the pool's
// base in 4-byte units; 0 for none.
using SX_REF = std::uint32_t;

template <class T>
inline T* sx_at(SX_REF ref) {
    return ref == 0 ? nullptr : reinterpret_cast<T*>(SX_MEMORY_POOL::at(ref));
}
inline SX_REF sx_ref(const void* object) {
    return object == nullptr ? 0 : SX_MEMORY_POOL::ref_of(object);
}

// Bump allocator for everything of one tree: nodes, children arrays, texts,
// descriptions. Nothing is freed one by one; the arena gives its extents back
// to the pool when it is destroyed, which frees a tree at once and without
// walking it, however deep it is. A tree is owned jointly (std::shared_ptr) by
// whatever keeps nodes of it.
//
// While a file is parsed its arena is the only one growing, so its extent
// ends at the pool's frontier and grows in place; trim gives back what a
// finished tree did not use. Objects are 4-aligned (8-aligned on request)
// and must be trivially destructible; strings made on demand afterwards are
// kept aside (keep) and go with the arena.
class SX_TREE_TEXT;

class SX_PARSE_ARENA {
public:
    // expected_bytes: how much the tree is likely to take (the first extent).
    explicit SX_PARSE_ARENA(std::size_t expected_bytes = 0) : expected_(expected_bytes), resource_(*this) {}
    ~SX_PARSE_ARENA();
    SX_PARSE_ARENA(const SX_PARSE_ARENA&) = delete;
    SX_PARSE_ARENA& operator=(const SX_PARSE_ARENA&) = delete;

    static constexpr std::size_t max_object = std::size_t{1} << 30;  // largest single allocation

    // Storage for `bytes`, 4-aligned (or `align`-aligned), uninitialised.
    void* allocate(std::size_t bytes) {
        bytes = (bytes + 3) & ~std::size_t{3};
        if (bytes > left()) return allocate_slow(bytes);
        void* result = cursor_;
        cursor_ += bytes;
        sx_unpoison(result, bytes);
        return result;
    }
    void* allocate(std::size_t bytes, std::size_t align);

    // Grows the allocation that ends at `end` by `bytes` in place, when it is
    // the arena's last one and room can be had there; false otherwise.
    bool extend_last(const void* end, std::size_t bytes);

    // Gives the unused tail of the arena's last extent back to the pool.
    void trim() noexcept;
    // Sizes the first extent, before anything is allocated.
    void expect(std::size_t bytes) {
        if (current_.start == nullptr && earlier_.empty()) expected_ = bytes;
    }

    // The arena that holds an object it allocated.
    static SX_PARSE_ARENA& owner_of(const void* object);

    // Blocks of 2^k 4-byte slots given back by growing arrays, for reuse.
    std::uint32_t* take_block(int log2_slots);
    void give_block(std::uint32_t* block, int log2_slots);

    // The arena as a memory resource, for the containers that objects in it
    // keep; giving memory back does nothing.
    std::pmr::memory_resource* resource() { return &resource_; }

    // Annexes of the nodes that have no word to hold one (see SX_PARSE_NODE),
    // by node reference; 0 for none.
    SX_REF side_annex(SX_REF node) const;
    void set_side_annex(SX_REF node, SX_REF annex);

    // A new text of the tree, holding a copy of `text`.
    SX_TREE_TEXT* new_string(std::string_view text);

    // A string made after the tree was built (a printed form asked for
    // later), kept until the arena goes.
    const std::string& keep(std::string text) { return kept_.emplace_back(std::move(text)); }

    // Bytes handed out so far (tests, benchmarks).
    std::size_t used_bytes() const { return used_ + static_cast<std::size_t>(cursor_ - current_.start); }

private:
    std::size_t left() const { return static_cast<std::size_t>(current_.end() - cursor_); }
    void* allocate_slow(std::size_t bytes);

    SX_MEMORY_POOL::EXTENT current_;                // the extent allocations come from
    std::byte* cursor_ = nullptr;                   // next free byte of current_
    std::vector<SX_MEMORY_POOL::EXTENT> earlier_;   // full extents, given back with the arena
    std::size_t used_ = 0;                          // bytes used in earlier_
    std::size_t expected_ = 0;                      // size hint for the first extent
    SX_REF free_blocks_[32] = {};                   // by log2 of the slot count, linked through slot 0
    std::deque<std::string> kept_;
    std::vector<std::uint64_t> side_;               // open addressing: node << 32 | annex, 0 free
    std::size_t side_count_ = 0;

    struct RESOURCE : std::pmr::memory_resource {
        explicit RESOURCE(SX_PARSE_ARENA& owner) : arena(owner) {}
        void* do_allocate(std::size_t bytes, std::size_t align) override { return arena.allocate(bytes, align); }
        void do_deallocate(void*, std::size_t, std::size_t) override {}
        bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
        SX_PARSE_ARENA& arena;
    } resource_;
};

// A text of a syntax tree: a leaf's value, a marker or a comment. It has an
// identity: nodes hold it by reference and share it, and it grows in place
// (comments do), every holder seeing the longer text.
//
// Layout: a head word (length, flags) and the characters, at least 4 bytes of
// them; or, for a text whose characters are shared with other texts (the
// scanner shares the characters of the names of one file), a head word and
// the reference of the characters. A text grown where it stood keeps its
// place; one that cannot grow there (shared characters never can) moves to a
// new place with room to spare and leaves its new reference in its old place,
// which every holder follows. So growth stays linear overall and the object a
// holder has never changes.
class SX_TREE_TEXT {
public:
    static constexpr std::size_t max_length = (std::size_t{1} << 29) - 1;

    // A new text holding a copy of `text`.
    static SX_TREE_TEXT* make(SX_PARSE_ARENA& arena, std::string_view text) {
        if (text.size() > max_length) too_long();
        return make_at(arena.allocate(bytes_for(text.size())), text);
    }
    // Bytes a new text of `length` characters takes.
    static std::size_t bytes_for(std::size_t length) {
        return 4 + ((std::max<std::size_t>(length, 4) + 3) & ~std::size_t{3});
    }
    // A new text in storage of bytes_for (text.size ()); requires text.size () <= max_length.
    static SX_TREE_TEXT* make_at(void* storage, std::string_view text) {
        auto* result = new (storage) SX_TREE_TEXT();
        result->head_ = static_cast<std::uint32_t>(text.size());
        if (!text.empty()) std::memcpy(result->chars(), text.data(), text.size());
        return result;
    }
    // Characters that shared texts refer to: `text` copied into the arena.
    static SX_REF make_characters(SX_PARSE_ARENA& arena, std::string_view text) {
        if (text.size() > max_length) too_long();
        void* storage = arena.allocate(std::max<std::size_t>(text.size(), 1));
        if (!text.empty()) std::memcpy(storage, text.data(), text.size());
        return sx_ref(storage);
    }
    static constexpr std::size_t shared_bytes = 8;
    // A new text in storage of shared_bytes, of the `length` characters at
    // `characters` (made by make_characters).
    static SX_TREE_TEXT* make_shared_at(void* storage, SX_REF characters, std::size_t length) {
        auto* result = new (storage) SX_TREE_TEXT();
        result->head_ = static_cast<std::uint32_t>(length) | shared;
        result->words()[0] = characters;
        return result;
    }

    std::string_view view() const {
        const SX_TREE_TEXT* t = live();
        return {t->chars(), t->head_ & length_mask};
    }
    operator std::string_view() const { return view(); }
    std::size_t size() const { return live()->head_ & length_mask; }
    bool empty() const { return size() == 0; }

    // Appends `more`, keeping the text's identity.
    void append(SX_PARSE_ARENA& arena, std::string_view more);
    void append(std::string_view more) { append(SX_PARSE_ARENA::owner_of(this), more); }

    friend bool operator==(const SX_TREE_TEXT& text, std::string_view other) { return text.view() == other; }
    friend std::ostream& operator<<(std::ostream& stream, const SX_TREE_TEXT& text);

private:
    static constexpr std::uint32_t length_mask = (1u << 29) - 1;
    static constexpr std::uint32_t shared = 1u << 29;        // the next word is the characters' reference
    static constexpr std::uint32_t has_capacity = 1u << 30;  // a capacity word precedes the characters
    static constexpr std::uint32_t moved = 1u << 31;         // the next word is the new place

    SX_TREE_TEXT() = default;
    [[noreturn]] static void too_long();
    static SX_TREE_TEXT* make_with_room(SX_PARSE_ARENA& arena, std::string_view text, std::size_t capacity);
    const std::uint32_t* words() const { return reinterpret_cast<const std::uint32_t*>(this + 1); }
    std::uint32_t* words() { return reinterpret_cast<std::uint32_t*>(this + 1); }
    const char* chars() const {
        if (head_ & shared) return reinterpret_cast<const char*>(SX_MEMORY_POOL::at(words()[0]));
        return reinterpret_cast<const char*>(words() + ((head_ & has_capacity) ? 1 : 0));
    }
    char* chars() { return reinterpret_cast<char*>(words() + ((head_ & has_capacity) ? 1 : 0)); }
    const SX_TREE_TEXT* live() const {
        const SX_TREE_TEXT* t = this;
        while (t->head_ & moved) t = sx_at<const SX_TREE_TEXT>(t->words()[0]);
        return t;
    }
    SX_TREE_TEXT* live() { return const_cast<SX_TREE_TEXT*>(static_cast<const SX_TREE_TEXT*>(this)->live()); }

    std::uint32_t head_ = 0;  // length | shared | has_capacity | moved
};
static_assert(sizeof(SX_TREE_TEXT) == 4, "a text's head is one word");
