// Token codes of the Eiffel scanner and parser, and their printable names.
#pragma once

#include <string>

class SX_PARSE_NODE;

// The token vocabulary shared by scanner and parser. Besides the named codes
// 258..371, a single-character token is its character's own code (1..255),
// 0 is the end of input and -1 the scanner engine's error code.
//
// WARNING: the named codes must agree with the %token declarations of
// src/parser/eiffel.y; the table generator checks every one of them.
struct SX_EIFFEL_TOKEN_CODES {
    static constexpr int E_CHARACTER = 258;
    static constexpr int E_INTEGER = 259;
    static constexpr int E_REAL = 260;
    static constexpr int E_IDENTIFIER = 261;
    static constexpr int E_STRING = 262;
    static constexpr int E_BIT = 263;
    static constexpr int E_BITTYPE = 264;
    static constexpr int E_FREEOP = 265;
    static constexpr int E_COMMENT = 266;
    static constexpr int E_FEATURE = 267;
    static constexpr int E_STRFREEOP = 268;
    static constexpr int E_BANGBANG = 269;
    static constexpr int E_ARROW = 270;
    static constexpr int E_DOTDOT = 271;
    static constexpr int E_LARRAY = 272;
    static constexpr int E_RARRAY = 273;
    static constexpr int E_ASSIGN = 274;
    static constexpr int E_REVERSE = 275;
    static constexpr int E_ALIAS = 276;
    static constexpr int E_ALL = 277;
    static constexpr int E_AS = 278;
    static constexpr int E_CHECK = 279;
    static constexpr int E_CLASS = 280;
    static constexpr int E_CREATION = 281;
    static constexpr int E_DEBUG = 282;
    static constexpr int E_DEFERRED = 283;
    static constexpr int E_AGENT = 284;
    static constexpr int E_AGENT_QUES = 285;
    static constexpr int E_DO = 286;
    static constexpr int E_ELSE = 287;
    static constexpr int E_ELSEIF = 288;
    static constexpr int E_END = 289;
    static constexpr int E_ENSURE = 290;
    static constexpr int E_EXPANDED = 291;
    static constexpr int E_EXPORT = 292;
    static constexpr int E_EXTERNAL = 293;
    static constexpr int E_FALSE = 294;
    static constexpr int E_FROM = 295;
    static constexpr int E_FROZEN = 296;
    static constexpr int E_IF = 297;
    static constexpr int E_INDEXING = 298;
    static constexpr int E_INFIX = 299;
    static constexpr int E_INHERIT = 300;
    static constexpr int E_INSPECT = 301;
    static constexpr int E_INVARIANT = 302;
    static constexpr int E_IS = 303;
    static constexpr int E_LIKE = 304;
    static constexpr int E_LOCAL = 305;
    static constexpr int E_LOOP = 306;
    static constexpr int E_OBSOLETE = 307;
    static constexpr int E_ONCE = 308;
    static constexpr int E_PREFIX = 309;
    static constexpr int E_REDEFINE = 310;
    static constexpr int E_RENAME = 311;
    static constexpr int E_REQUIRE = 312;
    static constexpr int E_ONCE_STR = 313;
    static constexpr int E_RESCUE = 314;
    static constexpr int E_RETRY = 315;
    static constexpr int E_SELECT = 316;
    static constexpr int E_SEPARATE = 317;
    static constexpr int E_STRIP = 318;
    static constexpr int E_THEN = 319;
    static constexpr int E_TRUE = 320;
    static constexpr int E_UNDEFINE = 321;
    static constexpr int E_UNIQUE = 322;
    static constexpr int E_UNTIL = 323;
    static constexpr int E_VARIANT = 324;
    static constexpr int E_WHEN = 325;
    static constexpr int E_CURRENT = 326;
    static constexpr int E_RESULT = 327;
    static constexpr int E_PRECURSOR = 328;
    static constexpr int E_CREATE = 329;
    static constexpr int E_CHARERR = 330;
    static constexpr int E_INTERR = 331;
    static constexpr int E_REALERR = 332;
    static constexpr int E_STRERR = 333;
    static constexpr int E_UNKNOWN = 334;
    static constexpr int E_NOMEMORY = 335;
    static constexpr int E_STRPLUS = 336;
    static constexpr int E_STRMINUS = 337;
    static constexpr int E_STRSTAR = 338;
    static constexpr int E_STRSLASH = 339;
    static constexpr int E_STRDIV = 340;
    static constexpr int E_STRMOD = 341;
    static constexpr int E_STRPOWER = 342;
    static constexpr int E_STRLT = 343;
    static constexpr int E_STRLE = 344;
    static constexpr int E_STRGT = 345;
    static constexpr int E_STRGE = 346;
    static constexpr int E_STRAND = 347;
    static constexpr int E_STROR = 348;
    static constexpr int E_STRXOR = 349;
    static constexpr int E_STRANDTHEN = 350;
    static constexpr int E_STRORELSE = 351;
    static constexpr int E_STRIMPLIES = 352;
    static constexpr int E_STRNOT = 353;
    static constexpr int E_STRDOTDOT = 354;
    static constexpr int E_OPEN_PAREN = 355;
    static constexpr int E_CLOSE_PAREN = 356;
    static constexpr int E_ONLY = 357;
    static constexpr int E_CONVERT = 358;
    static constexpr int E_ASSIGN_KEYWORD = 359;
    static constexpr int E_STRBRACKETS = 360;
    static constexpr int E_IMPLIES = 361;
    static constexpr int E_OR = 362;
    static constexpr int E_XOR = 363;
    static constexpr int E_AND = 364;
    static constexpr int E_NE = 365;
    static constexpr int E_LE = 366;
    static constexpr int E_GE = 367;
    static constexpr int E_DIV = 368;
    static constexpr int E_MOD = 369;
    static constexpr int E_NOT = 370;
    static constexpr int E_OLD = 371;

    static constexpr int first_named_token = E_CHARACTER;
    static constexpr int last_named_token = E_OLD;

    // The printable name of any code; never fails, always a new string.
    static std::string token_name(int a_token);
};

// The vocabulary with the values of the last tokens, which a scanner hands
// its parser. Classes that only need the codes (the descriptions, of which a
// load makes millions) inherit SX_EIFFEL_TOKEN_CODES and carry no values.
struct SX_EIFFEL_TOKENS : SX_EIFFEL_TOKEN_CODES {
    // Value of the last token with value kind "any object": never written.
    const void* last_any_value = nullptr;
    // Leaf of the last token of value kind node (codes 258..268); never cleared.
    SX_PARSE_NODE* last_sx_parse_node_value = nullptr;
};
