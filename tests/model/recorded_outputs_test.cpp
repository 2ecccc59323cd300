// Loader outputs compared with digests recorded from an earlier build: printed trees, node sharing,
// comments, diagnostics, scanner token streams and description texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/assertion_info.h"
#include "model/class_info.h"
#include "model/create_info.h"
#include "model/feature_info.h"
#include "model/feature_name_info.h"
#include "model/identifier_info.h"
#include "model/type_info.h"
#include "model/type_system.h"
#include "parser/diagnostics.h"
#include "parser/eiffel_parser.h"
#include "syntax/parse_node.h"

namespace fs = std::filesystem;

namespace {

// The text a report is made of; its digest is what the table records.
class REPORT {
public:
    // Each overload appends its argument to the report text. Numbers are cast to long long by the
    // callers, because a plain int would match both this overload and the char one ambiguously.
    REPORT& operator<<(std::string_view text) {
        text_.append(text);
        return *this;
    }
    REPORT& operator<<(long long value) {
        text_ += std::to_string(value);
        return *this;
    }
    REPORT& operator<<(char c) {
        text_ += c;
        return *this;
    }
    const std::string& text() const { return text_; }

    // FNV-1a, 64 bits, as 16 hexadecimal digits.
    std::string digest() const {
        // The hash starts from the FNV-1a 64-bit offset basis. For each byte it XORs the byte into
        // the hash, then multiplies by the FNV prime, wrapping modulo 2^64.
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (const char *p = text_.data(), *end = p + text_.size(); p != end; ++p) {
            hash ^= static_cast<unsigned char>(*p);
            hash *= 0x100000001b3ULL;
        }
        // The buffer holds 16 zero-padded hex digits plus the terminating NUL.
        char buffer[17];
        std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
        return buffer;
    }

private:
    std::string text_;
};

// Numbers objects in the order they are first met, so that sharing shows.
class IDENTITIES {
public:
    // "-" for none; "#k" when met before; "+k" the first time.
    std::string of(const void* object) {
        if (object == nullptr) return "-";
        // try_emplace leaves an existing entry untouched, so ids count 1, 2, 3 in order of first
        // sight. For example, p, q, p gives "+1", "+2", "#1".
        auto [at, fresh] = ids_.try_emplace(object, static_cast<int>(ids_.size()) + 1);
        return (fresh ? "+" : "#") + std::to_string(at->second);
    }

private:
    std::unordered_map<const void*, int> ids_;
};

// view_of turns anything convertible to string_view into one, so pointers to different text types
// can be printed alike.
std::string_view view_of(std::string_view text) {
    return text;
}

template <class T>
std::string_view text_or_dash(const T* text) {
    // A null pointer prints as "-".
    return text == nullptr ? std::string_view("-") : view_of(*text);
}

// Every node reachable from top, once per path, depth first, without
// recursion: its line, its keyword mark, the identity of its array, value
// and comment, and a comment's text where that comment is first met.
void report_structure(REPORT& r, const SX_PARSE_NODE* top, IDENTITIES& ids) {
    struct item {
        const SX_PARSE_NODE* node;
        int depth;
    };
    // An explicit stack replaces recursion, so trees 100,000 levels deep do not exhaust the call
    // stack.
    std::vector<item> stack{{top, 0}};
    while (!stack.empty()) {
        item current = stack.back();
        stack.pop_back();
        r << static_cast<long long>(current.depth) << ' ';
        const SX_PARSE_NODE* node = current.node;
        // A null child prints as Void and has no children to push.
        if (node == nullptr) {
            r << "Void\n";
            continue;
        }
        r << node->out() << (node->is_keyword() ? " K" : "") << " A" << ids.of(node->children()) << " V"
          << ids.of(node->nodevalue());
        // The comment's identity is printed every time, but its text only on first sight, so a
        // shared comment shows as a back reference.
        std::string comment = ids.of(node->comment());
        r << " C" << comment;
        if (comment[0] == '+') r << " {" << view_of(*node->comment()) << '}';
        r << '\n';
        // Children are pushed from upper to lower, so the lowest is popped first and the order
        // matches a recursive preorder. A node shared by several parents is reported once per
        // path.
        if (const SX_NODE_ARRAY* array = node->children())
            for (int i = array->upper(); i >= array->lower(); --i) stack.push_back({array->item(i), current.depth + 1});
    }
}

void report_identifiers(REPORT& r, const char* label, const SX_ARRAY<SX_IDENTIFIER_INFO>* list) {
    if (list == nullptr) return;
    r << "  " << label << ":";
    for (const auto& id : *list) r << ' ' << view_of(id->out()) << '@' << static_cast<long long>(id->line());
    r << '\n';
}

void report_assertions(REPORT& r, const char* label, const SX_ARRAY<SX_ASSERTION_INFO>* list) {
    if (list == nullptr) return;
    for (const auto& a : *list)
        r << "  " << label << ": " << a->out() << " [" << (a->label() ? view_of(a->label()->out()) : "-") << "]\n";
}

void report_types(REPORT& r, const char* label, const SX_ARRAY<SX_TYPE_INFO>* list) {
    if (list == nullptr) return;
    r << "  " << label << ":";
    for (const auto& t : *list) r << " <" << t->out() << '>';
    r << '\n';
}

void report_feature(REPORT& r, SX_FEATURE_INFO& f) {
    r << " feature " << f.out() << " @" << static_cast<long long>(f.line()) << '\n';
    // The five flag characters are i, p, f, a and c in that order, with '.' for a flag that is not
    // set. A frozen infix name gives "i.f..".
    for (const auto& n : f.names()) {
        r << "  name <" << n->out() << "> id=" << (n->name() ? view_of(n->name()->out()) : "-")
          << " op=" << static_cast<long long>(n->op_code()) << " flags=" << (n->is_infix() ? 'i' : '.')
          << (n->is_prefix() ? 'p' : '.') << (n->is_frozen() ? 'f' : '.') << (n->is_alias() ? 'a' : '.')
          << (n->is_convert() ? 'c' : '.') << " free=" << text_or_dash(n->free_op()) << '\n';
    }
    if (f.type()) r << "  type <" << f.type()->out() << ">\n";
    report_identifiers(r, "clients", f.clients());
    if (f.assign_name()) r << "  assigner <" << f.assign_name()->out() << ">\n";
    // There are eight characters for six kinds plus the else and then flags, in the same order as
    // the letters.
    r << "  kinds " << (f.is_attribute() ? 'a' : '.') << (f.is_command() ? 'c' : '.') << (f.is_query() ? 'q' : '.')
      << (f.is_deferred() ? 'd' : '.') << (f.is_unique() ? 'u' : '.') << (f.is_constant() ? 'k' : '.')
      << (f.pre_cond_else() ? 'e' : '.') << (f.post_cond_then() ? 't' : '.') << '\n';
    r << "  parameters:";
    for (const auto& p : f.collect_parameters()) r << ' ' << view_of(*p);
    r << '\n';
    report_assertions(r, "require", f.pre_cond());
    report_assertions(r, "ensure", f.post_cond());
    // Each syntax part prints as its node's out(), or as "-" when it is absent.
    for (const SX_PARSE_NODE* part : {f.arguments(), f.constant_or_routine(), f.locals(), f.routine_body(),
                                      f.only_list(), f.rescue_inst()})
        r << "  part " << (part ? part->out() : "-") << '\n';
    r << "  obsolete " << text_or_dash(f.obsolete_str()) << "\n  comment " << text_or_dash(f.comment())
      << "\n  tag_comment " << text_or_dash(f.tag_comment()) << '\n';
    // Suppliers are computed here so the report covers them. This changes the feature, so a
    // non-const reference is needed.
    f.collect_suppliers();
    report_types(r, "suppliers", f.suppliers());
}

void report_class(REPORT& r, SX_CLASS_INFO& c) {
    r << "class " << view_of(c.name()->out()) << " mark=" << static_cast<long long>(c.header_mark())
      << " frozen=" << (c.is_frozen() ? 'y' : 'n') << " obsolete=" << text_or_dash(c.obsolete_str()) << '\n';
    r << c.out() << '\n';
    r << " description {" << c.get_description() << "}\n";
    for (const SX_PARSE_NODE* part :
         {c.top_indexing(), c.formal_generics(), c.inherits(), c.converters(), c.bottom_indexing()})
        r << " part " << (part ? part->out() : "-") << '\n';
    if (c.creators()) {
        for (const auto& k : *c.creators()) {
            r << " " << k->out() << " | " << k->out_formatted() << '\n';
            report_identifiers(r, "creation clients", k->clients());
            report_identifiers(r, "creation names", k->names());
        }
    }
    report_assertions(r, "invariant", c.invariants());
    if (c.features())
        for (const auto& f : *c.features()) report_feature(r, *f);
    // The class suppliers must be collected before they are read.
    c.collect_suppliers(nullptr);
    report_types(r, "class suppliers", c.suppliers());
}

// Everything a parse of one text leaves: verdict, diagnostics, the printed
// tree (unless it is too deep to print), the structure, the descriptions.
void report_parse(REPORT& r, const std::string& text, const std::string& name, bool print = true) {
    // Diagnostics accumulate in one global list. Only the entries added after this point belong to
    // this parse.
    std::size_t before = SX_COMPILE_ERROR::errors().size();
    SX_EIFFEL_PARSER parser;
    parser.parse_text(text, name);
    r << "== " << name << (parser.has_parse_error() ? " failed\n" : " parsed\n");
    const auto& errors = SX_COMPILE_ERROR::errors();
    for (std::size_t i = before; i < errors.size(); ++i) r << errors[i].out() << '\n';
    // Without a tree nothing else can be reported.
    if (parser.final_value == nullptr) return;
    if (print) r << parser.final_value->printtree();
    IDENTITIES ids;
    report_structure(r, parser.final_value, ids);
    // A failed parse still reports its structure, but the class descriptions are read only after a
    // clean parse.
    if (parser.has_parse_error()) return;
    for (const auto& info : parser.get_class_info()) report_class(r, *info);
}

std::string read_file(const fs::path& path) {
    // Binary mode keeps carriage returns and other bytes exactly as they are stored.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The 2,000 mutations of the fixture that the parser tests run, and as many again.
std::vector<std::string> mutated_texts(const std::string& original, int rounds) {
    // The NUL piece is built as a one-character string, because a literal would end at the NUL.
    const std::string pieces[] = {"end", "(", ")", "[", "]", ":=", "?", "!", "--", "\"", "'", "is", "do",
                                  "feature", "{", "}", ",", ";", ".", "create", "agent", "old", "BIT", "infix",
                                  "\"+\"", "$", "%", "\n-- c\n", "is\n -- h\n -- i\n", "\"[\n", "\r", "\x1A",
                                  std::string(1, '\0')};
    // A fixed seed gives the same mutations on every run, so the digest can be reproduced.
    std::uint64_t seed = 987654321;
    // Each call takes one xorshift step and returns the new state.
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    std::vector<std::string> texts;
    for (int round = 0; round < rounds; ++round) {
        std::string text = original;
        // Each text gets one to four edits.
        for (int edits = 1 + static_cast<int>(next() % 4); edits > 0; --edits) {
            // The position may equal the size, so text can be inserted at the very end.
            std::size_t at = next() % (text.size() + 1);
            switch (next() % 4) {
            // erase removes 1 to 12 characters, stopping at the end of the text.
            case 0: text.erase(at, 1 + next() % 12); break;
            case 1: text.insert(at, pieces[next() % std::size(pieces)]); break;
            // Any byte value may be inserted, including NUL and bytes above 127.
            case 2: text.insert(at, 1, static_cast<char>(next() % 256)); break;
            // A copy of up to 39 characters, taken from a random start, is inserted at the chosen
            // position.
            default: text.insert(at, text.substr(next() % text.size(), next() % 40)); break;
            }
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// Class texts for the edge cases of comments, shared arrays and texts.
const char* const edge_texts[] = {
    // Header comments of several lines, comments on clauses, attributes and constants.
    "class A feature -- Access\n  -- more about access\n x: INTEGER -- the x\n   -- second line\n"
    " k: INTEGER is 3 -- constant\n -- and more\n f is\n  -- one\n  -- two\n\n  -- three\n do end\n"
    " g (a, b: STRING; c: like x): BOOLEAN is -- header\n obsolete \"old\" require t: a /= Void do end\n"
    "feature {A, B} -- Other\n h, i, j: ARRAY [LIST [STRING]] -- shared type\nend",
    // Indexing, descriptions, generics, inheritance with adaptation, creation, conversion.
    "indexing description: \"first\", \"second\"; description: \"third\" author: \"me\"\n"
    "deferred class B [G -> A create make end, H] obsolete \"gone\"\n"
    "inherit A rename f as g export {NONE} all {ANY} x undefine h redefine i select j end; C\n"
    "create {ANY} make, make_from create {NONE} reset\n"
    "convert to_a: {A}, make ({C})\n"
    "feature frozen infix \"+\" (o: like Current): like Current is deferred end\n"
    " prefix \"-\": like Current is external \"C\" alias \"neg\" end\n"
    " plus alias \"+\" convert (o: B [G, H]): B [G, H] assign set_plus is once Result := Current end\n"
    " infix \"#op\" (o: B [G, H]): BIT 32 is do end\n"
    " u, v: INTEGER is unique\n"
    "invariant pos: x > 0; x < 10 or else x = -1\n"
    "indexing bottom: 1, -2, 3.5, 'c', True, 0x1F, 1_000\nend",
    // Every instruction and expression shape in one routine.
    "expanded class C feature r (a: ARRAY [INTEGER]): INTEGER is\n"
    " require else a.count > 0 local i, j: INTEGER; s: STRING do\n"
    "  from i := a.lower invariant i >= a.lower variant a.upper - i until i > a.upper loop\n"
    "   Result := Result + a @ i * 2 // 3 \\\\ 4 ^ 5; i := i + 1 end\n"
    "  if i = 0 then j := -i elseif i > 1 then j := +i else j := i end\n"
    "  inspect i when 1, 2..3 then s := \"a%N%\"b\" when 'x' then else s := once \"y\" end\n"
    "  check i /= 0 end debug (\"k\") s := Void end\n"
    "  create s.make (1); create {STRING} s.make_filled ('a', 2); !! s; !STRING! s\n"
    "  s ?= Precursor {A} (1); s := agent f (?, 1); s := agent {A}.g; s := $r; s := <<1, 2>>; s := [1, 2]\n"
    "  s := old s; s := s.item (1).out; s := (s); s := not s and then s or else s implies s xor s\n"
    "  s := \"[\n   verbatim %N\n    text\n   ]\"; s := \"{\n  raw\n}\"; s := 01b; s := 1.e5; s := .5\n"
    " ensure then Result >= 0 rescue retry end\nend",
    // A feature list adopted by the class and grown afterwards, many clauses.
    "class D feature a: INTEGER feature b: INTEGER feature {NONE} c, d: INTEGER feature e: INTEGER end",
    // Two classes in one file, one failing.
    "class E end class F feature x: end",
    "class G inherit H end -- trailing comment\n-- more\n",
    "",
};

struct recorded {
    const char* name;    // the case
    const char* digest;  // of its report, from an earlier build
};

// Digests recorded from the build before trees were made compact; the
// printed trees, descriptions and token streams must not change.
const recorded recorded_digests[] = {
    {"fixture", "5f864628dcb48998"},
    {"edge texts", "8757a20e080fa0b5"},
    {"mutated fixture", "43e24cf496158bd3"},
    {"generated registry", "bf2bb760a8f958a2"},
    {"deep and wide", "3205abea2960a07d"},
    {"scanner boundaries", "fb4c64b017b4a149"},
};

// An unknown name gets "?", which never equals a digest, so an unrecorded case always fails.
std::string expected_digest(const std::string& name) {
    for (const recorded& r : recorded_digests)
        if (name == r.name) return r.digest;
    return "?";
}

// Fails with the actual digest, and leaves the report in the working
// directory for comparison with one from an earlier build.
void expect_recorded(const std::string& name, const REPORT& r) {
    std::string digest = r.digest();
    if (digest == expected_digest(name)) return;
    // Spaces in the name become hyphens, so "edge texts" writes recorded-edge-texts.txt.
    std::string file = "recorded-" + name + ".txt";
    std::replace(file.begin(), file.end(), ' ', '-');
    std::ofstream(file, std::ios::binary) << r.text();
    ADD_FAILURE() << name << ": digest " << digest << " (report written to " << file << ")";
}

TEST(RecordedOutputs, Fixture) {
    REPORT r;
    report_parse(r, read_file(fs::path(EP_FIXTURES) / "shapes.e"), "shapes.e");
    expect_recorded("fixture", r);
}

TEST(RecordedOutputs, EdgeTexts) {
    REPORT r;
    int k = 0;
    // Each text is parsed on its own as edge1.e, edge2.e and so on, all into one report.
    for (const char* text : edge_texts) report_parse(r, text, "edge" + std::to_string(++k) + ".e");
    expect_recorded("edge texts", r);
}

TEST(RecordedOutputs, MutatedFixture) {
    REPORT r;
    int k = 0;
    for (const std::string& text : mutated_texts(read_file(fs::path(EP_FIXTURES) / "shapes.e"), 2000))
        report_parse(r, text, "m" + std::to_string(++k) + ".e");
    expect_recorded("mutated fixture", r);
}

// The generated class tree of the build, loaded through the registry.
TEST(RecordedOutputs, GeneratedRegistry) {
    const std::string root = EP_GENERATED_CLASSES;
    REPORT r;
    std::vector<fs::path> files;
    // Files are sorted after they are gathered, so the report does not depend on directory
    // iteration order.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".e") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    // At least 40 class files must be found, so an empty or misplaced tree cannot pass.
    ASSERT_GE(files.size(), 40u);
    for (const fs::path& file : files) report_parse(r, read_file(file), fs::relative(file, root).string());

    std::size_t before = SX_COMPILE_ERROR::errors().size();
    SX_TYPE_SYSTEM system;
    system.add_cluster(root, true);
    std::vector<std::string> lines;
    for (const auto& [name, info] : system.classes())
        lines.push_back(name + " [" + fs::relative(info->cluster_dir(), root).string() + "]\n" + info->out() + '\n');
    const auto& errors = SX_COMPILE_ERROR::errors();
    // Errors raised while loading the cluster become report lines too.
    for (std::size_t i = before; i < errors.size(); ++i) lines.push_back("error " + errors[i].message() + '\n');
    // Inheritance and then clients and suppliers are collected before the loop reads ancestors,
    // descendants, suppliers and clients.
    system.collect_inheritance();
    system.collect_clients_suppliers();
    for (const auto& [name, info] : system.classes()) {
        std::string line = name + " ancestors:";
        // Ancestors and suppliers keep their order, while descendants and clients are sorted by
        // text.
        for (const auto& a : *info->ancestors()) line += ' ' + std::string(view_of(a->name()->out()));
        std::vector<std::string> names;
        if (info->descendants())
            for (const auto& d : *info->descendants()) names.emplace_back(view_of(d->name()->out()));
        std::sort(names.begin(), names.end());
        line += " descendants:";
        for (const auto& n : names) line += ' ' + n;
        line += " suppliers:";
        for (const auto& t : *info->suppliers()) line += " <" + t->out() + '>';
        names.clear();
        if (info->clients())
            for (const auto& t : *info->clients()) names.push_back(t->out());
        std::sort(names.begin(), names.end());
        line += " clients:";
        for (const auto& n : names) line += " <" + n + '>';
        lines.push_back(line + '\n');
    }
    // Lines are sorted, so the order in which classes() yields classes does not affect the digest.
    std::sort(lines.begin(), lines.end());
    for (const auto& line : lines) r << line;
    expect_recorded("generated registry", r);
}

// A 100,000-deep expression and lists of 100,000 entries: built, walked
// without recursion, printed where the print is not quadratic, freed.
TEST(RecordedOutputs, DeepAndWide) {
    REPORT r;
    const int n = 100000;
    // n opening parentheses, then 1, then n closing ones nest the expression n levels deep.
    std::string deep =
        "class DEEP feature f is do x := " + std::string(n, '(') + "1" + std::string(n, ')') + " end end";
    report_parse(r, deep, "deep.e", false);
    std::string chain = "class CHAIN feature f is do x := 1";
    // Even steps add " * b" and odd steps " + a", so the chain mixes both precedences.
    for (int i = 0; i < n; ++i) chain += i % 2 ? " + a" : " * b";
    chain += " end end";
    report_parse(r, chain, "chain.e", false);
    std::string wide = "class WIDE feature f is do x := <<";
    // The first entry is "0" without a comma, so the list reads "<<0, 1, 2, ...".
    for (int i = 0; i < n; ++i) wide += i ? ", " + std::to_string(i) : "0";
    wide += ">>\n end\n";
    // The 2,000 attributes, each with its own comment, exercise long feature lists and many
    // comments.
    for (int i = 0; i < 2000; ++i) wide += " a" + std::to_string(i) + ": INTEGER -- c" + std::to_string(i) + "\n";
    wide += "end\n";
    report_parse(r, wide, "wide.e");
    expect_recorded("deep and wide", r);
}

// Scans a file and reports every token: code, line, column and the text
// of the leaf it made.
void report_tokens(REPORT& r, const std::string& bytes) {
    // The scanner reads from a FILE, so the bytes go through a temporary file, rewound before
    // scanning.
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    SX_EIFFEL_SCANNER s;
    s.reset();
    s.set_input_file(file);
    // At most bytes.size() + 2 tokens are read, so the loop ends even if token 0 never comes.
    for (std::size_t count = 0; count <= bytes.size() + 1; ++count) {
        // Only a leaf made by this read is printed; an unchanged pointer means the token made no
        // leaf.
        SX_PARSE_NODE* before = s.last_sx_parse_node_value;
        s.read_token();
        SX_PARSE_NODE* leaf = s.last_sx_parse_node_value;
        r << static_cast<long long>(s.last_token()) << ' ' << static_cast<long long>(s.line()) << ':'
          << static_cast<long long>(s.column());
        if (leaf != before && leaf != nullptr) r << " = " << leaf->out();
        r << '\n';
        // Token 0 marks the end of the input.
        if (s.last_token() == 0) break;
    }
    std::fclose(file);
}

// Tokens, NULs, Ctrl-Z and carriage returns placed across the places where
// input used to be cut into 64 KB blocks, and tokens longer than a block.
TEST(RecordedOutputs, ScannerBoundaries) {
    const std::size_t block = 65536;
    const std::string pieces[] = {
        "identifier_of_some_length", "\"a string %N with escapes %/65/\"", "-- a comment line\n", ":=", "\r\n",
        "\r\r\n", std::string("\"nul\0inside\"", 13), std::string("x\0y", 3), "\x1A tail", "12.5", "12..5",
        "1_000_000", "once \"s\"", "\"[\n  verbatim\n  ]\"", "\"open\nnext", "'%N'", "\"%\n  %continued\"",
    };
    REPORT r;
    for (const std::string& piece : pieces) {
        for (std::size_t cut = 0; cut <= piece.size() + 2; ++cut) {
            for (const char* filler : {"\n", "\r\n", " \r", "-- c\n"}) {
                std::string text;
                while (text.size() + std::strlen(filler) <= block - cut) text += filler;
                text.append(block - cut - text.size(), ' ');
                text += piece;
                text += " after\n";
                // The piece's index comes from its address within the array.
                r << "-- piece " << static_cast<long long>(&piece - pieces) << " cut " << static_cast<long long>(cut)
                  << " filler " << filler << '\n';
                report_tokens(r, text);
            }
        }
    }
    // Tokens of more than a block, and a block boundary inside them.
    std::string body;
    // body repeats the nine characters "abcdefgh\r" over three blocks and 17 bytes, so carriage
    // returns fall at varying offsets.
    for (std::size_t i = 0; i < 3 * block + 17; ++i) body += "abcdefgh\r"[i % 9];
    // These are a string, a comment, an identifier, a verbatim string holding body twice, spaces,
    // a run of newlines ending in CRLF pairs, and a string with an escape between two bodies.
    for (const std::string& text : {"x := \"" + body + "\" y", "-- " + body + "\nz", body + " w",
                                    "\"[\n" + body + "\n" + body + "\n]\" v", std::string(2 * block + 3, ' ') + "u",
                                    std::string(block - 1, '\n') + "\r\n\r\nt", "s := \"" + body + "%N" + body + "\""})
        report_tokens(r, text);
    expect_recorded("scanner boundaries", r);
}

}  // namespace
