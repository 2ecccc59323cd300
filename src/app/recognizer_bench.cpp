// eiffel-recognizer-bench: the scanner rules and the grammar with no tree, the ceiling for load speed.
//
// An automaton flex generates from the rules of syntax/eiffel.l and the parser
// bison generates from parser/eiffel.y, compiled with rule actions that only
// return token codes and a parser without actions. Files are read through
// stdio in blocks, as a generated scanner does by default. It walks a
// directory as the registry does and reports the figures eiffel-load-bench
// reports, for side-by-side runs. Built twice (see src/CMakeLists.txt): with
// flex's default compressed tables (eiffel-recognizer-bench, the plain
// recognizer) and with the scanner's own full tables
// (eiffel-recognizer-bench-full).
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/node_types.h"
#include "syntax/tokens.h"

// What the rules need of a scanner object: the two flags they read.
struct SX_EIFFEL_SCANNER {
    bool is_operator = false;
    bool create_keyword = true;
    std::FILE* file = nullptr;
};

// Rule actions reduced to their token codes; no text is kept.
struct SX_SCANNER_ACTIONS {
    using TK = SX_EIFFEL_TOKENS;
    struct NO_BUFFER {
        void clear() {}
        void append(const char*, int) {}
        void assign(const char*, int) {}
        void push_back(char) {}
    };

    static std::size_t fill(SX_EIFFEL_SCANNER& s, char* buf, std::size_t max) {
        return s.file == nullptr ? 0 : std::fread(buf, 1, max, s.file);
    }
    static void begin_match(SX_EIFFEL_SCANNER&, const char*, int) {}
    static void count_lines(SX_EIFFEL_SCANNER&, const char*, int) {}
    static void end_of_input(SX_EIFFEL_SCANNER&) {}
    static NO_BUFFER buffer(SX_EIFFEL_SCANNER&) { return {}; }
    static int leaf(SX_EIFFEL_SCANNER&, int token, int, const char*, int) { return token; }
    static int name_leaf(SX_EIFFEL_SCANNER&, int token, int, const char*, int) { return token; }
    static int comment_token(SX_EIFFEL_SCANNER&, const char*, int) { return TK::E_COMMENT; }
    static void attach_comment(SX_EIFFEL_SCANNER&, const char*, int) {}
    static int escape_code(const char* digits) {
        long long value = 0;
        for (; *digits >= '0' && *digits <= '9'; ++digits) {
            value = value * 10 + (*digits - '0');
            if (value > INT_MAX) value = INT_MAX;
        }
        return static_cast<int>(value);
    }
    static char escape_character(char letter) { return letter; }
    static void append_character(SX_EIFFEL_SCANNER&, char, const char*, int) {}
    static int process_operator(SX_EIFFEL_SCANNER& s, int op, const char*, int) {
        if (!s.is_operator) return TK::E_STRING;
        s.is_operator = false;
        return op;
    }
    static int free_operator_string(SX_EIFFEL_SCANNER& s, const char*, int) {
        if (!s.is_operator) return TK::E_STRING;
        s.is_operator = false;
        return TK::E_STRFREEOP;
    }
    static int buffered_string(SX_EIFFEL_SCANNER&) { return TK::E_STRING; }
    static int grouped(SX_EIFFEL_SCANNER&, int token, int, const char*, int) { return token; }
    static int other_character(SX_EIFFEL_SCANNER&, char c) { return static_cast<unsigned char>(c); }
};

// Input in blocks through stdio, as a generated scanner reads by default.
#define YY_INPUT(buf, result, max_size) \
    (result) = SX_SCANNER_ACTIONS::fill(*yyextra, (buf), static_cast<std::size_t>(max_size))

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include RECOGNIZER_LEXER
#pragma GCC diagnostic pop
#undef INITIAL
#undef yylex

namespace {

yyscan_t lexer;  // the one scanner of the run
long syntax_errors = 0;

int yylex() {
    return sx_eiffel_lex(lexer);
}

void yyerror(const char*) {
    ++syntax_errors;
}

}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include "parser/eiffel.tab.c"
#pragma GCC diagnostic pop

namespace {

struct figures {
    long files = 0;
    long failed = 0;
    unsigned long long bytes = 0;
};

bool recognize(const std::string& path, figures& f) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return false;
    struct stat info;
    if (::fstat(::fileno(file), &info) == 0) f.bytes += static_cast<unsigned long long>(info.st_size);
    SX_EIFFEL_SCANNER scanner;
    scanner.file = file;
    sx_eiffel_set_extra(&scanner, lexer);
    sx_eiffel_restart(nullptr, lexer);
    sx_eiffel_begin(0, lexer);
    long before = syntax_errors;
    bool parsed = yyparse() == 0 && syntax_errors == before;
    std::fclose(file);
    return parsed;
}

// The registry's walk: an explicit stack, dot entries and documentation or
// eifgen directories skipped, names ending in exactly ".e".
void walk(const std::string& root, figures& f) {
    std::vector<std::string> stack{root};
    while (!stack.empty()) {
        std::string directory = std::move(stack.back());
        stack.pop_back();
        DIR* dir = ::opendir(directory.c_str());
        if (dir == nullptr) continue;
        while (const dirent* entry = ::readdir(dir)) {
            std::string_view name = entry->d_name;
            if (name.empty() || name.front() == '.') continue;
            std::string path = directory + "/" + std::string(name);
            bool is_directory = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
                struct stat info;
                if (::stat(path.c_str(), &info) != 0) continue;
                is_directory = S_ISDIR(info.st_mode);
            }
            if (is_directory) {
                std::string lower(name);
                for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
                if (lower != "documentation" && lower != "eifgen") stack.push_back(path);
            } else if (name.size() >= 2 && name.substr(name.size() - 2) == ".e") {
                ++f.files;
                if (!recognize(path, f)) ++f.failed;
            }
        }
        ::closedir(dir);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: eiffel-recognizer-bench DIR\n");
        return 2;
    }
    if (sx_eiffel_lex_init(&lexer) != 0) return 1;
    figures f;
    auto start = std::chrono::steady_clock::now();
    walk(argv[1], f);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    const double mb = 1024.0 * 1024.0;
    std::printf("files: %ld\n", f.files);
    std::printf("bytes: %llu\n", f.bytes);
    std::printf("failed_files: %ld\n", f.failed);
    std::printf("seconds: %.3f\n", seconds);
    std::printf("mb_per_s: %.1f\n", seconds > 0 ? f.bytes / mb / seconds : 0.0);
    std::printf("peak_rss_mb: %.1f\n", usage.ru_maxrss / 1024.0);
    std::printf("bytes_per_source_byte: %.2f\n", f.bytes > 0 ? usage.ru_maxrss * 1024.0 / f.bytes : 0.0);
    return 0;
}
