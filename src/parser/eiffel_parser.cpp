// Parser driver: LALR(1) engine over the generated tables, value stacks, diagnostics.
#include "parser/eiffel_parser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "model/class_info.h"
#include "parser/actions/action_frame.h"
#include "parser/parse_tables.h"
#include "support/contract.h"
#include "support/memory_pool.h"

namespace {

constexpr int value_stack_step = 10;
constexpr int state_stack_step = 200;
constexpr int yyErrorSymbol = 1;  // terminal number of the error token
constexpr int yyUndefined = 2;    // terminal number of every code no symbol uses

// A tree takes about this many bytes for each byte of its source.
constexpr std::size_t tree_bytes_per_source_byte = 6;

// Closes a file descriptor however the parse ends.
struct descriptor {
    int fd;
    ~descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens a class file for reading and answers its size, or -1. Only regular
// files are read: a FIFO or a device would block the run or never end.
long long open_class_file(const std::string& name, descriptor& file) {
    file.fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0) return -1;
    struct stat info;
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    int flags = ::fcntl(file.fd, F_GETFL);
    if (flags >= 0) ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
    return static_cast<long long>(info.st_size);
}

// Reads up to `length` bytes of a regular file; fewer at its end (a short
// read) or on a read error, which ends the input as the end of the file would.
std::size_t read_fully(int fd, char* into, std::size_t length) {
    std::size_t got = 0;
    while (got < length) {
        std::size_t wanted = length - got;
        ssize_t n = ::read(fd, into + got, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
        if (static_cast<std::size_t>(n) < wanted) break;
    }
    return got;
}

}  // namespace

SX_EIFFEL_PARSER::SX_EIFFEL_PARSER() : yyss(state_stack_step), dispatch_(sx_dispatch()) {}

SX_EIFFEL_PARSER::~SX_EIFFEL_PARSER() {
    // The tree is complete: what its arena did not use goes back to the pool,
    // where the next file's tree continues.
    arena()->trim();
}

const SX_COMPILE_ERROR& SX_EIFFEL_PARSER::get_compile_error() {
    static const SX_COMPILE_ERROR handle("", "", 1, 1);
    return handle;
}

void SX_EIFFEL_PARSER::report_error(const std::string& message) {
    std::string text = message + " (last token: " + token_name(last_token_) + ")";
    const SX_COMPILE_ERROR& handle = get_compile_error();
    handle.add_error(std::move(text), has_file_ ? file_name_ : std::string("<NONE>"), line_, column_);
    last_error_msg = SX_COMPILE_ERROR::errors().back().out();
}

void SX_EIFFEL_PARSER::yy_do_error_action(int) {
    // Every syntax error reads the same; the state after a loop's closing
    // end, where an expected end of input would be reported, never errs.
    report_error("parse error");
}

void SX_EIFFEL_PARSER::parse_file(const std::string& file_name) {
    descriptor file{-1};
    long long size = open_class_file(file_name, file);
    std::size_t length = 0;
    if (size < 0 || !read_class_file(file.fd, static_cast<std::size_t>(size), length)) {
        file_io_error = true;
        report_error("sx_eiffel_parser: cannot read '" + file_name + "'");
        return;
    }
    begin_parse(file_name);
    arena()->expect(length * tree_bytes_per_source_byte);
    start_input(length);
    parse();
}

bool SX_EIFFEL_PARSER::read_class_file(int fd, std::size_t size, std::size_t& length) {
    // A file larger than the whole range of the syntax trees could never be
    // loaded; one whose text cannot be had in memory is as good as unreadable.
    std::size_t range = SX_MEMORY_POOL::instance().range_bytes();
    if (range > 0 && size > range) return false;
    try {
        // One read of the whole file into the scanner's own input: asking for
        // a byte more than the size finds the end at once. A file longer than
        // its size says (one that grew) is read to its end all the same.
        char* area = input_area(size + 1);
        length = read_fully(fd, area, size + 1);
        if (length > size) {
            std::string whole(area, length);
            char block[4096];
            while (std::size_t more = read_fully(fd, block, sizeof block)) whole.append(block, more);
            area = input_area(whole.size());
            std::memcpy(area, whole.data(), whole.size());
            length = whole.size();
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void SX_EIFFEL_PARSER::parse_text(std::string_view text, const std::string& file_name) {
    begin_parse(file_name);
    set_input_text(text);
    parse();
}

void SX_EIFFEL_PARSER::begin_parse(const std::string& file_name) {
    reset();
    final_value = nullptr;
    file_io_error = false;
    initial_error_count = get_compile_error().num_errors();
    file_name_ = file_name;
    has_file_ = true;
}

bool SX_EIFFEL_PARSER::has_parse_error() const {
    return final_value == nullptr || get_compile_error().num_errors() > initial_error_count;
}

std::vector<std::shared_ptr<SX_CLASS_INFO>> SX_EIFFEL_PARSER::get_class_info() {
    require(final_value != nullptr && final_value->num_children() > 0 &&
                final_value->nodetype() == NT_CLASS_DECLARATION_LIST,
            "SX_EIFFEL_PARSER.get_class_info");
    std::vector<std::shared_ptr<SX_CLASS_INFO>> result;
    result.reserve(final_value->num_children());
    for (int i = 1, n = final_value->num_children(); i <= n; ++i) {
        auto info = std::make_shared<SX_CLASS_INFO>(final_value->get_child(i), arena());
        if (has_file_) info->set_filename(file_name_);
        result.push_back(std::move(info));
    }
    return result;
}

// ---------------------------------------------------------------- value stacks

void SX_EIFFEL_PARSER::grow_node_stack() {
    yyvsc2 += value_stack_step;
    yyvs2.resize(static_cast<std::size_t>(yyvsc2));
}

void SX_EIFFEL_PARSER::grow_any_stack() {
    yyvsc1 += value_stack_step;
    yyvs1.resize(static_cast<std::size_t>(yyvsc1));
}

void SX_EIFFEL_PARSER::yy_push_last_value(int symbol) {
    require(symbol >= 0, "SX_EIFFEL_PARSER.yy_push_last_value", "yychar1_large_enough");
    require(symbol < sx_tables::yyNtbase, "SX_EIFFEL_PARSER.yy_push_last_value", "yychar1_small_enough");
    push_token_value(symbol);
}

void SX_EIFFEL_PARSER::yy_push_error_value() {
    push_any(nullptr);
}

void SX_EIFFEL_PARSER::yy_pop_last_value(int state) {
    switch (sx_tables::yytypes1[state]) {
    case 1: --yyvsp1; break;
    case 2: --yyvsp2; break;
    default: abort();
    }
}

void SX_EIFFEL_PARSER::yy_init_value_stacks() {
    yyvsp1 = -1;
    yyvsp2 = -1;
}

void SX_EIFFEL_PARSER::yy_clear_value_stacks() {
    std::fill(yyvs1.begin(), yyvs1.end(), nullptr);
    std::fill(yyvs2.begin(), yyvs2.end(), nullptr);
}

// ---------------------------------------------------------------- engine

void SX_EIFFEL_PARSER::parse() {
    try {
        run_automaton();
    } catch (...) {
        abort();
        yy_clear_value_stacks();
        throw;
    }
    yy_clear_value_stacks();
}

void SX_EIFFEL_PARSER::yy_do_action(int r) {
    if (r < 1 || r > sx_tables::yyNrules) {
        // Unreachable with correct tables; the file must not count as parsed.
        report_error("no grammar action for production " + std::to_string(r));
        abort();
        return;
    }
    reduce(r);
}

inline void SX_EIFFEL_PARSER::reduce(int r) {
    const SX_PRODUCTION_SHAPE& shape = sx_production_shapes[r];
    SX_PARSE_NODE* result;
    int passes = dispatch_.passes[r];
    if (passes >= 0) {
        result = yyvs2[static_cast<std::size_t>(yyvsp2 - passes)];
    } else if (passes == -1) {
        result = nullptr;
    } else {
        SX_ACTION_FRAME frame{*this, r, shape, yyvs2.data(), yyvsp2};
        result = dispatch_.action[r](frame);
        if (yy_parsing_status != yyContinue) return;
    }
    // The epilogue: the right-hand side's values go, the result comes.
    int nodes = shape.nodes;
    yyssp -= shape.length;
    yyvsp1 -= shape.length - nodes;
    if (r == 24 || r == 25) {  // Semicolons: its value, always void, is of kind 1
        ++yyvsp1;
        yyvs1[static_cast<std::size_t>(yyvsp1)] = nullptr;
        return;
    }
    yyvsp2 = yyvsp2 - nodes + 1;
    if (yyvsp2 >= yyvsc2) grow_node_stack();
    yyvs2[static_cast<std::size_t>(yyvsp2)] = result;
}

void SX_EIFFEL_PARSER::run_automaton() {
    using namespace sx_tables;

    error_count = 0;
    yy_lookahead_needed = true;
    yyerrstatus = 0;
    yy_init_value_stacks();
    yyssp = -1;
    yy_parsing_status = yyContinue;
    int state = 0;
    int rule = 0;
    resume next = resume::enter;

    for (;;) {
        if (next == resume::enter) {
            // A state is entered: it goes on the state stack, then its action
            // is looked up, reading a token only when the state needs one.
            if (++yyssp == static_cast<int>(yyss.size())) yyss.resize(yyss.size() + state_stack_step);
            yyss[yyssp] = state;
            int n = yypact[state];
            if (n == yyFlag) {  // one reduction and nothing else: no look-ahead
                rule = yydefact[state];
            } else {
                if (yy_lookahead_needed) {
                    read_token();
                    yy_lookahead_needed = false;
                }
                int token = last_token_;
                int symbol = 0;
                if (token > 0) {
                    // A code no grammar symbol uses is the undefined symbol.
                    symbol = token > yyMax_token ? yyUndefined : yytranslate[token];
                    n += symbol;
                } else if (token < 0) {
                    ++error_count;
                    yy_do_error_action(state);
                    abort();
                    return;
                }
                if (n >= 0 && n <= yyLast && yycheck[n] == symbol) {
                    int action = yytable[n];
                    if (action > 0 && action != yyFinal) {  // shift
                        if (token > 0) yy_lookahead_needed = true;  // end of input stays the look-ahead
                        push_token_value(symbol);
                        if (yyerrstatus != 0) --yyerrstatus;
                        state = action;
                        if (yy_parsing_status != yyContinue) return;
                        continue;
                    }
                    if (action == yyFinal) {
                        accept();
                        return;
                    }
                    rule = action == yyFlag ? 0 : -action;
                } else {
                    rule = yydefact[state];
                }
            }
            if (rule == 0) {
                next = recover(state, rule);
                if (next == resume::stop) return;
                continue;
            }
        }
        // Reduce by `rule`: its action, then the goto from the state it uncovers.
        if (record_reductions) reductions.push_back(rule);
        reduce(rule);
        if (yy_parsing_status != yyContinue) {
            if (yy_parsing_status != yyErrorRequested) return;
            yy_parsing_status = yyContinue;
            next = recover(state, rule);
            if (next == resume::stop) return;
            continue;
        }
        int top = yyss[yyssp];
        int lhs = yyr1[rule] - yyNtbase;
        int g = yypgoto[lhs] + top;
        state = (g >= 0 && g <= yyLast && yycheck[g] == top) ? yytable[g] : yydefgoto[lhs];
        next = resume::enter;
    }
}

SX_EIFFEL_PARSER::resume SX_EIFFEL_PARSER::recover(int& state, int& rule) {
    using namespace sx_tables;
    // The error is detected: reported unless recovery from an earlier one
    // has not yet shifted three tokens, in which case the look-ahead goes.
    if (yyerrstatus == 3) {
        if (last_token_ <= 0) {
            abort();
            return resume::stop;
        }
        yy_lookahead_needed = true;
    } else {
        if (yyerrstatus == 0) {
            ++error_count;
            yy_do_error_action(state);
        }
        yyerrstatus = 3;
    }
    // States are popped until one acts on the error token.
    for (;;) {
        int n = yypact[state];
        if (n != yyFlag) {
            n += yyErrorSymbol;
            if (n >= 0 && n <= yyLast && yycheck[n] == yyErrorSymbol) {
                int action = yytable[n];
                if (action != yyFlag && action != 0) {
                    if (action < 0) {
                        rule = -action;
                        return resume::reduce;
                    }
                    if (action == yyFinal) {
                        accept();
                        return resume::stop;
                    }
                    yy_push_error_value();
                    state = action;
                    return resume::enter;
                }
            }
        }
        if (yyssp == 0) {
            abort();
            return resume::stop;
        }
        yy_pop_last_value(state);
        if (yy_parsing_status != yyContinue) return resume::stop;
        --yyssp;
        state = yyss[yyssp];
    }
}
