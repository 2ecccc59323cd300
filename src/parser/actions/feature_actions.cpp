// Grammar actions of indexing, generics, inheritance, creators, feature clauses, declarations, names, types and routines.
#include "parser/actions/action_frame.h"
#include "support/contract.h"

namespace {

using namespace sx_action_shapes;
using P = SX_EIFFEL_PARSER;

// ---------------------------------------------------------------- shared shapes

// A keyword leaf of code C at the scanner's position.
template <int C>
N* keyword(F& f) {
    // No operand is read; the leaf takes the scanner's current position.
    return f.p.newkeyword(C);
}

// NT ($K) at line of $K: the start of a list.
template <int NT, int K>
N* start_list(F& f) {
    // $K is dereferenced for its line, so it must not be void.
    N* first = f[K];
    return node(f, NT, {first}, first->line());
}

// $L + $K.
template <int L, int K>
N* append(F& f) {
    // $L must already exist; the list grows in place and the same node goes back up the stack.
    N* list = f[L];
    list->addchild(home(f), f[K]);
    return list;
}

// List ',' Element where the list may still be void (a leading comma):
// start it with the element, else append.
template <int NT>
N* start_or_append(F& f) {
    // $2 is the separator and is never read.
    return append_or_start(f, NT, f[1], f[3]);
}

// $1 marked with `text` when it is not void.
N* mark_if_present(F& f, const char* text) {
    // A void $1 is an empty clause. It stays void rather than becoming a marked empty list.
    N* list = f[1];
    if (list != nullptr) list->set_nodevalue(f.p.newstring(text));
    return list;
}

// ---------------------------------------------------------------- indexing (9..23)

N* a11(F& f) {
    // Clears the parser's comment collector, so no later comment is attached to a node from before
    // this point.
    f.p.comment_node = nullptr;
    return nullptr;
}

N* a18(F& f) {
    // The tag slot stays void, so both forms have two slots with the terms second. Tagged clauses
    // come from a19.
    N* terms = f[1];
    return node(f, P::NT_INDEX_CLAUSE, {nullptr, terms}, terms->line());
}

N* a19(F& f) {
    N* tag = f[1];
    return node(f, P::NT_INDEX_CLAUSE, {tag, f[3]}, tag->line());
}

// ---------------------------------------------------------------- formal generics, inheritance (30..48)

N* a35(F& f) {
    // Formal generics always have three slots; a35, a36 and a37 fill only as many as their
    // production has, and the rest stay void.
    N* name = f[1];
    return node(f, P::NT_FORMAL_GENERIC, {name, nullptr, nullptr}, name->line());
}

N* a36(F& f) {
    N* name = f[1];
    return node(f, P::NT_FORMAL_GENERIC, {name, f[3], nullptr}, name->line());
}

N* a37(F& f) {
    N* name = f[1];
    return node(f, P::NT_FORMAL_GENERIC, {name, f[3], f[4]}, name->line());
}

N* a47(F& f) {
    // Parents always have two slots, with $1 first; a47 leaves the second void.
    N* type = f[1];
    return node(f, P::NT_PARENT, {type, nullptr}, type->line());
}

N* a48(F& f) {
    N* type = f[1];
    return node(f, P::NT_PARENT, {type, f[2]}, type->line());
}

// ---------------------------------------------------------------- feature adaptation (49..69, 79..81)

N* a49(F& f) {
    // The line comes from the scanner, not from $1.
    return node(f, P::NT_ADAPTATION_LIST, {f[1]}, f.p.line());
}

N* a53(F& f) {
    return mark_if_present(f, "undefine");
}

N* a54(F& f) {
    return mark_if_present(f, "redefine");
}

N* a55(F& f) {
    return mark_if_present(f, "select");
}

N* a58(F& f) {
    // Rename pairs lie flat in one list. "a as b, c as d" gives slots a, b from a58 and then c, d
    // from a59, which reads $3 and $5.
    N* old_name = f[1];
    return node(f, P::NT_RENAME_LIST, {old_name, f[3]}, old_name->line());
}

N* a59(F& f) {
    N* list = f[1];
    list->addchild(home(f), f[3]);
    list->addchild(home(f), f[5]);
    return list;
}

N* a67(F& f) {
    return node(f, P::NT_NEW_EXPORT_ITEM, {f[1], f[2]}, f.p.line());
}

// ---------------------------------------------------------------- creators and converters (82..98)

// 86, 87: the line is the look-ahead's, the token after the clause.
N* a86(F& f) {
    return node(f, P::NT_CREATOR, {f[2], f[3]}, f.p.line());
}

N* a97(F& f) {
    N* name = f[1];
    return node(f, P::NT_CONVERSION_PROC, {name, f[4]}, name->line());
}

N* a98(F& f) {
    N* name = f[1];
    return node(f, P::NT_CONVERSION_QUERY, {name, f[4]}, name->line());
}

// ---------------------------------------------------------------- feature clauses (99..110)

// The list takes over the first clause's array (void for an empty clause).
N* a101(F& f) {
    // The new list takes the clause's child array as it is, void for an empty clause; the clause
    // node itself does not enter the tree.
    N* clause = f[1];
    return f.p.newnode(P::NT_FEATURE_LIST, clause->children(), clause->line());
}

N* a102(F& f) {
    N* list = f[1];
    // The children of $2 join the list, not the node $2 itself.
    list->addchildren(f[2]);
    return list;
}

N* a103(F& f) {
    // Without declarations the clause is a bare NT_FEATURE_CLAUSE leaf with no children, which
    // a101 then turns into a void array.
    N* declarations = f[4];
    if (declarations == nullptr) return f.p.newkeyword(P::NT_FEATURE_CLAUSE);
    // $1 is the feature keyword's leaf, which a104 made the collector, so the clause comment
    // reaches every feature through create_feature_list.
    declarations->set_comment(f[1]->comment());
    return f.p.newnode(P::NT_FEATURE_CLAUSE, f.p.create_feature_list(declarations, f[3]), f.p.line());
}

// Reduced right after the keyword feature is shifted: its leaf, on top of
// the node stack, collects the clause comment.
N* a104(F& f) {
    // The value stack is read directly because this action is reduced before anything else is
    // shifted, so the keyword's leaf is still on top.
    f.p.comment_node = f.p.yyvs2[static_cast<std::size_t>(f.p.yyvsp2)];
    return nullptr;
}

// ---------------------------------------------------------------- feature declarations (111..120)

N* a111(F& f) {
    N* names = f[1];
    // The feature holds its names first, then the body's slots spliced in from a113: arguments,
    // type, assigner, value.
    N* feature = node(f, P::NT_FEATURE, {names}, names->line());
    feature->addchildren(f[3]);
    return feature;
}

N* a112(F& f) {
    f.p.comment_node = nullptr;
    return nullptr;
}

// The body carries arguments, type, assigner and value to 111. An attribute
// or constant hands the collector's comment to its type, which then collects.
N* a113(F& f) {
    // The body is only a carrier for its four slots, $1, $3, $4 and $5, which a111 spreads into
    // the feature.
    N* type = f[3];
    N* value = f[5];
    N* body = node(f, P::NT_NONE, {f[1], type, f[4], value}, 1);
    bool routine = value != nullptr && value->nodetype() == P::NT_ROUTINE;
    if (!routine) {
        if (type == nullptr) {
            // The error is reported, but the body is still returned and parsing goes on.
            f.p.report_error("Feature must have type if not a routine feature");
        } else {
            // The comment collected so far moves to the type, which then becomes the collector for
            // comment lines that follow.
            if (f.p.comment_node != nullptr) type->set_comment(f.p.comment_node->comment());
            f.p.comment_node = type;
        }
    }
    return body;
}

N* a114(F& f) {
    // A fresh NT_NONE leaf collects the comments seen before a113 runs, and a113 hands them on to
    // the type.
    f.p.comment_node = f.p.newkeyword(P::NT_NONE);
    return nullptr;
}

N* a116(F& f) {
    N* header = f[3];
    N* value = f[4];
    // value is dereferenced without a check, so the production guarantees it. Only a routine takes
    // the header comment, as its comment.
    if (header != nullptr && value->nodetype() == P::NT_ROUTINE) value->set_comment(header->nodevalue());
    return value;
}

N* a117(F& f) {
    // The scanner reads header comments from here until a5 or a6 switch it back to INITIAL.
    f.p.set_start_condition(P::HEADER_COMMENT);
    return nullptr;
}

// ---------------------------------------------------------------- feature names (121..155)

N* a124(F& f) {
    N* name = f[2];
    return node(f, P::NT_FROZEN_FEATURE_NAME, {name}, name->line());
}

N* a126(F& f) {
    N* name = f[1];
    return node(f, P::NT_ALIAS, {name, f[3]}, name->line());
}

N* a127(F& f) {
    // Reuses a126's reading of $1 and $3, so this production must have the same positions; the
    // mark "convert" tells the two forms apart.
    N* alias = a126(f);
    alias->set_nodevalue(f.p.newstring("convert"));
    return alias;
}

N* a128(F& f) {
    N* op = f[2];
    return node(f, P::NT_PREFIX, {op}, op->line());
}

N* a129(F& f) {
    N* op = f[2];
    return node(f, P::NT_INFIX, {op}, op->line());
}

// ---------------------------------------------------------------- arguments, entities, marks (156..170)

N* merge_group(F& f, int k) {
    // Merges the children of $k into $1. a162 takes $2, and a163 takes $3 past a separator.
    N* list = f[1];
    list->addchildren(f[k]);
    return list;
}

N* a162(F& f) {
    return merge_group(f, 2);
}

N* a163(F& f) {
    return merge_group(f, 3);
}

N* a164(F& f) {
    return f.p.create_entity_decl_grp(f[1], f[3]);
}

// ---------------------------------------------------------------- routines (171..179)

N* a171(F& f) {
    // All seven routine parts take a slot, void ones too. The line is the scanner's, taken when
    // the whole routine is reduced.
    return node(f, P::NT_ROUTINE, {f[1], f[2], f[3], f[4], f[5], f[6], f[7]}, f.p.line());
}

N* a173(F& f) {
    return node(f, P::NT_DO_BLOCK, {f[2]}, f.p.line());
}

N* a174(F& f) {
    return node(f, P::NT_ONCE_BLOCK, {f[2]}, f.p.line());
}

N* a175(F& f) {
    return node(f, P::NT_EXTERNAL, {f[2], f[3]}, f.p.line());
}

// The alias string was scanned with is_operator still set by `alias`.
N* a177(F& f) {
    N* alias = f[2];
    // is_operator was set when alias was read so that the string scans as an operator; it has to
    // be cleared before ordinary scanning resumes.
    f.p.is_operator = false;
    return alias;
}

// ---------------------------------------------------------------- types (201..214)

N* a201(F& f) {
    N* class_type = f[1];
    // A plain class type leaves the mark slot void, so every NT_TYPE has its mark first and the
    // proper type second.
    return node(f, P::NT_TYPE, {nullptr, class_type}, class_type->line());
}

// Keyword mark and $2, at the line of $2.
template <int C>
N* marked_type(F& f) {
    // The keyword leaf gets the scanner position, but the type node takes the line of $2.
    N* mark = f.p.newkeyword(C);
    N* proper = f[2];
    return node(f, P::NT_TYPE, {mark, proper}, proper->line());
}

N* a204(F& f) {
    // No operand is read; both leaves are made here, and the line is the scanner's.
    N* like = f.p.newkeyword(P::E_LIKE);
    N* current = f.p.newkeyword(P::E_CURRENT);
    return node(f, P::NT_TYPE, {like, current}, f.p.line());
}

N* a208(F& f) {
    N* name = f[1];
    return node(f, P::NT_CLASS_TYPE, {name, f[2]}, name->line());
}

}  // namespace

// ---------------------------------------------------------------- parser helpers

SX_PARSE_NODE* SX_EIFFEL_PARSER::create_entity_decl_grp(SX_PARSE_NODE* identifiers, SX_PARSE_NODE* type) {
    // Each identifier gets its own declaration, and all of them share the one type node. "a, b:
    // INTEGER" gives two NT_ENTITY_DECLARATION nodes, (a, INTEGER) and (b, INTEGER), under a
    // valueless list at the type's line and column.
    require(identifiers != nullptr && type != nullptr && identifiers->children() != nullptr,
            "SX_EIFFEL_PARSER.create_entity_decl_grp");
    SX_PARSE_NODE* list = newleaf(NT_ENTITY_DECLARATION_LIST, std::nullopt, type->line(), type->column());
    SX_NODE_ARRAY* names = identifiers->children();
    for (int i = names->lower(), upper = names->upper(); i <= upper; ++i)
        list->addchild(*arena(), newnode(NT_ENTITY_DECLARATION, {names->item(i), type}, type->line()));
    return list;
}

SX_NODE_ARRAY* SX_EIFFEL_PARSER::create_feature_list(SX_PARSE_NODE* declarations, SX_PARSE_NODE* clients) {
    static constexpr const char* routine = "SX_EIFFEL_PARSER.create_feature_list";
    require(declarations == nullptr ||
                (declarations->nodetype() == NT_FEATURE_DECLARATION_LIST && declarations->children() != nullptr),
            routine, "list_type");
    require(clients == nullptr || (clients->nodetype() == NT_IDENTIFIER_LIST && clients->children() != nullptr),
            routine, "client_type");
    // A void or childless declaration list gives a void array; a103 handles the void-list case
    // before this is called.
    if (declarations == nullptr || declarations->children() == nullptr) return nullptr;
    SX_NODE_ARRAY* source = declarations->children();
    SX_NODE_ARRAY* result = SX_NODE_ARRAY::make(*arena(), source->count());
    for (int i = result->lower(), upper = result->upper(); i <= upper; ++i) {
        SX_PARSE_NODE* feature = source->item(i);
        result->put(feature, i);
        // Every feature gets the same clients node, which is passed even when void, and the
        // declaration list's comment.
        feature->addchild(*arena(), clients);
        feature->set_comment(declarations->comment());
    }
    return result;
}

// ---------------------------------------------------------------- installation

void sx_install_feature_actions(SX_ACTION* table) {
    // Indexing.
    table[9] = yields_void;
    // Entries that are pass<K> or yields_void are recorded by sx_dispatch in passes, so the engine
    // can act without calling them.
    table[10] = pass<3>;
    table[11] = a11;
    table[12] = yields_void;
    table[13] = pass<1>;
    table[14] = pass<1>;
    table[15] = start_list<P::NT_INDEX_LIST, 1>;
    table[16] = append<1, 2>;
    table[17] = append<1, 3>;
    table[18] = a18;
    table[19] = a19;
    table[20] = start_list<P::NT_INDEX_TERM_LIST, 1>;
    table[21] = append<1, 3>;
    table[22] = pass<1>;
    table[23] = pass<1>;

    // Formal generics, obsolete, inheritance.
    table[30] = yields_void;
    table[31] = pass<2>;
    table[32] = yields_void;
    table[33] = start_list<P::NT_FORMAL_GENERIC_LIST, 1>;
    table[34] = start_or_append<P::NT_FORMAL_GENERIC_LIST>;
    table[35] = a35;
    table[36] = a36;
    table[37] = a37;
    table[38] = pass<2>;
    table[39] = yields_void;
    table[40] = pass<2>;
    table[41] = yields_void;
    table[42] = yields_void;
    table[43] = pass<2>;
    table[44] = start_list<P::NT_PARENTS_LIST, 1>;
    table[45] = append<1, 2>;
    table[46] = append<1, 3>;
    table[47] = a47;
    table[48] = a48;

    // Feature adaptation.
    table[49] = a49;
    table[50] = append<1, 2>;
    table[51] = pass<1>;
    table[52] = pass<1>;
    table[53] = a53;
    table[54] = a54;
    table[55] = a55;
    table[56] = pass<2>;
    table[57] = yields_void;
    table[58] = a58;
    table[59] = a59;
    table[60] = pass<2>;
    table[61] = yields_void;
    table[62] = pass<1>;
    table[63] = pass<1>;
    table[64] = start_list<P::NT_NEW_EXPORT_LIST, 1>;
    table[65] = append<1, 2>;
    table[66] = append<1, 3>;
    table[67] = a67;
    table[68] = pass<1>;
    table[69] = yields_void;

    // Feature name lists and client lists.
    table[70] = yields_void;
    table[71] = start_list<P::NT_FEATURE_NAME_LIST, 1>;
    table[72] = start_or_append<P::NT_FEATURE_NAME_LIST>;
    table[73] = yields_void;
    table[74] = pass<1>;
    table[75] = pass<2>;
    table[76] = yields_void;
    table[77] = start_list<P::NT_IDENTIFIER_LIST, 1>;
    table[78] = start_or_append<P::NT_IDENTIFIER_LIST>;
    table[79] = pass<2>;
    table[80] = pass<2>;
    table[81] = pass<2>;

    // Creation clauses and converters.
    table[82] = yields_void;
    table[83] = pass<1>;
    table[84] = start_list<P::NT_CREATOR_LIST, 1>;
    table[85] = append<1, 2>;
    // Productions 86 and 87 share one action, so both must have their operands at $2 and $3.
    table[86] = a86;
    table[87] = a86;
    table[88] = yields_void;
    table[89] = start_list<P::NT_IDENTIFIER_LIST, 1>;
    table[90] = start_or_append<P::NT_IDENTIFIER_LIST>;
    table[91] = yields_void;
    table[92] = pass<2>;
    table[93] = start_list<P::NT_CONVERTER_LIST, 1>;
    table[94] = append<1, 3>;
    table[95] = pass<1>;
    table[96] = pass<1>;
    table[97] = a97;
    table[98] = a98;

    // Feature clauses.
    table[99] = yields_void;
    table[100] = pass<1>;
    table[101] = a101;
    table[102] = a102;
    table[103] = a103;
    table[104] = a104;
    table[105] = yields_void;
    table[106] = pass<1>;
    table[107] = pass<1>;
    table[108] = start_list<P::NT_FEATURE_DECLARATION_LIST, 1>;
    table[109] = append<1, 2>;
    table[110] = append<1, 3>;

    // Feature declarations.
    table[111] = a111;
    table[112] = a112;
    table[113] = a113;
    table[114] = a114;
    table[115] = yields_void;
    table[116] = a116;
    table[117] = a117;
    table[118] = pass<1>;
    table[119] = keyword<P::E_UNIQUE>;
    table[120] = pass<1>;

    // Feature names and operator names.
    table[121] = start_list<P::NT_NEW_FEATURE_LIST, 1>;
    table[122] = append<1, 3>;
    table[123] = start_list<P::NT_FEATURE_NAME, 1>;
    table[124] = a124;
    table[125] = pass<1>;
    table[126] = a126;
    table[127] = a127;
    table[128] = a128;
    table[129] = a129;
    // The prefix and infix operator names share keyword codes: 130 and 155 both give E_STRNOT, and
    // 131 and 134 both give E_STRPLUS.
    table[130] = keyword<P::E_STRNOT>;
    table[131] = keyword<P::E_STRPLUS>;
    table[132] = keyword<P::E_STRMINUS>;
    table[133] = pass<1>;
    table[134] = keyword<P::E_STRPLUS>;
    table[135] = keyword<P::E_STRMINUS>;
    table[136] = keyword<P::E_STRSTAR>;
    table[137] = keyword<P::E_STRSLASH>;
    table[138] = keyword<P::E_STRDIV>;
    table[139] = keyword<P::E_STRMOD>;
    table[140] = keyword<P::E_STRPOWER>;
    table[141] = keyword<P::E_STRLT>;
    table[142] = keyword<P::E_STRLE>;
    table[143] = keyword<P::E_STRGT>;
    table[144] = keyword<P::E_STRGE>;
    table[145] = keyword<P::E_STRAND>;
    table[146] = keyword<P::E_STRANDTHEN>;
    table[147] = keyword<P::E_STROR>;
    table[148] = keyword<P::E_STRORELSE>;
    table[149] = keyword<P::E_STRIMPLIES>;
    table[150] = keyword<P::E_STRXOR>;
    table[151] = pass<1>;
    table[152] = keyword<P::E_STRDOTDOT>;
    table[153] = keyword<P::E_STRBRACKETS>;
    table[154] = pass<1>;
    table[155] = keyword<P::E_STRNOT>;

    // Formal arguments, entity declarations, type and assigner marks.
    table[156] = yields_void;
    table[157] = pass<2>;
    table[158] = yields_void;
    table[159] = pass<1>;
    table[160] = pass<1>;
    table[161] = pass<1>;
    table[162] = a162;
    table[163] = a163;
    table[164] = a164;
    table[165] = start_list<P::NT_IDENTIFIER_LIST, 1>;
    table[166] = append<1, 3>;
    table[167] = yields_void;
    table[168] = pass<2>;
    table[169] = yields_void;
    table[170] = pass<2>;

    // Routines.
    table[171] = a171;
    table[172] = yields_void;
    table[173] = a173;
    table[174] = a174;
    table[175] = a175;
    table[176] = yields_void;
    table[177] = a177;
    table[178] = yields_void;
    table[179] = pass<2>;

    // Types.
    table[201] = a201;
    table[202] = marked_type<P::E_EXPANDED>;
    table[203] = marked_type<P::E_SEPARATE>;
    table[204] = a204;
    table[205] = marked_type<P::E_LIKE>;
    // Productions 206 and 207 both build a bit type, each with its operand at $2.
    table[206] = marked_type<P::E_BITTYPE>;
    table[207] = marked_type<P::E_BITTYPE>;
    table[208] = a208;
    table[209] = pass<1>;
    table[210] = yields_void;
    table[211] = pass<2>;
    table[212] = yields_void;
    table[213] = start_list<P::NT_TYPE_LIST, 1>;
    table[214] = start_or_append<P::NT_TYPE_LIST>;
}
