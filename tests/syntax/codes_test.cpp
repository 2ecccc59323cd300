/*
 * Checks the name lookups for token and node-type codes. SX_EIFFEL_TOKENS::token_name answers "EOF
 * token" for 0, "Error token" for -1, the enum name for each token code from 258 to 371, and a
 * quoted character for 1 to 255. Every other code gets "Unknown token". SX_NODE_TYPE::getntstring
 * answers node-type names for its own codes and falls back to the token names for the rest.
 */
#include <gtest/gtest.h>

#include "syntax/node_types.h"
#include "syntax/tokens.h"

namespace {

// One code and the exact name expected for it.
struct name_case {
    int code;
    const char* name;
};

TEST(TokenName, NamesEveryKindOfCode) {
    // Among the characters, \b, \t, \n, \f and \r get letter escapes, and the double quote and
    // apostrophe get a backslash. The backslash itself stays bare, as '\'. Other unprintable bytes
    // are written in octal, so 11 gives '\13', 127 gives '\177' and 255 gives '\377'. Codes 256,
    // 257 and 372 fall in the gaps beside the token range and are unknown.
    const name_case cases[] = {
        {0, "EOF token"},        {-1, "Error token"},     {-2, "Unknown token"},     {256, "Unknown token"},
        {257, "Unknown token"},  {372, "Unknown token"},  {258, "E_CHARACTER"},      {371, "E_OLD"},
        {285, "E_AGENT_QUES"},   {313, "E_ONCE_STR"},     {354, "E_STRDOTDOT"},      {359, "E_ASSIGN_KEYWORD"},
        {264, "E_BITTYPE"},      {329, "E_CREATE"},       {330, "E_CHARERR"},        {360, "E_STRBRACKETS"},
        {8, "'\\b'"},            {9, "'\\t'"},            {10, "'\\n'"},             {12, "'\\f'"},
        {13, "'\\r'"},           {34, "'\\\"'"},          {39, "'\\''"},             {32, "' '"},
        {33, "'!'"},             {35, "'#'"},             {36, "'$'"},               {38, "'&'"},
        {40, "'('"},             {56, "'8'"},             {92, "'\\'"},              {126, "'~'"},
        {1, "'\\1'"},            {7, "'\\7'"},            {11, "'\\13'"},            {14, "'\\16'"},
        {31, "'\\37'"},          {37, "'\\45'"},          {127, "'\\177'"},          {128, "'\\200'"},
        {255, "'\\377'"},        {2147483647, "Unknown token"},
    };
    for (const auto& c : cases) EXPECT_EQ(SX_EIFFEL_TOKENS::token_name(c.code), c.name) << "code " << c.code;
}

// Pins the enum values, so that renumbering the tokens breaks this test before it breaks the names
// that other code looks up by number.
TEST(TokenName, CodesAreConsecutiveFrom258) {
    EXPECT_EQ(SX_EIFFEL_TOKENS::E_CHARACTER, 258);
    EXPECT_EQ(SX_EIFFEL_TOKENS::E_STRFREEOP, 268);
    EXPECT_EQ(SX_EIFFEL_TOKENS::E_CREATE, 329);
    EXPECT_EQ(SX_EIFFEL_TOKENS::E_NOMEMORY, 335);
    EXPECT_EQ(SX_EIFFEL_TOKENS::E_STRBRACKETS, 360);
    EXPECT_EQ(SX_EIFFEL_TOKENS::E_OLD, 371);
}

// Each call must answer a string of its own, so changing one result leaves a later result for the
// same code untouched.
TEST(TokenName, EachCallGivesItsOwnString) {
    std::string a = SX_EIFFEL_TOKENS::token_name(280);
    std::string b = SX_EIFFEL_TOKENS::token_name(280);
    a += "x";
    EXPECT_EQ(b, "E_CLASS");
}

TEST(Getntstring, NodeTypesThenTokenNames) {
    // Codes 1 to 72 are node types, from NT_ADAPTATION_LIST up to NT_ALIAS. From 73 on, the token
    // names apply, so 73 is the character 'I' and 300 is E_INHERIT.
    const name_case cases[] = {
        {1, "NT_ADAPTATION_LIST"}, {4, "NT_ARGUMENT"},       {5, "NT_ARGUMENT_LIST"}, {16, "NT_CLASS"},
        {19, "NT_CREATE_INST"},    {54, "NT_NEW_FEATURE"},   {56, "NT_NONE"},         {57, "NT_ONCE_BLOCK"},
        {68, "NT_WHEN_LIST"},      {69, "NT_CONVERTER_LIST"}, {72, "NT_ALIAS"},       {0, "EOF token"},
        {-1, "Error token"},       {-5, "Unknown token"},    {73, "'I'"},             {126, "'~'"},
        {127, "'\\177'"},          {256, "Unknown token"},   {258, "E_CHARACTER"},    {266, "E_COMMENT"},
        {300, "E_INHERIT"},        {371, "E_OLD"},           {372, "Unknown token"},
    };
    for (const auto& c : cases) EXPECT_EQ(SX_NODE_TYPE::getntstring(c.code), c.name) << "code " << c.code;
}

}  // namespace
