#include "syntax/parse_arena.h"

#include <algorithm>
#include <cstdint>

void* SX_PARSE_ARENA::allocate(std::size_t bytes, std::size_t align) {
    std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(cursor_) % align) % align;
    if (cursor_ == nullptr || pad + bytes > left_) {
        std::size_t size = std::max(chunk_size, bytes + align);
        chunks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[size]));  // left uninitialised
        chunk_bytes_total_ += size;
        cursor_ = chunks_.back().get();
        left_ = size;
        pad = (align - reinterpret_cast<std::uintptr_t>(cursor_) % align) % align;
    }
    std::byte* result = cursor_ + pad;
    cursor_ = result + bytes;
    left_ -= pad + bytes;
    return result;
}

std::string* SX_PARSE_ARENA::new_string(std::string_view text) {
    return &strings_.emplace_back(text);
}
