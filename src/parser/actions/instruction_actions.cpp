// Grammar actions of assertions, instructions, calls, expressions and agents (productions 180-200, 215-381).
#include <initializer_list>
#include <string_view>

#include "parser/actions/action_frame.h"

namespace {

using namespace sx_action_shapes;
using P = SX_EIFFEL_PARSER;

// Every keyword leaf is made by the parser's newkeyword from a token code alone. It takes no
// position from the right-hand side, so callers that need a line use f.p.line() or another
// symbol's line.
N* keyword(F& f, int code) { return f.p.newkeyword(code); }

// --- Assertions, only and rescue clauses (180-200) ---

N* a182(F& f) {  // REQUIRE ELSE Assertion_opt
    // $3 is the assertion list after REQUIRE ELSE. An empty Assertion_opt arrives as null and is
    // returned unmarked, so the E_ELSE tag is set only when there is a list to carry it.
    N* list = f[3];
    if (list != nullptr) mark(f, list, "E_ELSE");
    return list;
}
// Same as a182 for ENSURE THEN: only a non-null list gets the E_THEN tag.
N* a185(F& f) {  // ENSURE THEN Assertion_opt
    N* list = f[3];
    if (list != nullptr) mark(f, list, "E_THEN");
    return list;
}
N* a188(F& f) {  // Invariant_action: comments after `invariant` are dropped
    // Clearing the pending comment_node keeps a comment that follows `invariant` from being
    // attached to a later node. The production itself yields nothing.
    f.p.comment_node = nullptr;
    return nullptr;
}
// Starts an assertion list from its first assertion and takes that assertion's line, so $1 must be
// non-null here.
N* a192(F& f) { return node(f, P::NT_ASSERTION_LIST, {f[1]}, f[1]->line()); }
N* a193(F& f) {
    // Appends $2 to the list in $1 and returns that same list, so the list grows in place across
    // repeated reductions.
    f[1]->addchild(home(f), f[2]);
    return f[1];
}
N* a194(F& f) {
    // Like a193, but the new assertion is $3 because $2 is the separator between assertions.
    f[1]->addchild(home(f), f[3]);
    return f[1];
}

// --- Compounds and instruction lists (215-230) ---

N* a217(F& f) {
    N* inst = f[1];
    // An empty instruction yields no list at all, not an empty list. A compound made only of empty
    // instructions therefore stays null until a218 meets a real one.
    if (inst == nullptr) return nullptr;
    return node(f, P::NT_INST_LIST, {inst}, inst->line());
}
N* a218(F& f) {
    N* list = f[1];
    N* inst = f[2];
    // A null instruction leaves the list unchanged. Otherwise append_or_start receives the list,
    // which may still be null when every earlier instruction was empty.
    if (inst == nullptr) return list;
    return append_or_start(f, P::NT_INST_LIST, list, inst);
}
N* a219(F& f) {
    N* list = f[1];
    // Error recovery reports the error and keeps the list built so far, so parsing continues with
    // the instructions that came before the bad one.
    f.p.report_error("Bad Instruction");
    return list;
}
N* a228(F& f) { return keyword(f, P::E_RETRY); }

// --- Creation (231-239) ---

N* a231(F& f) {  // '!' Type '!' Creation_target Creation_call_opt
    // Child slot 0 is the type and slot 1 is the creation target. The optional creation call's
    // nodes are added after them with addchildren, and the line comes from the type.
    N* result = node(f, P::NT_CREATE_INST, {f[2], f[4]}, f[2]->line());
    result->addchildren(f[5]);
    return result;
}
N* a232(F& f) {  // BANGBANG Creation_target Creation_call_opt
    // Gives the same shape as a231 with a null type slot, so the target always sits in slot 1.
    // Entry 237, the CREATE form without a type, reuses this action.
    N* result = node(f, P::NT_CREATE_INST, {nullptr, f[2]}, f[2]->line());
    result->addchildren(f[3]);
    return result;
}
N* a233(F& f) {
    // Entries 233 and 238 share this action: each reports the error and yields null.
    f.p.report_error("Bad creation call after type");
    return nullptr;
}
// An NT_NONE node groups $2 and $3 under one value at the scanner's current line.
N* a235(F& f) { return node(f, P::NT_NONE, {f[2], f[3]}, f.p.line()); }
N* a236(F& f) {  // CREATE '{' Type '}' Creation_target Creation_call_opt
    // The type is $3 because of the opening brace. The result has the same slots as a231.
    N* result = node(f, P::NT_CREATE_INST, {f[3], f[5]}, f[3]->line());
    result->addchildren(f[6]);
    return result;
}
N* a239(F& f) {  // CREATE '{' Type '}' Creation_call_opt
    // A creation expression has no target, so the type is its only fixed child, followed by the
    // call's children.
    N* result = node(f, P::NT_CREATION_EXPR, {f[3]}, f[3]->line());
    result->addchildren(f[5]);
    return result;
}

// --- Assignments (240-254) ---

constexpr std::string_view kAssign = ":=";
// These two texts tell plain assignment from reverse assignment on an NT_ASSIGN_INST node.
constexpr std::string_view kReverse = "?=";

// Any Op other than E_ASSIGN yields "?=". The installer passes only E_ASSIGN and E_REVERSE.
template <int Op>
constexpr std::string_view op_mark() {
    return Op == P::E_ASSIGN ? kAssign : kReverse;
}

template <int Op>
N* assign_call(F& f) {  // Call op Expression
    // The operator token in $2 is not kept as a child; the mark records it instead. The line comes
    // from the target call.
    return marked(f, P::NT_ASSIGN_INST, {f[1], f[3]}, f[1]->line(), op_mark<Op>());
}
template <int Op>
N* assign_call_index(F& f) {  // Call '[' Expression_list ']' op Expression
    // The index form has three children: target, index list $3 and value $6. $4 and $5 are the
    // closing bracket and the operator.
    return marked(f, P::NT_ASSIGN_INST, {f[1], f[3], f[6]}, f[1]->line(), op_mark<Op>());
}
// The keyword leaf and the node take the scanner's position at the reduction.
template <int Target, int Op>
N* assign_keyword(F& f) {  // RESULT|CURRENT op Expression
    // The target leaf is made from the Target code rather than taken from $1.
    N* target = keyword(f, Target);
    return marked(f, P::NT_ASSIGN_INST, {target, f[3]}, f.p.line(), op_mark<Op>());
}
template <int Target, int Op>
N* assign_keyword_index(F& f) {  // RESULT|CURRENT '[' Expression_list ']' op Expression
    N* target = keyword(f, Target);
    return marked(f, P::NT_ASSIGN_INST, {target, f[3], f[6]}, f.p.line(), op_mark<Op>());
}
N* a252(F& f) {
    // Productions 252 to 254 all use this action to report the error and yield null.
    f.p.report_error("Bad assignment in left side index");
    return nullptr;
}

// --- Conditionals and multi-branch (255-274) ---

N* a255(F& f) { return node(f, P::NT_IF_INST, {f[2], f[4], nullptr, nullptr}, f[2]->line()); }
// An if node always has four slots: condition, then part, elseif list and else part. Missing parts
// are null so positions stay fixed, e.g. `if c then x else y end` reduced by 257 gives {c, x,
// null, y}.
N* a256(F& f) { return node(f, P::NT_IF_INST, {f[2], f[4], f[5], nullptr}, f[2]->line()); }
N* a257(F& f) { return node(f, P::NT_IF_INST, {f[2], f[4], nullptr, f[6]}, f[2]->line()); }
N* a258(F& f) { return node(f, P::NT_IF_INST, {f[2], f[4], f[5], f[7]}, f[2]->line()); }
// Starts the elseif list with one condition and compound pair. append_pair35 adds later pairs to
// the same flat list.
N* a259(F& f) { return node(f, P::NT_ELSEIF_LIST, {f[2], f[4]}, f[2]->line()); }
N* append_pair35(F& f) {  // 260, 266: $1 + $3 + $5
    // Both items are appended to the one list in $1, so elseif and when lists stay flat rather
    // than nesting a pair node per branch.
    f[1]->addchild(home(f), f[3]);
    f[1]->addchild(home(f), f[5]);
    return f[1];
}
// Inspect slots are the subject, the when list and the else part. 263 leaves the when list null,
// and 264 leaves both null.
N* a261(F& f) { return node(f, P::NT_INSPECT_INST, {f[2], f[3], nullptr}, f[2]->line()); }
N* a262(F& f) { return node(f, P::NT_INSPECT_INST, {f[2], f[3], f[5]}, f[2]->line()); }
N* a263(F& f) { return node(f, P::NT_INSPECT_INST, {f[2], nullptr, f[4]}, f[2]->line()); }
N* a264(F& f) { return node(f, P::NT_INSPECT_INST, {f[2], nullptr, nullptr}, f[2]->line()); }
// The when list takes the scanner's line, not a child's.
N* a265(F& f) { return node(f, P::NT_WHEN_LIST, {f[2], f[4]}, f.p.line()); }
N* a268(F& f) { return node(f, P::NT_CHOICE_LIST, {f[1]}, f[1]->line()); }
N* a269(F& f) { return append_or_start(f, P::NT_CHOICE_LIST, f[1], f[3]); }
// A choice is a single value with a null second slot, or a pair $1 and $3.
N* a270(F& f) { return node(f, P::NT_CHOICE, {f[1], nullptr}, f[1]->line()); }
N* a271(F& f) { return node(f, P::NT_CHOICE, {f[1], f[3]}, f[1]->line()); }

// --- Loops, debug and check (275-290) ---

N* a275(F& f) { return node(f, P::NT_LOOP_INST, {f[2], f[3], f[4], f[6], f[8]}, f[6]->line()); }
N* a276(F& f) {
    f.p.report_error("Loop missing 'until' section");
    return nullptr;
}
N* a277(F& f) {
    f.p.report_error("Loop missing 'from' and 'until' sections");
    return nullptr;
}
N* a278(F& f) {  // 278, 279
    // Productions 278 and 279 both use this action.
    f.p.report_error("Loop missing 'loop' section");
    return nullptr;
}
// Variant slots are filled as far as the input goes: 281 has neither, 282 only the second, 283
// both.
N* a281(F& f) { return node(f, P::NT_VARIANT, {nullptr, nullptr}, f.p.line()); }
N* a282(F& f) { return node(f, P::NT_VARIANT, {nullptr, f[2]}, f[2]->line()); }
N* a283(F& f) { return node(f, P::NT_VARIANT, {f[2], f[4]}, f[2]->line()); }
N* a284(F& f) { return node(f, P::NT_DEBUG_INST, {f[2], f[3]}, f.p.line()); }
N* a288(F& f) { return node(f, P::NT_STRING_LIST, {f[1]}, f[1]->line()); }
N* a289(F& f) { return append_or_start(f, P::NT_STRING_LIST, f[1], f[3]); }
N* a290(F& f) {
    N* assertions = f[2];
    // An absent assertion part keeps a null slot and falls back to the scanner line for position.
    if (assertions == nullptr) return node(f, P::NT_CHECK_INST, {nullptr}, f.p.line());
    return node(f, P::NT_CHECK_INST, {assertions}, assertions->line());
}

// --- Calls and call chains (291-309) ---

N* a291(F& f) { return node(f, P::NT_CALL, {f[1]}, f[1]->line()); }
template <int Target>
N* call_on_keyword(F& f) {  // 292, 293: RESULT|CURRENT '.' Call_chain
    // Serves 292 with E_RESULT and 293 with E_CURRENT. The keyword leaf comes first, but the line
    // is the call chain's.
    return node(f, P::NT_CALL, {keyword(f, Target), f[3]}, f[3]->line());
}
N* a294(F& f) { return marked(f, P::NT_CALL, {f[2], f[5]}, f[5]->line(), "(||)"); }
// Entry 296 reuses this action, since its type and chain also sit in $2 and $5.
N* a295(F& f) { return node(f, P::NT_CALL, {f[2], f[5]}, f[5]->line()); }  // also 296
N* a297(F& f) { return marked(f, P::NT_CALL, {f[3], f[6]}, f[3]->line(), "feature"); }
N* a298(F& f) {  // PRECURSOR Actuals_opt
    N* precursor = keyword(f, P::E_PRECURSOR);
    // Precursor calls have three slots: leaf, actuals (null when absent) and chain, which is null
    // here and filled by a299.
    return f.p.newnode(P::NT_CALL, {precursor, f[2], nullptr}, f.p.line());
}
N* a299(F& f) {  // PRECURSOR Actuals_opt '.' Call_chain
    N* precursor = keyword(f, P::E_PRECURSOR);
    return f.p.newnode(P::NT_CALL, {precursor, f[2], f[4]}, f.p.line());
}
// 300 and 301 put $2 before the precursor leaf; 302 and 303 put the leaf first. Both keep the
// chain in slot 3, null when absent.
N* a300(F& f) { return node(f, P::NT_CALL, {f[2], keyword(f, P::E_PRECURSOR), f[5], nullptr}, f[2]->line()); }
N* a301(F& f) { return node(f, P::NT_CALL, {f[2], keyword(f, P::E_PRECURSOR), f[5], f[7]}, f[2]->line()); }
N* a302(F& f) { return node(f, P::NT_CALL, {keyword(f, P::E_PRECURSOR), f[3], f[5], nullptr}, f[3]->line()); }
N* a303(F& f) { return node(f, P::NT_CALL, {keyword(f, P::E_PRECURSOR), f[3], f[5], f[7]}, f[3]->line()); }
// The chain starts with $1 and $2. a305 appends later pairs, skipping the separator in $2.
N* a304(F& f) { return node(f, P::NT_CALL_CHAIN, {f[1], f[2]}, f[1]->line()); }
N* a305(F& f) {
    f[1]->addchild(home(f), f[3]);
    f[1]->addchild(home(f), f[4]);
    return f[1];
}
N* a309(F& f) { return keyword(f, P::E_RESULT); }

// --- Expression operands and special forms (310-337) ---

N* expr(F& f, std::initializer_list<N*> children, int line) { return node(f, P::NT_EXPRESSION, children, line); }

N* a310(F& f) { return expr(f, {f[1]}, f[1]->line()); }
template <int Code>
N* expr_keyword(F& f) {  // 311, 312
    N* leaf = keyword(f, Code);
    return expr(f, {leaf}, f.p.line());
}
// Shared by 313 to 318. The expression is built around the constant first, then any manifest type
// $1 becomes a child of the constant, not of the expression.
N* a313(F& f) {  // Manifest_type_opt constant (313-318)
    N* constant = f[2];
    N* result = expr(f, {constant}, constant->line());
    if (f[1] != nullptr) constant->addchild(home(f), f[1]);
    return result;
}
template <int Code>
N* address_keyword(F& f) {  // 319, 320: '$' RESULT|CURRENT
    N* leaf = keyword(f, Code);
    return marked(f, P::NT_EXPRESSION, {leaf}, f.p.line(), "$$");
}
N* a321(F& f) { return marked(f, P::NT_EXPRESSION, {f[2]}, f.p.line(), "$$"); }
N* a322(F& f) { return marked(f, P::NT_EXPRESSION, {f[3]}, f.p.line(), "$$"); }
N* a323(F& f) { return marked(f, P::NT_EXPRESSION, {f[2]}, f[2]->line(), "once_str"); }
N* a324(F& f) { return marked(f, P::NT_EXPRESSION, {f[2], f[4]}, f[2]->line(), "[]"); }
N* a325(F& f) { return marked(f, P::NT_EXPRESSION, {f[1], f[3]}, f[1]->line(), "[]"); }
template <int Code>
N* index_keyword(F& f) {  // 326, 327: CURRENT|RESULT '[' Expression_list ']'
    N* leaf = keyword(f, Code);
    return marked(f, P::NT_EXPRESSION, {leaf, f[3]}, f.p.line(), "[]");
}
N* a328(F& f) { return marked(f, P::NT_EXPRESSION, {f[2], f[5]}, f[2]->line(), "[]"); }
N* a329(F& f) { return marked(f, P::NT_EXPRESSION, {f[2]}, f[2]->line(), "()"); }
// 330, 331: the list, or the scanner line when it is empty.
template <int K>
N* bracketed_list(F& f, std::string_view text) {
    // K is the position of the list: 2 for the "<<>>" form and 3 for "strip".
    N* list = f[K];
    return marked(f, P::NT_EXPRESSION, {list}, list != nullptr ? list->line() : f.p.line(), text);
}
N* a330(F& f) { return bracketed_list<2>(f, "<<>>"); }
N* a331(F& f) { return bracketed_list<3>(f, "strip"); }
N* a332(F& f) { return marked(f, P::NT_EXPRESSION, {f[2]}, f.p.line(), "tuple"); }
N* a333(F& f) { return marked(f, P::NT_EXPRESSION, {f[2]}, f[2]->line(), "old"); }
N* a334(F& f) { return marked(f, P::NT_EXPRESSION, {f[2]}, f[2]->line(), "++"); }
N* a335(F& f) { return marked(f, P::NT_EXPRESSION, {f[2]}, f[2]->line(), "--"); }
N* a336(F& f) { return marked(f, P::NT_EXPRESSION, {f[2]}, f[2]->line(), "not"); }
// The free operator $1 is kept as a child in front of its operand.
N* a337(F& f) { return marked(f, P::NT_EXPRESSION, {f[1], f[2]}, f[2]->line(), "freeop_unary"); }

// --- Operator expressions (338-359) ---

N* a338(F& f) { return marked(f, P::NT_EXPRESSION, {f[1], f[2], f[3]}, f[1]->line(), "freeop"); }

// Marks of productions 339..357, in production order.
constexpr std::string_view kBinaryMarks[] = {
    "+", "-", "*", "/", "^", "//", "\\\\", "=", "/=", "<", ">", "<=", ">=", "and", "or", "xor", "and then", "or else",
    "implies",
};
// 19 marks must match productions 339 to 357, or the build fails. Adding an operator production
// needs a mark at the matching index.
static_assert(sizeof(kBinaryMarks) / sizeof(kBinaryMarks[0]) == 357 - 339 + 1);

N* binary(F& f) {  // 339-357; the two-keyword operators hold their right operand in $4
    // The mark index is f.rule minus 339, e.g. rule 342 gives index 3, which is "/". Rules 355 and
    // 356 give "and then" and "or else". Their operator takes two symbols, so the right operand is
    // $4.
    int right = (f.rule == 355 || f.rule == 356) ? 4 : 3;
    return marked(f, P::NT_EXPRESSION, {f[1], f[right]}, f[1]->line(), kBinaryMarks[f.rule - 339]);
}
N* a358(F& f) { return marked(f, P::NT_EXPRESSION, {f[1]}, f[1]->line(), "create"); }
N* a359(F& f) { return marked(f, P::NT_EXPRESSION, {f[1]}, f[1]->line(), "agent"); }

// --- Agents (360-375) ---

N* agent(F& f, N* target, int line, N* call) {
    // The target (null for a366) is the fixed first child, and the agent call's nodes follow.
    N* result = node(f, P::NT_AGENT_EXPR, {target}, line);
    result->addchildren(call);
    return result;
}
N* a360(F& f) { return agent(f, f[2], f[2]->line(), f[4]); }
template <int Code>
N* agent_keyword(F& f) {  // 361, 362, 365: the target leaf first, then the node at the call's line
    // Serves 361 (E_CURRENT), 362 (E_RESULT) and 365 (E_AGENT_QUES). The line comes from the call
    // in $4.
    N* target = keyword(f, Code);
    return agent(f, target, f[4]->line(), f[4]);
}
// Entry 364 reuses this action with the type in $3 and the call in $6.
N* a363(F& f) { return agent(f, f[3], f[3]->line(), f[6]); }  // also 364
N* a366(F& f) { return agent(f, nullptr, f[2]->line(), f[2]); }
// Groups $1 and $2 into one NT_NONE value at $1's line.
N* a367(F& f) { return node(f, P::NT_NONE, {f[1], f[2]}, f[1]->line()); }
N* a371(F& f) { return node(f, P::NT_AGENT_ACTUAL_LIST, {f[1]}, f[1]->line()); }
N* a372(F& f) { return append_or_start(f, P::NT_AGENT_ACTUAL_LIST, f[1], f[3]); }
N* a375(F& f) { return keyword(f, P::E_AGENT_QUES); }

// --- Strip lists and expression lists (376-381) ---

N* a377(F& f) { return node(f, P::NT_IDENTIFIER_LIST, {f[1]}, f[1]->line()); }
N* a378(F& f) { return append_or_start(f, P::NT_IDENTIFIER_LIST, f[1], f[3]); }
N* a380(F& f) { return node(f, P::NT_EXPRESSION_LIST, {f[1]}, f[1]->line()); }
N* a381(F& f) { return append_or_start(f, P::NT_EXPRESSION_LIST, f[1], f[3]); }

}  // namespace

// Fills the action entries for productions 180 to 200 and 215 to 381 and leaves other entries
// untouched. Several productions share one action where their symbols sit at the same positions.
void sx_install_instruction_actions(SX_ACTION* table) {
    // Local constants keep the template arguments below short. They are compile-time values, so
    // they can be used as template arguments.
    constexpr int E_ASSIGN = P::E_ASSIGN;
    constexpr int E_REVERSE = P::E_REVERSE;
    constexpr int E_RESULT = P::E_RESULT;
    constexpr int E_CURRENT = P::E_CURRENT;

    // Assertions, only and rescue clauses.
    table[180] = yields_void;
    table[181] = pass<2>;
    table[182] = a182;
    table[183] = yields_void;
    table[184] = pass<2>;
    table[185] = a185;
    table[186] = yields_void;
    table[187] = pass<3>;
    table[188] = a188;
    table[189] = yields_void;
    table[190] = pass<1>;
    table[191] = pass<1>;
    table[192] = a192;
    table[193] = a193;
    table[194] = a194;
    table[195] = pass<1>;
    table[196] = pass<1>;
    table[197] = yields_void;
    table[198] = pass<2>;
    table[199] = yields_void;
    table[200] = pass<2>;

    // Compounds and instructions.
    table[215] = yields_void;
    table[216] = pass<1>;
    table[217] = a217;
    table[218] = a218;
    table[219] = a219;
    // Productions 220 to 227 all use pass<1>.
    for (int r = 220; r <= 227; ++r) table[r] = pass<1>;
    table[228] = a228;
    table[229] = yields_void;
    table[230] = pass<1>;

    // Creation.
    table[231] = a231;
    table[232] = a232;
    table[233] = a233;
    table[234] = yields_void;
    table[235] = a235;
    table[236] = a236;
    table[237] = a232;  // CREATE Creation_target Creation_call_opt
    // 238 reuses a233's creation error report.
    table[238] = a233;
    table[239] = a239;

    // Assignments.
    table[240] = assign_call<E_ASSIGN>;
    table[241] = assign_call<E_REVERSE>;
    table[242] = assign_call_index<E_ASSIGN>;
    table[243] = assign_call_index<E_REVERSE>;
    table[244] = assign_keyword<E_RESULT, E_ASSIGN>;
    table[245] = assign_keyword<E_RESULT, E_REVERSE>;
    table[246] = assign_keyword_index<E_RESULT, E_ASSIGN>;
    table[247] = assign_keyword_index<E_RESULT, E_REVERSE>;
    table[248] = assign_keyword<E_CURRENT, E_ASSIGN>;
    table[249] = assign_keyword<E_CURRENT, E_REVERSE>;
    table[250] = assign_keyword_index<E_CURRENT, E_ASSIGN>;
    table[251] = assign_keyword_index<E_CURRENT, E_REVERSE>;
    table[252] = a252;
    // 253 and 254 share the assignment index error report of 252.
    table[253] = a252;
    table[254] = a252;

    // Conditionals and multi-branch.
    table[255] = a255;
    table[256] = a256;
    table[257] = a257;
    table[258] = a258;
    table[259] = a259;
    table[260] = append_pair35;
    table[261] = a261;
    table[262] = a262;
    table[263] = a263;
    table[264] = a264;
    table[265] = a265;
    table[266] = append_pair35;
    table[267] = yields_void;
    table[268] = a268;
    table[269] = a269;
    table[270] = a270;
    table[271] = a271;
    table[272] = pass<1>;
    table[273] = pass<1>;
    table[274] = pass<1>;

    // Loops, debug and check.
    table[275] = a275;
    table[276] = a276;
    table[277] = a277;
    table[278] = a278;
    // 279 reuses a278's missing 'loop' report.
    table[279] = a278;
    table[280] = yields_void;
    table[281] = a281;
    table[282] = a282;
    table[283] = a283;
    table[284] = a284;
    table[285] = yields_void;
    table[286] = pass<2>;
    table[287] = yields_void;
    table[288] = a288;
    table[289] = a289;
    table[290] = a290;

    // Calls.
    table[291] = a291;
    table[292] = call_on_keyword<E_RESULT>;
    table[293] = call_on_keyword<E_CURRENT>;
    table[294] = a294;
    table[295] = a295;
    table[296] = a295;  // '{' Type '}' '.' Call_chain
    table[297] = a297;
    table[298] = a298;
    table[299] = a299;
    table[300] = a300;
    table[301] = a301;
    table[302] = a302;
    table[303] = a303;
    table[304] = a304;
    table[305] = a305;
    table[306] = yields_void;
    table[307] = pass<2>;
    table[308] = pass<1>;
    table[309] = a309;

    // Expressions.
    table[310] = a310;
    table[311] = expr_keyword<E_RESULT>;
    table[312] = expr_keyword<E_CURRENT>;
    // One action handles all six constant forms, with the manifest type in $1 and the constant in
    // $2.
    for (int r = 313; r <= 318; ++r) table[r] = a313;
    table[319] = address_keyword<E_RESULT>;
    table[320] = address_keyword<E_CURRENT>;
    table[321] = a321;
    table[322] = a322;
    table[323] = a323;
    table[324] = a324;
    table[325] = a325;
    // The order here is CURRENT then RESULT, the reverse of 311 and 312 and of 319 and 320.
    table[326] = index_keyword<E_CURRENT>;
    table[327] = index_keyword<E_RESULT>;
    table[328] = a328;
    table[329] = a329;
    table[330] = a330;
    table[331] = a331;
    table[332] = a332;
    table[333] = a333;
    table[334] = a334;
    table[335] = a335;
    table[336] = a336;
    table[337] = a337;
    table[338] = a338;
    // One function serves all 19 operators because binary picks the mark from f.rule.
    for (int r = 339; r <= 357; ++r) table[r] = binary;
    table[358] = a358;
    table[359] = a359;

    // Agents.
    table[360] = a360;
    table[361] = agent_keyword<E_CURRENT>;
    table[362] = agent_keyword<E_RESULT>;
    table[363] = a363;
    table[364] = a363;  // AGENT '{' Type '}' '.' Agent_call
    table[365] = agent_keyword<P::E_AGENT_QUES>;
    table[366] = a366;
    table[367] = a367;
    table[368] = yields_void;
    table[369] = pass<2>;
    table[370] = yields_void;
    table[371] = a371;
    table[372] = a372;
    table[373] = pass<1>;
    table[374] = pass<2>;
    table[375] = a375;

    // Strip lists and expression lists.
    table[376] = yields_void;
    table[377] = a377;
    table[378] = a378;
    table[379] = yields_void;
    table[380] = a380;
    table[381] = a381;
}
