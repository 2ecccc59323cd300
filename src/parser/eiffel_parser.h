// Parser of one Eiffel class file: LALR(1) engine, value stacks, grammar actions.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parser/diagnostics.h"
#include "parser/parse_tables.h"
#include "syntax/scanner.h"

class SX_CLASS_INFO;
struct SX_DISPATCH;

// One object per class file is both scanner and parser. The automaton's tables
// are generated at build time from eiffel.y (see parse_tables.h); the engine
// here runs them step by step, reading a token only when the state needs one,
// and calls the grammar action of each production at each reduction.
//
// Value stacks: kind 1 (yyvs1) holds the values of the symbols that carry no
// node (never read), kind 2 (yyvs2) the syntax-tree nodes. The logical
// capacities follow the steps of 10 and 200; the storage grows geometrically.
class SX_EIFFEL_PARSER : public SX_EIFFEL_SCANNER {
public:
    static constexpr int yyContinue = 104;
    static constexpr int yyAccepted = 101;
    static constexpr int yyAborted = 102;
    static constexpr int yyErrorRequested = 103;

    SX_EIFFEL_PARSER();  // make
    ~SX_EIFFEL_PARSER() override;

    // Parses the file at `file_name`; the tree is left in final_value, the
    // diagnostics in the shared error list.
    void parse_file(const std::string& file_name);
    // Parses a text as if it were the file `file_name` (tests, tools).
    void parse_text(std::string_view text, const std::string& file_name);
    // True when there is no root or the error list grew during the parse.
    bool has_parse_error() const;
    // One description per class node of the tree, in source order.
    std::vector<std::shared_ptr<SX_CLASS_INFO>> get_class_info();

    // The shared handle onto the diagnostics lists.
    static const SX_COMPILE_ERROR& get_compile_error();
    // Records message + " (last token: NAME)" at the scanner's position.
    void report_error(const std::string& message);

    SX_PARSE_NODE* final_value = nullptr;  // root of the last parse, or void
    std::string last_error_msg;            // text of the last diagnostic recorded here
    bool file_io_error = false;            // the last parse_file could not open its file
    int initial_error_count = 0;           // error-list size when the parse began

    // Engine state, read by the grammar actions and the tests.
    std::vector<int> yyss;  // state stack
    int yyssp = -1;         // top of yyss
    int yyerrstatus = 0;    // error-recovery countdown, 0..3
    int yy_parsing_status = yyContinue;
    bool yy_lookahead_needed = true;
    int error_count = 0;  // errors detected by the engine in this parse

    std::vector<const void*> yyvs1;  // value stack of kind 1
    int yyvsc1 = 0;                  // its capacity: 0, then 10, 20, ...
    int yyvsp1 = -1;                 // its top
    std::vector<SX_PARSE_NODE*> yyvs2;  // value stack of kind 2 (nodes)
    int yyvsc2 = 0;
    int yyvsp2 = -1;

    // Production numbers reduced in this parse, in order, when recording is on.
    bool record_reductions = false;
    std::vector<int> reductions;

    void accept() { yy_parsing_status = yyAccepted; }
    void abort() { yy_parsing_status = yyAborted; }

    // Grammar-action helpers.
    SX_PARSE_NODE* create_entity_decl_grp(SX_PARSE_NODE* identifiers, SX_PARSE_NODE* type);
    SX_NODE_ARRAY* create_feature_list(SX_PARSE_NODE* declarations, SX_PARSE_NODE* clients);

    // The grammar action of production r with the frame's epilogue.
    void yy_do_action(int r);

private:
    // Where the automaton goes on after a step that is not a plain shift.
    enum class resume { enter, reduce, stop };

    void begin_parse(const std::string& file_name);  // the state every parse starts from
    // Reads the whole of an open class file of `size` bytes into the input
    // area and sets `length` to what it read; false when it cannot be had in memory.
    bool read_class_file(int fd, std::size_t size, std::size_t& length);
    void parse();
    void run_automaton();
    // The error-recovery steps after an error detected in `state`.
    resume recover(int& state, int& rule);
    // Pushes the value of the token just shifted (terminal number `symbol`).
    void push_token_value(int symbol) {
        switch (sx_tables::yytypes2[symbol]) {
        case 1: push_any(last_any_value); break;
        case 2: push_node(last_sx_parse_node_value); break;
        default: abort();
        }
    }
    void yy_do_error_action(int state);
    void push_node(SX_PARSE_NODE* value) {
        if (++yyvsp2 >= yyvsc2) grow_node_stack();
        yyvs2[static_cast<std::size_t>(yyvsp2)] = value;
    }
    void push_any(const void* value) {
        if (++yyvsp1 >= yyvsc1) grow_any_stack();
        yyvs1[static_cast<std::size_t>(yyvsp1)] = value;
    }
    void grow_node_stack();
    void grow_any_stack();
    void yy_push_last_value(int symbol);
    void yy_push_error_value();
    void yy_pop_last_value(int state);
    void yy_init_value_stacks();
    void yy_clear_value_stacks();

    // The reduction by production r: its action, then the frame's epilogue.
    void reduce(int r);

    const SX_DISPATCH& dispatch_;  // the grammar actions
    std::string file_name_;        // name of the file being parsed, empty for none
    bool has_file_ = false;        // the input comes from a file
};
