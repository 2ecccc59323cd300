#include "syntax/parse_arena.h"

#include <cstdlib>
#include <new>

SX_PARSE_ARENA::~SX_PARSE_ARENA() {
    for (std::byte* chunk : chunks_) std::free(chunk);
}

void* SX_PARSE_ARENA::new_chunk_for(std::size_t bytes) {
    if (bytes > max_small) return allocate(bytes);
    auto* chunk = static_cast<std::byte*>(std::aligned_alloc(chunk_size, chunk_size));
    if (chunk == nullptr) throw std::bad_alloc();
    chunks_.push_back(chunk);
    *reinterpret_cast<SX_PARSE_ARENA**>(chunk) = this;
    cursor_ = chunk + chunk_header;
    left_ = chunk_size - chunk_header;
    return allocate_small(bytes);
}

void* SX_PARSE_ARENA::allocate(std::size_t bytes) {
    bytes = (bytes + 7) & ~std::size_t{7};
    if (bytes <= max_small) return allocate_small(bytes);
    large_.push_back(std::unique_ptr<std::byte[]>(new std::byte[bytes]));  // left uninitialised
    return large_.back().get();
}

std::string* SX_PARSE_ARENA::new_string(std::string_view text) {
    return &strings_.emplace_back(text);
}

std::string* SX_PARSE_ARENA::comment_of(const SX_PARSE_NODE* node) const {
    auto found = comments_.find(node);
    return found == comments_.end() ? nullptr : found->second;
}

void SX_PARSE_ARENA::set_comment_of(const SX_PARSE_NODE* node, std::string* text) {
    comments_[node] = text;
}
