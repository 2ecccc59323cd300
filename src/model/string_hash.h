// Transparent string hashing, so tables keyed by std::string are searched with string_view.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct SX_STRING_HASH {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    std::size_t operator()(const std::string& text) const { return std::hash<std::string_view>{}(text); }
    std::size_t operator()(const char* text) const { return std::hash<std::string_view>{}(text); }
};
