// Lexical scanner of Eiffel class text: input, positions, rule actions, node factories.
#include "syntax/scanner.h"

#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "support/contract.h"

// Everything a scanner keeps besides its public attributes.
struct SX_SCANNER_STATE {
    void* lexer = nullptr;         // the generated automaton (yyscan_t)
    void* lexer_buffer = nullptr;  // the automaton's view of `input` (YY_BUFFER_STATE)

    // The whole input, filtered, followed by the two NULs that mark the end
    // for the automaton, which scans it in place.
    std::unique_ptr<char[]> input;
    std::size_t input_capacity = 0;
    std::size_t input_length = 0;
    bool nul_ended = false;  // a NUL outside a string ended the input
#ifndef NDEBUG
    bool lines_uncounted = false;  // the last match held a line feed that no rule counted
#endif

    // Position of the next unread character.
    int next_line = 1;
    int next_column = 1;

    // Where strings read in pieces and grouped numbers are assembled.
    std::string eif_buffer;

    // The characters of the names met so far, shared by their leaves' texts:
    // open addressing over (hash, characters, length), a free entry has length 0.
    struct NAME {
        std::uint32_t hash;
        SX_REF characters;
        std::uint32_t length;
    };
    std::vector<NAME> names;
    std::size_t name_count = 0;
    std::vector<SX_REF> keyword_names;  // characters of token names, by code; 0 until made
};

// The rule actions and the input filter; the generated scanner calls these.
struct SX_SCANNER_ACTIONS {
    using TK = SX_EIFFEL_TOKENS;

    static SX_SCANNER_STATE& state(SX_EIFFEL_SCANNER& s) { return *s.state_; }
    static std::string& buffer(SX_EIFFEL_SCANNER& s) { return s.state_->eif_buffer; }

    // The input filter, in place over the whole text: the first Ctrl-Z
    // ends it and carriage returns are dropped. Answers the length kept.
    static std::size_t filter(char* text, std::size_t length) {
        if (const void* stop = std::memchr(text, 26, length))
            length = static_cast<std::size_t>(static_cast<const char*>(stop) - text);
        char* out = text;
        const char* in = text;
        const char* end = text + length;
        while (in != end) {
            const char* cr = static_cast<const char*>(std::memchr(in, '\r', static_cast<std::size_t>(end - in)));
            const char* stop = cr != nullptr ? cr : end;
            if (out != in) std::memmove(out, in, static_cast<std::size_t>(stop - in));
            out += stop - in;
            in = cr != nullptr ? cr + 1 : end;
        }
        return static_cast<std::size_t>(out - text);
    }

    // A match begins: it takes the position of the next unread character,
    // which then moves over the matched text as over a line's characters.
    static void begin_match(SX_EIFFEL_SCANNER& s, [[maybe_unused]] const char* text, int length) {
        SX_SCANNER_STATE& st = *s.state_;
#ifndef NDEBUG
        check_invariant(!st.lines_uncounted, "SX_EIFFEL_SCANNER.begin_match", "line_feeds_counted");
        st.lines_uncounted = std::memchr(text, '\n', static_cast<std::size_t>(length)) != nullptr;
#endif
        s.line_ = st.next_line;
        s.column_ = st.next_column;
        st.next_column += length;
    }

    // The match may hold line feeds: the next position is after the last.
    static void count_lines(SX_EIFFEL_SCANNER& s, const char* text, int length) {
        SX_SCANNER_STATE& st = *s.state_;
        const char* end = text + length;
        const char* last = end;
        int lines = 0;
        for (const char* p = text; p != end; ++p) {
            if (*p == '\n') {
                ++lines;
                last = p;
            }
        }
        if (lines > 0) {
            st.next_line = s.line_ + lines;
            st.next_column = 1 + static_cast<int>(end - last - 1);
        }
#ifndef NDEBUG
        st.lines_uncounted = false;
#endif
    }

    static void end_of_input(SX_EIFFEL_SCANNER& s) {
        s.line_ = s.state_->next_line;
        s.column_ = s.state_->next_column;
    }

    // The token's leaf at the match's position.
    static int leaf(SX_EIFFEL_SCANNER& s, int token, int nt, const char* text, int length) {
        s.last_sx_parse_node_value = SX_PARSE_NODE::text_leaf(
            *s.arena_, nt, std::string_view(text, static_cast<std::size_t>(length)), s.line_, s.column_);
        return token;
    }

    // A name's leaf, its characters shared with every leaf of the same name.
    static int name_leaf(SX_EIFFEL_SCANNER& s, int token, int nt, const char* text, int length) {
        s.last_sx_parse_node_value = SX_PARSE_NODE::shared_text_leaf(
            *s.arena_, nt, name_characters(s, std::string_view(text, static_cast<std::size_t>(length))),
            static_cast<std::size_t>(length), s.line_, s.column_);
        return token;
    }

    static SX_REF name_characters(SX_EIFFEL_SCANNER& s, std::string_view name) {
        SX_SCANNER_STATE& st = *s.state_;
        if (2 * (st.name_count + 1) > st.names.size()) grow_names(st);
        std::uint32_t hash = 2166136261u;
        for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        std::size_t mask = st.names.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            SX_SCANNER_STATE::NAME& entry = st.names[i];
            if (entry.length == 0) {
                entry = {hash, SX_TREE_TEXT::make_characters(*s.arena_, name), static_cast<std::uint32_t>(name.size())};
                ++st.name_count;
                return entry.characters;
            }
            if (entry.hash == hash && entry.length == name.size() &&
                std::memcmp(SX_MEMORY_POOL::at(entry.characters), name.data(), name.size()) == 0)
                return entry.characters;
        }
    }

    static void grow_names(SX_SCANNER_STATE& st) {
        std::vector<SX_SCANNER_STATE::NAME> old(std::max<std::size_t>(256, 2 * st.names.size()));
        old.swap(st.names);
        std::size_t mask = st.names.size() - 1;
        for (const SX_SCANNER_STATE::NAME& entry : old) {
            if (entry.length == 0) continue;
            std::size_t i = entry.hash & mask;
            while (st.names[i].length != 0) i = (i + 1) & mask;
            st.names[i] = entry;
        }
    }

    // Comment text: what follows the two dashes, white space trimmed at both ends.
    static std::string_view comment_text(const char* text, int length) {
        auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
        const char* first = text + 2;
        const char* last = text + length;
        while (first != last && blank(*first)) ++first;
        while (last != first && blank(last[-1])) --last;
        return std::string_view(first, static_cast<std::size_t>(last - first));
    }

    static int comment_token(SX_EIFFEL_SCANNER& s, const char* text, int length) {
        s.last_sx_parse_node_value =
            SX_PARSE_NODE::text_leaf(*s.arena_, TK::E_COMMENT, comment_text(text, length), s.line_, s.column_);
        return TK::E_COMMENT;
    }

    // Hangs a comment line on comment_node: its first line becomes the
    // node's comment, later lines are appended in place after a line feed.
    static void attach_comment(SX_EIFFEL_SCANNER& s, const char* text, int length) {
        SX_PARSE_NODE* node = s.comment_node;
        if (node == nullptr) return;
        std::string_view line = comment_text(text, length);
        if (SX_TREE_TEXT* comment = node->comment()) {
            comment->append(*s.arena_, "\n");
            comment->append(*s.arena_, line);
        } else {
            node->set_comment(s.newstring(line));
        }
    }

    // The decimal code of a numeric escape; too large a value sticks at
    // INT_MAX rather than wrapping round to a valid code.
    static int escape_code(const char* digits) {
        long long value = 0;
        for (; *digits >= '0' && *digits <= '9'; ++digits) {
            value = value * 10 + (*digits - '0');
            if (value > INT_MAX) value = INT_MAX;
        }
        return static_cast<int>(value);
    }

    // The character that an escape letter stands for.
    static char escape_character(char letter) {
        switch (letter) {
        case 'A': return '@';
        case 'B': return '\b';
        case 'C': return '^';
        case 'D': return '$';
        case 'F': return '\f';
        case 'H': return '\\';
        case 'L': return '~';
        case 'N': return '\n';
        case 'Q': return '`';
        case 'R': return '\r';
        case 'S': return '#';
        case 'T': return '\t';
        case 'U': return '\0';
        case 'V': return '|';
        case '(': return '[';
        case ')': return ']';
        case '<': return '{';
        case '>': return '}';
        default: return letter;  // % ' "
        }
    }

    // An escape inside a string: its character, or the escape as written.
    static void append_character(SX_EIFFEL_SCANNER& s, char c, const char* text, int length) {
        if (s.replace_characters)
            s.state_->eif_buffer.push_back(c);
        else
            s.state_->eif_buffer.append(text, static_cast<std::size_t>(length));
    }

    // A quoted operator name: the operator token right after alias, infix or
    // prefix, a plain string anywhere else.
    static int process_operator(SX_EIFFEL_SCANNER& s, int op, const char* text, int length) {
        require(length >= 3, "SX_EIFFEL_SCANNER.process_operator", "text_count_large_enough");
        if (s.is_operator) {
            s.is_operator = false;
            return op;
        }
        return leaf(s, TK::E_STRING, TK::E_STRING, text + 1, length - 2);
    }

    static int free_operator_string(SX_EIFFEL_SCANNER& s, const char* text, int length) {
        if (s.is_operator) {
            s.is_operator = false;
            return leaf(s, TK::E_STRFREEOP, TK::E_STRFREEOP, text + 1, length - 2);
        }
        return leaf(s, TK::E_STRING, TK::E_STRING, text + 1, length - 2);
    }

    // A string assembled in eif_buffer is complete.
    static int buffered_string(SX_EIFFEL_SCANNER& s) {
        std::string& b = s.state_->eif_buffer;
        leaf(s, TK::E_STRING, TK::E_STRING, b.data(), static_cast<int>(b.size()));
        b.clear();
        return TK::E_STRING;
    }

    // A number grouped by underscores: its digits without them. The buffer
    // is emptied first, so the rest of a broken string cannot leak into it.
    static int grouped(SX_EIFFEL_SCANNER& s, int token, int nt, const char* text, int length) {
        std::string& b = s.state_->eif_buffer;
        b.clear();
        for (const char* end = text + length; text != end; ++text)
            if (*text != '_') b.push_back(*text);
        leaf(s, token, nt, b.data(), static_cast<int>(b.size()));
        b.clear();
        return token;
    }

    // A character that no other rule takes is its own token; a NUL is the
    // end of the input, for this and every later request.
    static int other_character(SX_EIFFEL_SCANNER& s, char c) {
        int code = static_cast<unsigned char>(c);
        if (code == 0) s.state_->nul_ended = true;
        return code;
    }
};

// The generated automaton, compiled here so that the actions above inline.
#include "syntax/eiffel_lexer.inc"

// The generated code names its start conditions as macros; they must agree
// with the scanner's constants, and must not hide them below.
namespace {
constexpr int lexer_start_conditions[] = {INITIAL, IN_STRING, IN_VERBATIM_BRACKET, IN_VERBATIM_BRACE, HEADER_COMMENT};
}
#undef INITIAL
#undef IN_STRING
#undef IN_VERBATIM_BRACKET
#undef IN_VERBATIM_BRACE
#undef HEADER_COMMENT
static_assert(lexer_start_conditions[0] == SX_EIFFEL_SCANNER::INITIAL);
static_assert(lexer_start_conditions[1] == SX_EIFFEL_SCANNER::IN_STRING);
static_assert(lexer_start_conditions[2] == SX_EIFFEL_SCANNER::IN_VERBATIM_BRACKET);
static_assert(lexer_start_conditions[3] == SX_EIFFEL_SCANNER::IN_VERBATIM_BRACE);
static_assert(lexer_start_conditions[4] == SX_EIFFEL_SCANNER::HEADER_COMMENT);

// ---------------------------------------------------------------- SX_EIFFEL_SCANNER

SX_EIFFEL_SCANNER::SX_EIFFEL_SCANNER()
    : arena_(std::make_shared<SX_PARSE_ARENA>()), state_(std::make_unique<SX_SCANNER_STATE>()) {
    state_->eif_buffer.reserve(256);
    if (sx_eiffel_lex_init_extra(this, &state_->lexer) != 0) throw std::bad_alloc();
    sx_eiffel_begin(INITIAL, state_->lexer);
    set_input_text({});
}

SX_EIFFEL_SCANNER::~SX_EIFFEL_SCANNER() {
    if (state_ && state_->lexer != nullptr) sx_eiffel_lex_destroy(state_->lexer);
}

void SX_EIFFEL_SCANNER::reset() {
    sx_eiffel_begin(INITIAL, state_->lexer);
    state_->next_line = 1;
    state_->next_column = 1;
    line_ = 1;
    column_ = 1;
    state_->eif_buffer.clear();
}

char* SX_EIFFEL_SCANNER::input_area(std::size_t length) {
    SX_SCANNER_STATE& st = *state_;
    require(length <= SIZE_MAX - 2, "SX_EIFFEL_SCANNER.input_area");
    if (length + 2 > st.input_capacity || st.lexer_buffer != nullptr) {
        // A new area: the automaton may still look at the old one.
        if (st.lexer_buffer != nullptr) {
            sx_eiffel__delete_buffer(static_cast<YY_BUFFER_STATE>(st.lexer_buffer), st.lexer);
            st.lexer_buffer = nullptr;
        }
        if (length + 2 > st.input_capacity) {
            st.input = std::unique_ptr<char[]>(new char[length + 2]);
            st.input_capacity = length + 2;
        }
    }
    st.input_length = 0;
    return st.input.get();
}

void SX_EIFFEL_SCANNER::start_input(std::size_t length) {
    SX_SCANNER_STATE& st = *state_;
    require(st.input != nullptr && length + 2 <= st.input_capacity, "SX_EIFFEL_SCANNER.start_input");
    char* text = st.input.get();
    length = SX_SCANNER_ACTIONS::filter(text, length);
    text[length] = '\0';
    text[length + 1] = '\0';
    st.input_length = length;
    st.nul_ended = false;
    st.next_line = 1;
    st.next_column = 1;
    st.lexer_buffer = sx_eiffel__scan_buffer(text, length + 2, st.lexer);
    if (st.lexer_buffer == nullptr) throw std::bad_alloc();
}

void SX_EIFFEL_SCANNER::set_input_file(std::FILE* file) {
    std::string whole;
    if (file != nullptr) {
        char block[65536];
        while (std::size_t got = std::fread(block, 1, sizeof block, file)) whole.append(block, got);
    }
    set_input_text(whole);
}

void SX_EIFFEL_SCANNER::set_input_text(std::string_view text) {
    char* area = input_area(text.size());
    if (!text.empty()) std::memcpy(area, text.data(), text.size());
    start_input(text.size());
}

void SX_EIFFEL_SCANNER::read_token() {
    if (state_->nul_ended) {
        last_token_ = 0;
        return;
    }
    last_token_ = sx_eiffel_lex(state_->lexer);
#ifndef NDEBUG
    check_invariant(!state_->lines_uncounted, "SX_EIFFEL_SCANNER.read_token", "line_feeds_counted");
#endif
}

int SX_EIFFEL_SCANNER::start_condition() const {
    return sx_eiffel_start_condition(state_->lexer);
}

void SX_EIFFEL_SCANNER::set_start_condition(int sc) {
    require(valid_start_condition(sc), "SX_EIFFEL_SCANNER.set_start_condition", "valid_start_condition");
    sx_eiffel_begin(sc, state_->lexer);
    ensure(start_condition() == sc, "SX_EIFFEL_SCANNER.set_start_condition", "start_condition_set");
}

SX_PARSE_NODE* SX_EIFFEL_SCANNER::newnode(int nt, SX_NODE_ARRAY* children, int l) {
    return SX_PARSE_NODE::make(*arena_, nt, children, l);
}

SX_PARSE_NODE* SX_EIFFEL_SCANNER::newleaf(int nt, std::optional<std::string_view> value, int l, int c) {
    if (value) return SX_PARSE_NODE::text_leaf(*arena_, nt, *value, l, c);
    return SX_PARSE_NODE::leaf(*arena_, nt, value, l, c);
}

SX_PARSE_NODE* SX_EIFFEL_SCANNER::newkeyword(int code) {
    // Names of the codes 0..last_named_token, made once.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int i = 0; i <= last_named_token; ++i) all.push_back(token_name(i));
        return all;
    }();
    if (code >= 0 && code <= last_named_token) {
        // A code's name is made once in the arena; its leaves share it.
        std::vector<SX_REF>& made = state_->keyword_names;
        if (made.empty()) made.resize(static_cast<std::size_t>(last_named_token) + 1);
        const std::string& name = names[static_cast<std::size_t>(code)];
        SX_REF& characters = made[static_cast<std::size_t>(code)];
        if (characters == 0) characters = SX_TREE_TEXT::make_characters(*arena_, name);
        return SX_PARSE_NODE::shared_text_leaf(*arena_, code, characters, name.size(), line_, column_);
    }
    return SX_PARSE_NODE::text_leaf(*arena_, code, token_name(code), line_, column_);
}

SX_NODE_ARRAY* SX_EIFFEL_SCANNER::newarray(std::initializer_list<SX_PARSE_NODE*> items) {
    return SX_NODE_ARRAY::make(*arena_, items);
}

SX_TREE_TEXT* SX_EIFFEL_SCANNER::newstring(std::string_view text) {
    return SX_TREE_TEXT::make(*arena_, text);
}
