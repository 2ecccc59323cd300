// Node-type codes of syntax-tree nodes and their printable names.
#pragma once

#include <string>

// The 72 kinds of syntax-tree node. Codes 1..72 never overlap the named token
// codes (258..371), which keyword and string leaves carry as their node type.
struct SX_NODE_TYPE {
    // Codes start at 1, and getntstring reads the name of code c at node_type_names[c - 1]. So the
    // generated name table must list the names in code order, with no gap. The constants are plain
    // ints, so node codes and token codes share one int range and getntstring can take either.
    static constexpr int NT_ADAPTATION_LIST = 1;
    static constexpr int NT_AGENT_ACTUAL_LIST = 2;
    static constexpr int NT_AGENT_EXPR = 3;
    static constexpr int NT_ARGUMENT = 4;
    static constexpr int NT_ARGUMENT_LIST = 5;
    static constexpr int NT_ASSERTION_LIST = 6;
    static constexpr int NT_ASSIGN_INST = 7;
    static constexpr int NT_BIT = 8;
    static constexpr int NT_BOOLEAN = 9;
    static constexpr int NT_CALL = 10;
    static constexpr int NT_CALL_CHAIN = 11;
    static constexpr int NT_CHARACTER = 12;
    static constexpr int NT_CHECK_INST = 13;
    static constexpr int NT_CHOICE = 14;
    static constexpr int NT_CHOICE_LIST = 15;
    static constexpr int NT_CLASS = 16;
    static constexpr int NT_CLASS_DECLARATION_LIST = 17;
    static constexpr int NT_CLASS_TYPE = 18;
    static constexpr int NT_CREATE_INST = 19;
    static constexpr int NT_CREATION_EXPR = 20;
    static constexpr int NT_CREATOR = 21;
    static constexpr int NT_CREATOR_LIST = 22;
    static constexpr int NT_DEBUG_INST = 23;
    static constexpr int NT_DO_BLOCK = 24;
    static constexpr int NT_ELSEIF_LIST = 25;
    static constexpr int NT_ENTITY_DECLARATION = 26;
    static constexpr int NT_ENTITY_DECLARATION_LIST = 27;
    static constexpr int NT_EXPRESSION = 28;
    static constexpr int NT_EXPRESSION_LIST = 29;
    static constexpr int NT_EXTERNAL = 30;
    static constexpr int NT_FEATURE = 31;
    static constexpr int NT_FEATURE_CLAUSE = 32;
    static constexpr int NT_FEATURE_DECLARATION_LIST = 33;
    static constexpr int NT_FEATURE_LIST = 34;
    static constexpr int NT_FEATURE_NAME = 35;
    static constexpr int NT_FEATURE_NAME_LIST = 36;
    static constexpr int NT_FORMAL_GENERIC = 37;
    static constexpr int NT_FORMAL_GENERIC_LIST = 38;
    static constexpr int NT_FREE_OP = 39;
    static constexpr int NT_FROZEN_FEATURE_NAME = 40;
    static constexpr int NT_IDENTIFIER = 41;
    static constexpr int NT_IDENTIFIER_LIST = 42;
    static constexpr int NT_IF_INST = 43;
    static constexpr int NT_INDEX_CLAUSE = 44;
    static constexpr int NT_INDEX_LIST = 45;
    static constexpr int NT_INDEX_TERM_LIST = 46;
    static constexpr int NT_INFIX = 47;
    static constexpr int NT_INSPECT_INST = 48;
    static constexpr int NT_INST_LIST = 49;
    static constexpr int NT_INTEGER = 50;
    static constexpr int NT_LOOP_INST = 51;
    static constexpr int NT_NEW_EXPORT_ITEM = 52;
    static constexpr int NT_NEW_EXPORT_LIST = 53;
    static constexpr int NT_NEW_FEATURE = 54;
    static constexpr int NT_NEW_FEATURE_LIST = 55;
    static constexpr int NT_NONE = 56;
    static constexpr int NT_ONCE_BLOCK = 57;
    static constexpr int NT_PARENT = 58;
    static constexpr int NT_PARENTS_LIST = 59;
    static constexpr int NT_PREFIX = 60;
    static constexpr int NT_REAL = 61;
    static constexpr int NT_RENAME_LIST = 62;
    static constexpr int NT_ROUTINE = 63;
    static constexpr int NT_STRING_LIST = 64;
    static constexpr int NT_TYPE = 65;
    static constexpr int NT_TYPE_LIST = 66;
    static constexpr int NT_VARIANT = 67;
    static constexpr int NT_WHEN_LIST = 68;
    // The codes from here to NT_ALIAS break the alphabetical order of the ones above. A code
    // inserted anywhere renumbers every later code, and its name must move to the same position in
    // the table.
    static constexpr int NT_CONVERTER_LIST = 69;
    static constexpr int NT_CONVERSION_PROC = 70;
    static constexpr int NT_CONVERSION_QUERY = 71;
    // The largest node code. node_types.cpp asserts that the name table holds exactly this many
    // entries, and getntstring's range check ends here, so a new code past it must take its place
    // in both.
    static constexpr int NT_ALIAS = 72;

    // The name of a node-type code; any other code gets its token name.
    static std::string getntstring(int a_code);
};
