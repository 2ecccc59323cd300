// Tests of the class, feature, name, type, creation and assertion descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/assertion_info.h"
#include "model/class_info.h"
#include "model/create_info.h"
#include "model/feature_info.h"
#include "model/feature_name_info.h"
#include "model/identifier_info.h"
#include "model/type_info.h"
#include "model_fixtures.h"
#include "support/contract.h"
#include "syntax/parse_arena.h"

namespace {

using model_test::describe;
using model_test::describe_one;

// Each element of the array is used through a pointer and printed with out(), so lists of types
// can be compared as plain strings. A null list yields an empty vector rather than failing, so
// callers need not check for null first.
std::vector<std::string> texts(const SX_ARRAY<SX_TYPE_INFO>* types) {
    std::vector<std::string> result;
    if (types)
        for (const auto& type : *types) result.push_back(type->out());
    return result;
}

// The printed form of the one feature declared in the feature clause text.
std::string feature_text(const std::string& declaration) {
    // The declaration is wrapped in a minimal class so that it is parsed inside a feature clause.
    // describe_one itself records a failure when the text does not parse or holds more or fewer
    // than one class.
    auto info = describe_one("class A feature " + declaration + " end");
    // A failed parse, a class without a feature list, or a clause that yields several features all
    // end here. The empty result then also fails the caller's EXPECT_EQ, with the declaration in
    // the message.
    if (!info || !info->features() || info->features()->size() != 1) {
        ADD_FAILURE() << "no single feature in: " << declaration;
        return "";
    }
    // out() of the feature is the text under test: its names, then " : " and the type when the
    // feature has one.
    return info->features()->front()->out();
}

TEST(Descriptions, ClassText) {
    auto point = describe_one(
        "class POINT feature x, y: INTEGER\n"
        "  make (a, b: INTEGER) is do end\n"
        "  sum: INTEGER is do Result := x + y end\n"
        "end");
    ASSERT_TRUE(point);
    // Features print one per line, indented three spaces. Names declared together stay on one
    // line, and a routine with arguments but no result type prints only its name.
    EXPECT_EQ(point->out(), "Class: POINT\n   x, y : INTEGER\n   make\n   sum : INTEGER");
    EXPECT_EQ(point->name()->id_value(), "POINT");
    // Lines count from one, and the class keyword sits on the first line of the text.
    EXPECT_EQ(point->line(), 1);

    // A class with no feature clause and one whose clauses declare nothing both leave features()
    // null rather than an empty list. find_feature then violates its contract instead of returning
    // null.
    for (const char* text : {"class EMPTY end", "class EMPTY feature feature {NONE} end"}) {
        auto empty = describe_one(text);
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->features(), nullptr) << text;
        EXPECT_EQ(empty->out(), "Class: EMPTY");
        EXPECT_THROW(empty->find_feature("f"), SX_CONTRACT_VIOLATION);
    }
}

TEST(Descriptions, TypeTexts) {
    struct row {
        const char* source;
        const char* text;
    };
    // Generics print with spaces inside the brackets, and an empty generic list vanishes. Class
    // names keep their case, but "current" after like prints as Current. Keyword types print their
    // token name first. For BIT 32, the constant's node prints with its position: 1:24 is the line
    // and column of 32 in "class A feature x: BIT 32 end". The word bit used as a name prints as
    // E_BITTYPE with its position.
    const row rows[] = {
        {"STRING", "STRING"},
        {"LIST [STRING]", "LIST [ STRING ]"},
        {"HASH_TABLE [ARRAY [G], STRING]", "HASH_TABLE [ ARRAY [ G ], STRING ]"},
        {"LIST []", "LIST"},
        {"list [string]", "list [ string ]"},
        {"expanded POINT", "E_EXPANDED POINT"},
        {"separate BUFFER [T]", "E_SEPARATE BUFFER [ T ]"},
        {"like Current", "E_LIKE Current"},
        {"like current", "E_LIKE Current"},
        {"like item", "E_LIKE item"},
        {"LIST [like Current]", "LIST [ E_LIKE Current ]"},
        {"BIT N", "E_BITTYPE N"},
        {"BIT 32", "E_BITTYPE NT_INTEGER:1:24 = 32"},
        {"like bit", "E_LIKE E_BITTYPE:1:25 = E_BITTYPE"},
        {"BIT bit", "E_BITTYPE E_BITTYPE:1:24 = E_BITTYPE"},
    };
    // Each source is wrapped as "x: " plus the source, so each expected text gets the matching "x
    // : " prefix.
    for (const row& r : rows) EXPECT_EQ(feature_text(std::string("x: ") + r.source), std::string("x : ") + r.text);

    auto info = describe_one("class A feature a: LIST []; b: LIST [A, B]; c: like Current; d: like item end");
    ASSERT_TRUE(info && info->features());
    const auto& features = *info->features();
    // LIST [] keeps no generics array at all, so asking it for a generic name is a contract
    // violation rather than a false answer.
    EXPECT_EQ(features[0]->type()->generics(), nullptr);
    EXPECT_THROW(features[0]->type()->has_generic_name("A"), SX_CONTRACT_VIOLATION);
    // has_generic_name looks only at the actual generic parameters, never at the class name
    // itself.
    EXPECT_TRUE(features[1]->type()->has_generic_name("B"));
    EXPECT_FALSE(features[1]->type()->has_generic_name("LIST"));
    // like Current is recognised as anchored to Current and carries E_LIKE as its keyword.
    // name_equal still rejects "Current" for it, while like item answers true for "item".
    EXPECT_TRUE(features[2]->type()->is_current());
    EXPECT_EQ(features[2]->type()->keyword(), SX_EIFFEL_TOKENS::E_LIKE);
    EXPECT_FALSE(features[2]->type()->name_equal("Current"));
    EXPECT_TRUE(features[3]->type()->name_equal("item"));
}

TEST(Descriptions, TypeEquality) {
    auto info = describe_one(
        "class A feature a: STRING; b: STRING; c: expanded A; d: A; e: BIT 32\n f: BIT 32 end");
    ASSERT_TRUE(info && info->features());
    const auto& f = *info->features();
    EXPECT_TRUE(f[0]->type()->is_equal(f[1]->type()));
    EXPECT_FALSE(f[2]->type()->is_equal(f[3]->type()));
    EXPECT_FALSE(f[4]->type()->is_equal(f[5]->type()));  // the constant's position is printed
}

TEST(Descriptions, FeatureNameTexts) {
    struct row {
        const char* declaration;
        const char* text;
    };
    // Frozen marks and the case of plain names are kept, and operator words after infix are
    // lowercased ("AND THEN" becomes "and then"). Arguments are never printed, only the result
    // type. With convert, two spaces come before the colon. Names declared together are joined by
    // ", ", each with its own marks.
    const row rows[] = {
        {"frozen make is do end", "frozen make"},
        {"Make is do end", "Make"},
        {"frozen infix \"+\" (o: OPS): OPS is do end", "frozen infix \"+\" : OPS"},
        {"prefix \"not\": B is do end", "prefix \"not\" : B"},
        {"infix \"#\" (o: B): B is do end", "infix \"#\" : B"},
        {"infix \"//\" (o: B): B is do end", "infix \"//\" : B"},
        {"infix \"\\\\\" (o: B): B is do end", "infix \"\\\\\" : B"},
        {"infix \"AND THEN\" (o: B): B is do end", "infix \"and then\" : B"},
        {"plus alias \"+\" convert (o: B): B is do end", "plus alias \"+\" convert  : B"},
        {"plus alias \"+\" (o: B): B is do end", "plus alias \"+\" : B"},
        {"item alias \"[]\" (i: INTEGER): B is do end", "item alias \"[]\" : B"},
        {"a, frozen b, infix \"<=\" (o: B): BOOLEAN is do end", "a, frozen b, infix \"<=\" : BOOLEAN"},
    };
    // The declaration is streamed into the failure message, since the rows are told apart only by
    // it.
    for (const row& r : rows) EXPECT_EQ(feature_text(r.declaration), r.text) << r.declaration;
}

TEST(Descriptions, FeatureLookupAndKinds) {
    auto info = describe_one(
        "class A feature\n"
        "  count: INTEGER\n"
        "  make, make_empty is do end\n"
        "  frozen item: INTEGER is do end\n"
        "  infix \"+\" (o: A): A is do end\n"
        "  is_empty: BOOLEAN is deferred end\n"
        "  n: INTEGER is unique\n"
        "  Pi: REAL is 3.14\n"
        "  odd (x: INTEGER): INTEGER\n"
        "end");
    ASSERT_TRUE(info && info->features());
    const auto& f = *info->features();
    // Eight features come from nine declaration lines because make and make_empty share one
    // declaration.
    ASSERT_EQ(f.size(), 8u);
    // Every name of a shared declaration finds the same feature object. Lookup is case sensitive,
    // "frozen item" matches as well as plain item, and an operator is found only by its full infix
    // form, not by the bare symbol.
    EXPECT_EQ(info->find_feature("make"), f[1]);
    EXPECT_EQ(info->find_feature("make_empty"), f[1]);
    EXPECT_EQ(info->find_feature("Make"), nullptr);
    EXPECT_EQ(info->find_feature("item"), f[2]);
    EXPECT_EQ(info->find_feature("frozen item"), f[2]);
    EXPECT_EQ(info->find_feature("infix \"+\""), f[3]);
    EXPECT_EQ(info->find_feature("+"), nullptr);

    struct kinds {
        bool attribute, command, query, deferred, unique, constant;
    };
    // The rows follow the declaration order. count is an attribute and make is a command. item,
    // infix "+" and is_empty are queries, with is_empty also deferred. n is unique and Pi is a
    // constant. odd, which has a signature but no body, is none of these.
    const kinds expected[] = {
        {true, false, false, false, false, false},  {false, true, false, false, false, false},
        {false, false, true, false, false, false},  {false, false, true, false, false, false},
        {false, false, true, true, false, false},   {false, false, false, false, true, false},
        {false, false, false, false, false, true},  {false, false, false, false, false, false},
    };
    for (std::size_t i = 0; i < f.size(); ++i) {
        const kinds& k = expected[i];
        EXPECT_EQ(f[i]->is_attribute(), k.attribute) << i;
        EXPECT_EQ(f[i]->is_command(), k.command) << i;
        EXPECT_EQ(f[i]->is_query(), k.query) << i;
        EXPECT_EQ(f[i]->is_deferred(), k.deferred) << i;
        EXPECT_EQ(f[i]->is_unique(), k.unique) << i;
        EXPECT_EQ(f[i]->is_constant(), k.constant) << i;
    }
    // A deferred routine has no routine body node.
    EXPECT_EQ(f[4]->routine_body(), nullptr);
    // The three functions are the three queries. collect_queries returns the same list, so unique
    // and constant features count as neither.
    EXPECT_EQ(info->collect_functions().size(), 3u);
    EXPECT_EQ(info->collect_queries(), info->collect_functions());
    EXPECT_EQ(info->collect_attributes(), SX_ARRAY<SX_FEATURE_INFO>{f[0]});
    EXPECT_EQ(info->collect_commands(), SX_ARRAY<SX_FEATURE_INFO>{f[1]});
    // A class with only routines yields an empty attribute list. A class with no features at all
    // fails the contract of collect_functions instead.
    EXPECT_TRUE(describe_one("class A feature f is do end end")->collect_attributes().empty());
    EXPECT_THROW(describe_one("class A end")->collect_functions(), SX_CONTRACT_VIOLATION);
}

TEST(Descriptions, RoutineParts) {
    auto info = describe_one(
        "class A feature -- Access\n"
        "  f (a: INTEGER; b, c: STRING): INTEGER is\n"
        "      -- header\n"
        "    obsolete \"use g\"\n"
        "    require else\n"
        "      t1: a > 0; a < 9; t2: t3: b /= Void; t4:\n"
        "    local x: INTEGER\n"
        "    do\n"
        "    ensure then\n"
        "      Result > 0\n"
        "    end\n"
        "  g is require else do end\n"
        "  h is require t: do end\n"
        "  count: INTEGER -- number of items\n"
        "end");
    ASSERT_TRUE(info && info->features());
    const SX_FEATURE_INFO& f = *(*info->features())[0];
    ASSERT_TRUE(f.pre_cond());
    std::vector<std::string> clauses;
    for (const auto& clause : *f.pre_cond()) clauses.push_back(clause->out());
    // When tags follow each other, the clause takes the last one: t2 gives way to t3. A tag
    // followed by nothing, like t4, makes no clause.
    EXPECT_EQ(clauses, (std::vector<std::string>{"t1 : a > 0", "a < 9", "t3 : b /= Void"}));
    // The else of require else and the then of ensure then are kept as flags apart from the clause
    // lists.
    EXPECT_TRUE(f.pre_cond_else());
    EXPECT_TRUE(f.post_cond_then());
    ASSERT_TRUE(f.obsolete_str());
    EXPECT_EQ(*f.obsolete_str(), "use g");
    std::vector<std::string> parameters;
    // collect_parameters flattens the argument groups into one name per parameter, in declaration
    // order.
    for (const SX_TREE_TEXT* p : f.collect_parameters()) parameters.emplace_back(*p);
    EXPECT_EQ(parameters, (std::vector<std::string>{"a", "b", "c"}));
    // The comment right after "is" becomes the feature's comment. The comment after the feature
    // keyword becomes the tag_comment of the features under that clause.
    ASSERT_TRUE(f.comment());
    EXPECT_NE(f.comment()->view().find("header"), std::string::npos);
    ASSERT_TRUE(f.tag_comment());
    EXPECT_NE(f.tag_comment()->view().find("Access"), std::string::npos);

    const SX_FEATURE_INFO& g = *(*info->features())[1];
    // A require else with no assertions leaves pre_cond null, and pre_cond_else also reads false
    // here.
    EXPECT_EQ(g.pre_cond(), nullptr);
    EXPECT_FALSE(g.pre_cond_else());
    EXPECT_TRUE(g.collect_parameters().empty());
    EXPECT_EQ((*info->features())[2]->pre_cond(), nullptr);  // a tag alone
    const SX_FEATURE_INFO& count = *(*info->features())[3];
    // A comment on the same line as an attribute becomes that attribute's comment.
    ASSERT_TRUE(count.comment());
    EXPECT_NE(count.comment()->view().find("number of items"), std::string::npos);
}

TEST(Descriptions, FeatureSuppliers) {
    auto info = describe_one(
        "class C feature\n"
        "  f (a, b: ARRAY [INTEGER]; c: STRING): LIST [ANY] is\n"
        "    local x: HASH_TABLE [LIST [ANY], STRING]\n"
        "    do end\n"
        "  p (a, b: T; c: expanded T) is local s, t: SET [T] do end\n"
        "end");
    ASSERT_TRUE(info && info->features());
    SX_FEATURE_INFO& f = *(*info->features())[0];
    // Suppliers are computed on request; until collect_suppliers runs, the list is null.
    EXPECT_EQ(f.suppliers(), nullptr);
    f.collect_suppliers();
    // The result type and its generics come first, then the argument types, then the local types.
    // A type equal to one already listed is not added again. b repeats a's ARRAY [ INTEGER ], and
    // the local HASH_TABLE's generics were both seen before, so none of these adds an entry.
    const std::vector<std::string> expected = {"LIST [ ANY ]", "ANY", "ARRAY [ INTEGER ]", "INTEGER", "STRING",
                                               "HASH_TABLE [ LIST [ ANY ], STRING ]"};
    EXPECT_EQ(texts(f.suppliers()), expected);
    // The first entry is the declared type object itself, not a copy of its text.
    EXPECT_EQ(f.suppliers()->front(), f.type());  // the declared type itself
    const SX_ARRAY<SX_TYPE_INFO>* first = f.suppliers();
    std::vector<std::string> first_texts = texts(first);
    // Collecting a second time leaves the same texts, with no duplicates appended.
    f.collect_suppliers();
    EXPECT_EQ(texts(f.suppliers()), first_texts);

    SX_FEATURE_INFO& p = *(*info->features())[1];
    p.collect_suppliers();
    // Without a result type the list starts with the argument types. E_EXPANDED T counts apart
    // from T, and SET [ T ] adds only itself.
    EXPECT_EQ(texts(p.suppliers()), (std::vector<std::string>{"T", "E_EXPANDED T", "SET [ T ]"}));
}

TEST(Descriptions, CreationClauses) {
    struct row {
        const char* clauses;
        std::vector<std::string> texts;
    };
    // create and creation both print as "Create:". A client list keeps its braces unless it is
    // empty. {NONE} with no names keeps a trailing space. A doubled create keyword yields a single
    // clause.
    const row rows[] = {
        {"create make", {"Create: make"}},
        {"creation make, make_from_array", {"Create: make, make_from_array"}},
        {"create {ANY} make", {"Create: {ANY} make"}},
        {"create {A, B} make, make_empty", {"Create: {A, B} make, make_empty"}},
        {"create {NONE}", {"Create: {NONE} "}},
        {"create {} make", {"Create: make"}},
        {"create {any} Make", {"Create: {any} Make"}},
        {"create create make", {"Create: make"}},
    };
    for (const row& r : rows) {
        auto info = describe_one(std::string("class A ") + r.clauses + " end");
        ASSERT_TRUE(info);
        std::vector<std::string> got;
        if (info->creators())
            for (const auto& clause : *info->creators()) got.push_back(clause->out());
        EXPECT_EQ(got, r.texts) << r.clauses;
    }
    // A create keyword with nothing after it leaves creators null.
    EXPECT_EQ(describe_one("class A create end")->creators(), nullptr);

    auto info = describe_one("class A create {A, B} make, make_empty create {NONE} end");
    ASSERT_TRUE(info && info->creators());
    const SX_CREATE_INFO& clause = *info->creators()->front();
    // out_formatted puts spaces inside the braces and each name on its own tab-indented line, with
    // a comma after every name but the last.
    EXPECT_EQ(clause.out_formatted(), "create { A, B } \n\tmake,\n\tmake_empty");
    // Name matching is exact and case sensitive, with no prefix matches.
    EXPECT_TRUE(clause.has_feature_name("make_empty"));
    EXPECT_FALSE(clause.has_feature_name("MAKE"));
    EXPECT_FALSE(clause.has_feature_name("make_"));
    // find_create returns the clause object itself, found through one of its names.
    EXPECT_EQ(info->find_create("make_empty"), &clause);
    EXPECT_EQ((*info->creators())[1]->out_formatted(), "create { NONE } ");
    EXPECT_EQ((*info->creators())[1]->names(), nullptr);
}

TEST(Descriptions, ClassHeader) {
    struct row {
        const char* text;
        int mark;
        bool frozen;
    };
    const row rows[] = {
        {"deferred class STACK end", SX_EIFFEL_TOKENS::E_DEFERRED, false},
        {"frozen expanded class X end", SX_EIFFEL_TOKENS::E_EXPANDED, true},
        {"class X end", 0, false},
    };
    for (const row& r : rows) {
        auto info = describe_one(r.text);
        ASSERT_TRUE(info);
        // header_mark is the token of the deferred or expanded keyword, or 0 when there is none.
        // Being frozen is reported separately.
        EXPECT_EQ(info->header_mark(), r.mark) << r.text;
        EXPECT_EQ(info->is_frozen(), r.frozen) << r.text;
    }
    auto info = describe_one(
        "indexing description: \"Stacks\", \"of items\"; author: \"me\"; description: more\n"
        "class A obsolete \"old\" invariant t: x; y end");
    ASSERT_TRUE(info);
    // Only entries tagged exactly "description" count. Their values are joined with no separator:
    // strings lose their quotes, and an identifier is taken as written. A tag spelled
    // "Description" matches nothing.
    EXPECT_EQ(info->get_description(), "Stacksmore");
    EXPECT_EQ(*info->obsolete_str(), "old");
    // The tagged x and the untagged y make two invariant clauses. A lone tag, as shown below,
    // leaves invariants null.
    EXPECT_EQ(info->invariants()->size(), 2u);
    EXPECT_EQ(describe_one("indexing Description: \"x\" class A end")->get_description(), "");
    EXPECT_EQ(describe_one("class A end")->get_description(), "");
    EXPECT_EQ(describe_one("class A invariant t: end")->invariants(), nullptr);
}

TEST(Descriptions, ClassEquality) {
    auto classes = describe("class LIST end class LIST end class List end");
    ASSERT_EQ(classes.size(), 3u);
    // Classes are compared by name, case sensitively. Two distinct objects named LIST are equal,
    // and a null argument breaks the contract.
    EXPECT_TRUE(classes[0]->is_equal(classes[1].get()));
    EXPECT_FALSE(classes[0]->is_equal(classes[2].get()));
    EXPECT_THROW(classes[0]->is_equal(nullptr), SX_CONTRACT_VIOLATION);
}

// The word BIT used as a name is described as the identifier "E_BITTYPE".
TEST(Descriptions, BitAsName) {
    // The class name, the creation client and name, the feature client, and both bit and Bit all
    // print as E_BITTYPE, so case is not kept for this word.
    auto info = describe_one(
        "class BIT create {BIT} bit feature {BIT} bit: INTEGER; frozen Bit is do end end");
    ASSERT_TRUE(info && info->features() && info->creators());
    EXPECT_EQ(info->name()->id_value(), "E_BITTYPE");
    EXPECT_TRUE(info->name()->is_bittype());
    EXPECT_EQ(info->creators()->front()->out(), "Create: {E_BITTYPE} E_BITTYPE");
    EXPECT_EQ(info->out(), "Class: E_BITTYPE\n   E_BITTYPE : INTEGER\n   frozen E_BITTYPE");
    EXPECT_EQ((*info->features())[0]->clients()->front()->id_value(), "E_BITTYPE");
}

// Nested generics 100,000 deep: built, printed and dropped without recursion.
TEST(Descriptions, DeeplyNestedType) {
    SX_PARSE_ARENA arena;
    auto make_node = [&arena](int nt, std::initializer_list<SX_PARSE_NODE*> children) {
        return SX_PARSE_NODE::make(arena, nt, SX_NODE_ARRAY::make(arena, children), 1);
    };
    const int depth = 100000;
    SX_PARSE_NODE* type = nullptr;
    for (int i = 0; i < depth; ++i) {
        SX_PARSE_NODE* id = SX_PARSE_NODE::leaf(arena, SX_NODE_TYPE::NT_IDENTIFIER, "L", 1, 1);
        // Each level wraps the previous type as its only generic. The innermost class type has a
        // null generics child.
        SX_PARSE_NODE* generics = type ? make_node(SX_NODE_TYPE::NT_TYPE_LIST, {type}) : nullptr;
        type = make_node(SX_NODE_TYPE::NT_TYPE, {nullptr, make_node(SX_NODE_TYPE::NT_CLASS_TYPE, {id, generics})});
    }
    std::string expected;
    // For a depth of 3 the expected text is "L [ L [ L ] ]": depth-1 openings, the innermost L,
    // then depth-1 closings.
    for (int i = 1; i < depth; ++i) expected += "L [ ";
    expected += 'L';
    for (int i = 1; i < depth; ++i) expected += " ]";
    {
        // The scope ends right after printing, so the deep description is destroyed before the
        // writer runs.
        auto info = SX_TYPE_INFO::make(type);
        EXPECT_EQ(info->out(), expected);
    }
    SX_ASSERTION_WRITER writer;
    // The expected length is one letter per level plus four characters per nesting level. For a
    // depth of 2 that is 2 + 4 = 6.
    EXPECT_EQ(writer.generate_type(type).size(), static_cast<std::size_t>(depth + (depth - 1) * 4));
}

TEST(Descriptions, IdentifierShareTheTreeText) {
    auto info = describe_one("class Foo end");
    ASSERT_TRUE(info);
    // The identifier's text is compared with the value of child 3 of the class node, the node that
    // holds the name here.
    EXPECT_EQ(info->name()->text(), info->node()->get_child(3)->nodevalue());
    // A type built from a string alone has no tree node, and its line is 0.
    auto copy = SX_TYPE_INFO::make_str("Foo");
    EXPECT_EQ(copy->out(), "Foo");
    EXPECT_EQ(copy->tree_node(), nullptr);
    EXPECT_EQ(copy->line(), 0);
}

}  // namespace
