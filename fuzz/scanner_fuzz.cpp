// Fuzz target: the scanner on arbitrary bytes, from each start condition, from a text and from a file.
//
// Besides the sanitizers it checks what the parser relies on: every token
// code is one the parser knows, positions start at line 1 column 1 and
// lines never go back, the input ends after a bounded number of tokens, and
// reading the same bytes from a file (in blocks) gives the very tokens,
// positions and texts that reading them from a text gives.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "syntax/scanner.h"

namespace {

struct TOKEN {
    int code;
    int line;
    int column;
    std::string text;  // the text of the leaf last made, "" when there is none yet

    bool operator==(const TOKEN&) const = default;
};

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "scanner finding: %s\n", what);
    __builtin_trap();
}

bool known_code(int code) {
    return (code >= 0 && code <= 255) || (code >= SX_EIFFEL_TOKENS::E_CHARACTER && code <= SX_EIFFEL_TOKENS::E_OLD);
}

std::vector<TOKEN> scan(SX_EIFFEL_SCANNER& scanner, std::size_t size) {
    std::vector<TOKEN> tokens;
    // Every token but the last consumes at least one character.
    const std::size_t limit = size + 2;
    int last_line = 1;
    for (;;) {
        scanner.read_token();
        int code = scanner.last_token();
        if (!known_code(code)) finding("unknown token code");
        if (scanner.line() < last_line) finding("line went back");
        if (scanner.line() < 1 || scanner.column() < 1) finding("position before line 1, column 1");
        last_line = scanner.line();
        const SX_PARSE_NODE* leaf = scanner.last_sx_parse_node_value;
        tokens.push_back({code, scanner.line(), scanner.column(),
                          leaf ? std::string(leaf->nodevalue_view().value_or("")) : std::string()});
        if (code == 0) return tokens;
        if (tokens.size() > limit) finding("more tokens than characters");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<TOKEN> from_text;
    for (int sc = SX_EIFFEL_SCANNER::INITIAL; sc <= SX_EIFFEL_SCANNER::HEADER_COMMENT; ++sc) {
        try {
            SX_EIFFEL_SCANNER scanner;
            scanner.set_input_text(text);
            scanner.set_start_condition(sc);
            std::vector<TOKEN> tokens = scan(scanner, size);
            if (sc == SX_EIFFEL_SCANNER::INITIAL) from_text = std::move(tokens);
        } catch (const SX_CONTRACT_VIOLATION& violation) {
            fuzz::note_contract(violation);
            if (sc == SX_EIFFEL_SCANNER::INITIAL) return 0;
        }
    }
    if (size == 0) return 0;  // fmemopen wants a buffer
    std::unique_ptr<std::FILE, file_closer> file(fmemopen(const_cast<std::uint8_t*>(data), size, "rb"));
    if (!file) return 0;
    std::vector<TOKEN> from_file;
    try {
        SX_EIFFEL_SCANNER scanner;
        scanner.set_input_file(file.get());
        from_file = scan(scanner, size);
    } catch (const SX_CONTRACT_VIOLATION& violation) {
        fuzz::note_contract(violation);
        finding("a file broke a contract that the same text did not");
    }
    if (from_file != from_text) finding("a file and a text with the same bytes scan differently");
    return 0;
}
