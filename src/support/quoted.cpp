/*
 * Quotes text for a one-line message: control bytes are hex-escaped, and every other byte is
 * copied, quotes and backslashes included.
 */
#include "support/quoted.h"

std::string quoted(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string result = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // For example, a tab (0x09) becomes \x09; bytes from 0x80 up count as printable.
        if (byte < 0x20 || byte == 0x7f) {
            result += "\\x";
            result += digits[byte >> 4];
            result += digits[byte & 15];
        } else {
            result += c;
        }
    }
    result += '"';
    return result;
}
