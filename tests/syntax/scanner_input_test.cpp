// Tests of the scanner's input: files read in blocks, long tokens, and arbitrary bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "syntax/scanner.h"

namespace {

using SC = SX_EIFFEL_SCANNER;
using TK = SX_EIFFEL_TOKENS;

// (code, value or "", line, column) of every token up to the end of input.
using Token = std::tuple<int, std::string, int, int>;

// Collects every token up to code 0, recording the code, the text of a leaf made by that very
// read, and the scanner's line and column afterwards. The one-million cap stops the loop if the
// end of input were never reported.
std::vector<Token> tokens_of(SC& s) {
    std::vector<Token> out;
    do {
        // A read that makes no leaf leaves last_sx_parse_node_value as it was, as the BIT keyword
        // does. Only a changed pointer marks a leaf of this token; otherwise the value stays
        // empty.
        SX_PARSE_NODE* before = s.last_sx_parse_node_value;
        s.read_token();
        SX_PARSE_NODE* leaf = s.last_sx_parse_node_value;
        std::string value(leaf != before && leaf->nodevalue() ? leaf->nodevalue()->view() : "");
        out.emplace_back(s.last_token(), value, s.line(), s.column());
    } while (s.last_token() != 0 && out.size() < 1000000);
    return out;
}

// A temporary file holding the given bytes, rewound.
struct TempFile {
    // std::tmpfile opens an unnamed file that is removed on fclose. The bytes are written and the
    // file rewound so that the scanner starts at its first byte.
    std::FILE* f = std::tmpfile();
    explicit TempFile(const std::string& bytes) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    ~TempFile() { std::fclose(f); }
};

// Scans the bytes through the file path. s is declared after file, so the scanner is destroyed
// before TempFile's destructor closes the FILE it reads.
std::vector<Token> scan_file(const std::string& bytes) {
    TempFile file(bytes);
    SC s;
    s.reset();
    s.set_input_file(file.f);
    return tokens_of(s);
}

// Scans the same bytes as text; the tests below compare file input against this.
std::vector<Token> scan_text(const std::string& text) {
    SC s;
    s.set_input_text(text);
    return tokens_of(s);
}

const char* const class_text =
    "indexing\n"
    "\tdescription: \"A sample%N class\"\n"
    "class SAMPLE [G -> COMPARABLE]\n"
    "inherit ANY redefine out end\n"
    "create make\n"
    "feature -- Access\n"
    "\tcount: INTEGER\n"
    "\tmake (n: INTEGER) is\n"
    "\t\t\t-- Set count.\n"
    "\t\trequire n >= 0 local s: STRING do\n"
    "\t\t\tcount := n + 1_000 * 0x1F; s := \"[\n"
    "\t\t\t\tverbatim\n"
    "\t\t\t]\"\n"
    "\t\t\tif 'a' /= '%N' and then 1.5e3 > .5 then s := once \"x\" end\n"
    "\t\tensure count = n + 1_000\n"
    "\t\tend\n"
    "\tinfix \"+\" (o: like Current): like Current is do Result := o end\n"
    "\tprefix \"#\": BOOLEAN is do Result := 0101b /= Void end\n"
    "invariant count >= 0\n"
    "end -- class SAMPLE\n";

// Reading a file in blocks must give the same codes, values and positions as reading the whole
// text at once.
TEST(ScannerInput, FileAndTextScanAlike) {
    EXPECT_EQ(scan_file(class_text), scan_text(class_text));
}

// Three tokens of 30000 characters must each come back whole from file input: a string, a
// %N-joined string and a brace verbatim string, plus a comment. A carriage return before each line
// feed must change nothing.
TEST(ScannerInput, LongTokensAcrossBlocks) {
    // Texts well beyond the block size, with carriage returns everywhere.
    std::string body;
    // body repeats abcdefgh, so it has 30000 characters and no blank, quote or percent sign.
    for (int i = 0; i < 30000; ++i) body += "abcdefgh"[i % 8];
    std::string crlf;
    std::string plain = "x := \"" + body + "\"\n-- " + body + "\ny := \"" + body + "%N" + body + "\"\n" + "\"{\n" +
                        body + "\n" + body + "\n}\"\n" + "z\n";
    // crlf is plain with a carriage return put before each line feed.
    for (char c : plain) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    auto tokens = scan_file(crlf);
    EXPECT_EQ(tokens, scan_text(plain));
    // There are nine tokens: x, :=, string, y, :=, string, verbatim string, z and the end. The
    // comment line yields none.
    ASSERT_EQ(tokens.size(), 9u);
    EXPECT_EQ(tokens[2], (Token{TK::E_STRING, body, 1, 6}));
    EXPECT_EQ(tokens[3], (Token{TK::E_IDENTIFIER, "y", 3, 1}));
    // The string's column is the one after its last %N. The quote is at column 6, body fills 7 to
    // 30006, and % and N take 30007 and 30008, giving 30009.
    EXPECT_EQ(tokens[5], (Token{TK::E_STRING, body + "%N" + body, 3, 30009}));
    // The verbatim string reports its last content line, 6, and the column just past its 30000
    // characters.
    EXPECT_EQ(tokens[6], (Token{TK::E_STRING, body + "\n" + body, 6, 30001}));
    EXPECT_EQ(tokens[7], (Token{TK::E_IDENTIFIER, "z", 8, 1}));
    EXPECT_EQ(tokens[8], (Token{0, "", 9, 1}));
}

// Ctrl-Z ends file input, so the unclosed string after it is never reached, and the end keeps the
// class text's own position.
TEST(ScannerInput, CtrlZEndsAFile) {
    std::string text = std::string(class_text) + "\x1A" + "garbage \"never closed";
    auto tokens = scan_file(text);
    EXPECT_EQ(tokens, scan_text(class_text));
    EXPECT_EQ(tokens.back(), (Token{0, "", 21, 1}));
}

// An empty file, a null FILE and a scanner never given input all give only the end of input at
// 1:1.
TEST(ScannerInput, EmptyAndMissingFiles) {
    EXPECT_EQ(scan_file(""), (std::vector<Token>{{0, "", 1, 1}}));
    SC s;
    s.set_input_file(nullptr);
    EXPECT_EQ(tokens_of(s), (std::vector<Token>{{0, "", 1, 1}}));
    SC fresh;  // no input at all
    EXPECT_EQ(tokens_of(fresh), (std::vector<Token>{{0, "", 1, 1}}));
}

TEST(ScannerInput, NewInputStartsAfresh) {
    SC s;
    s.set_input_text("\"open");
    s.read_token();
    s.set_input_text("a\nb");
    auto tokens = tokens_of(s);
    EXPECT_EQ(tokens, (std::vector<Token>{{TK::E_IDENTIFIER, "a", 1, 1}, {TK::E_IDENTIFIER, "b", 2, 1}, {0, "", 2, 2}}));
    s.set_input_text(std::string("x\0y", 3));
    s.read_token();
    s.read_token();
    s.set_input_text("z");
    EXPECT_EQ(tokens_of(s), (std::vector<Token>{{TK::E_IDENTIFIER, "z", 1, 1}, {0, "", 1, 2}}));
}

// Every request makes progress and ends: positions never go back, no more
// tokens than characters (plus the error at the end of a string), and the
// end of input stays the end of input.
void check_terminates(const std::string& text, std::mt19937& rng) {
    // node can serve as the comment node, so comments met during the scan may be attached to it.
    SC s;
    SX_PARSE_NODE* node = s.newnode(SX_NODE_TYPE::NT_FEATURE, nullptr, 1);
    s.set_input_text(text);
    std::size_t count = 0;
    int line = 1, column = 1;
    for (;;) {
        // About one read in eight switches the start condition, and one in eight sets or clears
        // the comment node, so switches land at arbitrary points of the text.
        if (rng() % 8 == 0) s.set_start_condition(rng() % 2 ? SC::HEADER_COMMENT : SC::INITIAL);
        if (rng() % 8 == 0) s.comment_node = rng() % 2 ? node : nullptr;
        s.read_token();
        ++count;
        ASSERT_GE(s.last_token(), 0);
        // The position after a read may never be before the one after the previous read. The text
        // is printed so that a failing input can be seen.
        ASSERT_TRUE(s.line() > line || (s.line() == line && s.column() >= column)) << text;
        line = s.line();
        column = s.column();
        if (s.last_token() == 0) break;
        // Each token other than the end uses at least one character; one extra is allowed for the
        // error at an unclosed string's end.
        ASSERT_LE(count, text.size() + 1) << text;
    }
    // Two more reads after the end must repeat code 0 without moving.
    for (int i = 0; i < 2; ++i) {
        s.read_token();
        ASSERT_EQ(s.last_token(), 0);
        ASSERT_EQ(s.line(), line);
        ASSERT_EQ(s.column(), column);
    }
}

TEST(ScannerInput, RandomBytesAndMutatedClassTexts) {
    // A fixed seed makes a failing input reproducible.
    std::mt19937 rng(20240517);
    // Holds characters that start, escape, quote or end tokens, digits and number letters, blanks,
    // carriage return, Ctrl-Z, DEL and one high byte.
    const std::string alphabet = "\"'%-/\\[]{}()|.#@&_01239aAeEbBxXnN \t\r\n\x1A\x7F\xC8";
    // One byte in three is any of the 256 values; the rest come from alphabet.
    auto random_byte = [&] {
        return rng() % 3 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    };
    for (int round = 0; round < 1500; ++round) {
        // Texts are 0 to 199 bytes long.
        std::string text(rng() % 200, ' ');
        for (char& c : text) c = random_byte();
        // NUL ends the scan early; keep it rare so that the rest is reached.
        if (round % 4 != 0)
            for (char& c : text)
                if (c == 0) c = 'z';
        check_terminates(text, rng);
    }
    const std::string base = class_text;
    for (int round = 0; round < 1500; ++round) {
        std::string text = base;
        // Makes one to six edits, each an insert, an erase of up to eight bytes or a replacement.
        // at may equal the size, so only an insert acts at the very end.
        for (int edits = 1 + rng() % 6; edits > 0; --edits) {
            std::size_t at = rng() % (text.size() + 1);
            switch (rng() % 3) {
            case 0: text.insert(at, 1, random_byte()); break;
            case 1: if (at < text.size()) text.erase(at, 1 + rng() % 8); break;
            default: if (at < text.size()) text[at] = random_byte();
            }
        }
        check_terminates(text, rng);
    }
}

}  // namespace
