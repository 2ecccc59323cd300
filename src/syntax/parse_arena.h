// One syntax tree's storage: its nodes, children arrays, texts and comments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SX_PARSE_NODE;

// Bump allocator for the nodes and arrays of one tree, plus a stable store for
// its texts. Everything lives until the arena is destroyed, which frees the
// whole tree at once and without walking it, however deep it is. A tree is
// owned jointly (std::shared_ptr) by whatever keeps nodes of it.
//
// Small objects go to chunks aligned on their own size, each starting with a
// pointer back to the arena: a node or array finds its arena from its own
// address (owner_of) instead of carrying a pointer.
class SX_PARSE_ARENA {
public:
    SX_PARSE_ARENA() = default;
    ~SX_PARSE_ARENA();
    SX_PARSE_ARENA(const SX_PARSE_ARENA&) = delete;
    SX_PARSE_ARENA& operator=(const SX_PARSE_ARENA&) = delete;

    static constexpr std::size_t max_small = 1024;  // largest object owner_of can serve

    // Storage for a trivially destructible object of at most max_small bytes,
    // 8-aligned; never freed one by one.
    void* allocate_small(std::size_t bytes) {
        bytes = (bytes + 7) & ~std::size_t{7};
        if (bytes > left_) return new_chunk_for(bytes);
        void* result = cursor_;
        cursor_ += bytes;
        left_ -= bytes;
        return result;
    }
    // Storage of any size, 8-aligned (slots of large arrays); not owner_of-able.
    void* allocate(std::size_t bytes);

    // The arena that holds an object made by allocate_small.
    static SX_PARSE_ARENA& owner_of(const void* object) {
        auto base = reinterpret_cast<std::uintptr_t>(object) & ~(chunk_size - 1);
        return **reinterpret_cast<SX_PARSE_ARENA* const*>(base);
    }

    // A new text owned by the arena; its address stays valid and it may be
    // changed in place (comments grow that way).
    std::string* new_string(std::string_view text);

    // Comments of nodes: few nodes have one, so they are kept aside.
    std::string* comment_of(const SX_PARSE_NODE* node) const;
    void set_comment_of(const SX_PARSE_NODE* node, std::string* text);


private:
    static constexpr std::size_t chunk_size = 64 * 1024;  // also the chunks' alignment
    static constexpr std::size_t chunk_header = 16;       // the owner pointer, padded

    void* new_chunk_for(std::size_t bytes);

    std::vector<std::byte*> chunks_;                       // aligned chunks, freed with the arena
    std::vector<std::unique_ptr<std::byte[]>> large_;      // blocks over max_small
    std::byte* cursor_ = nullptr;                          // next free byte of the last chunk
    std::size_t left_ = 0;                                 // free bytes after cursor_
    std::deque<std::string> strings_;                      // texts, at stable addresses
    std::unordered_map<const SX_PARSE_NODE*, std::string*> comments_;  // node -> its comment
};
