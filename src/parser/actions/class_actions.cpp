// Grammar actions of class declarations, header marks and comments, constants and identifiers.
#include <string>

#include "parser/actions/action_frame.h"

namespace {

using namespace sx_action_shapes;
using T = SX_EIFFEL_TOKENS;
using NT = SX_NODE_TYPE;

// 2  Class_declarations: Class_declarations Class_declaration
SX_PARSE_NODE* a2(F& f) {
    SX_PARSE_NODE* list = f[1];
    if (list == nullptr) {
        list = f.p.newnode(NT::NT_CLASS_DECLARATION_LIST, {f[2]}, f[2]->line());
    } else {
        list->addchild(home(f), f[2]);
    }
    f.p.final_value = list;
    return list;
}

// 3  Class_declaration: Indexing Header_mark CLASS Identifier Formal_generics Obsolete
//                       Inheritance Creators Converters Features Invariant_opt Indexing END
SX_PARSE_NODE* a3(F& f) {
    SX_PARSE_NODE* node = f.p.newnode(
        NT::NT_CLASS, {f[1], f[2], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12]}, f[4]->line());
    f.p.comment_node = nullptr;
    return node;
}

// 4  Class_declaration: Indexing FROZEN Header_mark CLASS Identifier ... END
SX_PARSE_NODE* a4(F& f) {
    SX_PARSE_NODE* node = f.p.newnode(
        NT::NT_CLASS, {f[1], f[3], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13]},
        f[5]->line());
    node->set_nodevalue(f.p.newstring("frozen"));
    f.p.comment_node = nullptr;
    return node;
}

// 5, 6  Header_comment_opt: the header comment is over.
SX_PARSE_NODE* a5(F& f) {
    f.p.set_start_condition(SX_EIFFEL_SCANNER::INITIAL);
    return nullptr;
}
SX_PARSE_NODE* a6(F& f) {
    f.p.set_start_condition(SX_EIFFEL_SCANNER::INITIAL);
    return f[1];
}

// 8  Comment_lines: Comment_lines COMMENT — lines join in the first leaf's text.
SX_PARSE_NODE* a8(F& f) {
    SX_PARSE_NODE* first = f[1];
    SX_PARSE_ARENA& arena = *f.p.arena();
    first->nodevalue()->append(arena, "\n");
    first->nodevalue()->append(arena, f[2]->nodevalue()->view());
    return first;
}

SX_PARSE_NODE* a27(F& f) {
    return f.p.newkeyword(T::E_DEFERRED);
}
SX_PARSE_NODE* a28(F& f) {
    return f.p.newkeyword(T::E_EXPANDED);
}
SX_PARSE_NODE* a29(F& f) {
    return f.p.newkeyword(T::E_SEPARATE);
}

// 384..389  Manifest_constant: Manifest_type_opt <constant> — the type goes under the constant.
SX_PARSE_NODE* a384(F& f) {
    SX_PARSE_NODE* constant = f[2];
    if (SX_PARSE_NODE* type = f[1]) constant->addchild(home(f), type);
    return constant;
}

SX_PARSE_NODE* a390(F& f) {
    return f.p.newleaf(NT::NT_BOOLEAN, SX_PARSE_NODE::boolean_text(true), f.p.line(), f.p.column());
}
SX_PARSE_NODE* a391(F& f) {
    return f.p.newleaf(NT::NT_BOOLEAN, SX_PARSE_NODE::boolean_text(false), f.p.line(), f.p.column());
}

// 393, 396  '-' INTEGER / '-' REAL: the sign joins the number's text.
SX_PARSE_NODE* negative_number(F& f) {
    SX_PARSE_NODE* number = f[2];
    std::string text = "-";
    text += number->nodevalue()->view();
    number->set_nodevalue(f.p.newstring(text));
    return number;
}

SX_PARSE_NODE* a399(F& f) {
    return f.p.newkeyword(T::E_BITTYPE);
}

}  // namespace

void sx_install_class_actions(SX_ACTION* table) {
    table[1] = yields_void;
    table[2] = a2;
    table[3] = a3;
    table[4] = a4;
    table[5] = a5;
    table[6] = a6;
    table[7] = pass<1>;
    table[8] = a8;
    table[24] = yields_void;
    table[25] = yields_void;
    table[26] = yields_void;
    table[27] = a27;
    table[28] = a28;
    table[29] = a29;

    table[382] = yields_void;
    table[383] = pass<2>;
    for (int r = 384; r <= 389; ++r) table[r] = a384;
    table[390] = a390;
    table[391] = a391;
    table[392] = pass<1>;
    table[393] = negative_number;
    table[394] = pass<2>;
    table[395] = pass<1>;
    table[396] = negative_number;
    table[397] = pass<2>;
    table[398] = pass<1>;
    table[399] = a399;
}
