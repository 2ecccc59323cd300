/*
 * Turns a token code into printable text: fixed texts for the error code -1 and the end code 0, a
 * table entry for named codes, a quoted and escaped character for codes 1 to 255, and a fallback
 * text for anything else.
 */
#include "syntax/tokens.h"

#include <iterator>

#include "support/contract.h"

namespace {

const char* const named_tokens[] = {
#include "syntax/token_names.inc"
};
// Keeps the included table at exactly one name per named code, so the index a_token -
// first_named_token stays within it.
static_assert(std::size(named_tokens) == SX_EIFFEL_TOKENS::last_named_token - SX_EIFFEL_TOKENS::first_named_token + 1);

// A character code between apostrophes, escaped where the character is not plain.
std::string character_name(int code) {
    std::string name = "'";
    switch (code) {
    case 8: name += "\\b"; break;
    case 9: name += "\\t"; break;
    case 10: name += "\\n"; break;
    case 12: name += "\\f"; break;
    case 13: name += "\\r"; break;
    case 34: name += "\\\""; break;
    case 39: name += "\\'"; break;
    default:
        if (code == 32 || code == 33 || code == 35 || code == 36 || code == 38 || (code >= 40 && code <= 126)) {
            name += static_cast<char>(code);
        } else {
            char octal[4];
            int n = 0;
            // Octal digits come out lowest first and are copied back in reverse; codes reach at
            // most 255, octal 377, so three digits fit; 200 gives '\310'.
            for (int value = code; value > 0; value /= 8) octal[n++] = static_cast<char>('0' + value % 8);
            name += '\\';
            while (n > 0) name += octal[--n];
        }
    }
    name += '\'';
    return name;
}

}  // namespace

std::string SX_EIFFEL_TOKEN_CODES::token_name(int a_token) {
    std::string result;
    if (a_token == -1) {
        result = "Error token";
    } else if (a_token == 0) {
        result = "EOF token";
    } else if (a_token >= first_named_token && a_token <= last_named_token) {
        result = named_tokens[a_token - first_named_token];
    } else if (a_token >= 1 && a_token <= 255) {
        result = character_name(a_token);
    } else {
        result = "Unknown token";
    }
    ensure(!result.empty(), "SX_EIFFEL_TOKENS.token_name", "token_name_not_void");
    return result;
}
