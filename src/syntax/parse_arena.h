// One syntax tree's storage: its nodes, children arrays and texts.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Bump allocator for the nodes and arrays of one tree, plus a stable store for
// its texts. Everything lives until the arena is destroyed, which frees the
// whole tree at once and without walking it, however deep it is. A tree is
// owned jointly (std::shared_ptr) by whatever keeps nodes of it.
class SX_PARSE_ARENA {
public:
    SX_PARSE_ARENA() = default;
    SX_PARSE_ARENA(const SX_PARSE_ARENA&) = delete;
    SX_PARSE_ARENA& operator=(const SX_PARSE_ARENA&) = delete;

    // Raw storage for trivially destructible objects; never freed one by one.
    void* allocate(std::size_t bytes, std::size_t align);

    template <class T, class... Args>
    T* create(Args&&... args) {
        static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed one by one");
        return new (allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    }

    // A new text owned by the arena; its address stays valid and it may be
    // changed in place (comments grow that way).
    std::string* new_string(std::string_view text);

    std::size_t bytes_reserved() const { return chunk_bytes_total_; }

private:
    static constexpr std::size_t chunk_size = 64 * 1024;

    std::vector<std::unique_ptr<std::byte[]>> chunks_;  // storage of nodes and arrays
    std::byte* cursor_ = nullptr;                        // next free byte of the last chunk
    std::size_t left_ = 0;                               // free bytes after cursor_
    std::size_t chunk_bytes_total_ = 0;                  // bytes of all chunks
    std::deque<std::string> strings_;                    // texts, at stable addresses
};
