// Fuzz target: a class file parsed, described, printed and searched as a run would.
//
// When the text parses, every description is built and every out text
// printed (class, features and their names, types and assertions, creation
// clauses, invariants); the rules' searches run over each routine body and
// inheritance clause, and the registry's relation passes over the classes.
// For small trees the line-by-line search of the printed tree is checked
// against a search of the whole printed text. Then each of the twenty rules
// judges candidates made of the classes' names: its facts-file line is
// well formed, so a broken contract there is a finding, not a defined end.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"
#include "app/sample_rules.h"
#include "fuzz_support.h"
#include "model/assertion_info.h"
#include "model/class_info.h"
#include "model/create_info.h"
#include "model/feature_info.h"
#include "model/feature_name_info.h"
#include "model/identifier_info.h"
#include "model/type_info.h"
#include "model/type_system.h"
#include "parser/eiffel_parser.h"
#include "rules/rule.h"
#include "support/standard_output.h"
#include "syntax/parse_node.h"

namespace {

std::string console;  // what the searches print ("Found it!!")

// Trees of inputs up to this size are printed whole to check the line-by-line search.
constexpr std::size_t whole_print_limit = 2048;

[[noreturn]] void finding(const char* what, std::string_view pattern) {
    std::fprintf(stderr, "class finding: %s (pattern \"%.*s\")\n", what, static_cast<int>(pattern.size()),
                 pattern.data());
    __builtin_trap();
}

void search(const SX_PARSE_NODE* node, std::string_view pattern, bool check_whole) {
    if (node == nullptr) return;
    bool found = node->printtree_has(pattern);
    if (check_whole && found != (node->printtree().find(pattern) != std::string::npos))
        finding("printtree_has disagrees with the printed tree", pattern);
}

void print_assertions(const SX_ARRAY<SX_ASSERTION_INFO>* list) {
    if (list == nullptr) return;
    for (const auto& assertion : *list) {
        try {
            (void)assertion->out();
        } catch (const SX_CONTRACT_VIOLATION& violation) {
            fuzz::note_contract(violation);
        }
    }
}

// Each step of a description on its own: a contract that one breaks does
// not hide the others.
template <class STEP>
void attempt(STEP step) {
    try {
        step();
    } catch (const SX_CONTRACT_VIOLATION& violation) {
        fuzz::note_contract(violation);
    }
}

void examine(const SX_CLASS_INFO& info, const std::vector<std::string>& patterns, bool check_whole) {
    attempt([&] { (void)info.out(); });
    attempt([&] { (void)info.get_description(); });
    print_assertions(info.invariants());
    if (info.creators() != nullptr) {
        for (const auto& creator : *info.creators()) {
            attempt([&] { (void)creator->out(); });
            attempt([&] { (void)creator->out_formatted(); });
            if (creator->names() != nullptr)
                for (const auto& name : *creator->names()) attempt([&] { (void)info.find_create(name->out()); });
        }
    }
    for (const std::string& pattern : patterns) search(info.inherits(), pattern, check_whole);
    if (info.features() == nullptr) return;
    attempt([&] { (void)info.collect_attributes(); });
    attempt([&] { (void)info.collect_commands(); });
    attempt([&] { (void)info.collect_queries(); });
    attempt([&] { (void)info.collect_functions(); });
    for (const auto& feature : *info.features()) {
        attempt([&] {
            std::string text = feature->out();
            for (const auto& name : feature->names())
                if (info.find_feature(name->out()) == nullptr) finding("a declared name is not found", name->out());
            if (feature->type()) (void)feature->type()->out();
            (void)feature->collect_parameters();
            feature->collect_suppliers();
            print_assertions(feature->pre_cond());
            print_assertions(feature->post_cond());
            const SX_PARSE_NODE* body = feature->routine_body();
            if (body == nullptr) return;
            for (const std::string& pattern : patterns) search(body, pattern, check_whole);
            // The call searches of the same-feature and call-count rules.
            std::string names_text = text;
            WORD_LIST names = RULE::get_features(names_text);
            for (const std::string& name : names) (void)RULE::is_string_in_feature(name, body);
        });
    }
}

// Every rule on candidates pairing the first classes of the file (and a
// name no class has), each rule on its own.
void judge(MAIN& base, const std::vector<std::shared_ptr<SX_CLASS_INFO>>& infos) {
    for (std::string_view role : sample_roles) base.roles.extend(std::string(role));
    auto add = [&base](std::string_view line) {
        WORD_LIST words;
        MAIN::cut_rule(line, words);
        base.add_rule(words);
    };
    for (std::string_view line : sample_rule_lines) add(line);
    add("CallsFromClassInClassWithThreshold A B 1");  // a threshold of calls, besides the share
    std::vector<std::string> names{"NOWHERE"};
    for (const auto& info : infos)
        if (info && info->name() && names.size() < 4) names.push_back(info->name()->out());
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            WORD_LIST candidate;
            for (const std::string* word : {&a, &b, &b, &a, &a}) candidate.extend(*word);
            for (const auto& rule : base.rules) {
                try {
                    (void)rule->enforce(base, candidate);
                } catch (const SX_CONTRACT_VIOLATION& violation) {
                    fuzz::note_contract(violation);
                    std::fprintf(stderr, "class finding: rule \"%s\" broke a contract on \"%s %s\": %s\n",
                                 rule->rule().joined().c_str(), a.c_str(), b.c_str(), violation.what());
                    __builtin_trap();
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SX_STANDARD_OUTPUT::instance().capture(&console);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    console.clear();
    fuzz::forget_diagnostics();
    std::vector<std::shared_ptr<SX_CLASS_INFO>> infos;
    {
        SX_EIFFEL_PARSER parser;
        try {
            parser.parse_text(text, "fuzz.e");
            if (parser.has_parse_error()) return 0;
            infos = parser.get_class_info();
        } catch (const SX_CONTRACT_VIOLATION& violation) {
            fuzz::note_contract(violation);
            return 0;
        }
    }  // the descriptions keep the tree alive without their parser

    // The searches of the creation and once rules, and the result types the
    // once rule looks for in an inheritance clause.
    std::vector<std::string> patterns{"NT_CREATE_INST", "NT_ONCE_BLOCK"};
    for (const auto& info : infos) {
        if (!info || info->features() == nullptr) continue;
        for (const auto& feature : *info->features()) {
            attempt([&] {
                std::string out = feature->out();
                std::string result = RULE::get_return_type(out);
                if (!result.empty() && patterns.size() < 16) patterns.push_back(result);
            });
        }
    }
    bool check_whole = size <= whole_print_limit;
    for (const auto& info : infos)
        if (info) examine(*info, patterns, check_whole);

    MAIN base;  // the fact base the rules read
    base.system = std::make_unique<SX_TYPE_SYSTEM>();
    base.classes = &base.system->classes();
    try {
        base.system->add_class_info(infos, "fuzz");
        if (base.system->num_classes() > 0) {
            base.system->collect_inheritance();
            base.system->collect_clients_suppliers();
        }
    } catch (const SX_CONTRACT_VIOLATION& violation) {
        fuzz::note_contract(violation);
        return 0;
    }
    judge(base, infos);
    return 0;
}
