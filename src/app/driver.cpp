/*
 * Runs the program from end to end. make fixes the four paths and execute loads the source tree
 * into a fresh type system. check_candidates then reads the facts file into roles and rules,
 * judges each candidate line against the rules in order and writes the lines that passed to the
 * result file. The driver is the fact base handed to every rule's enforce, so roles, rules and the
 * loaded classes are state shared by all steps, and each step must be set up in this order:
 * sources, then facts, then candidates. A failed allocation is rethrown naming the file or
 * candidate being handled, and a broken contract inside a rule is rethrown with the candidate line
 * and rule words attached.
 */
#include "app/driver.h"

#include <string_view>

#include "app/text_file.h"
#include "rules/all_rules.h"
#include "support/contract.h"
#include "support/out_of_memory.h"
#include "support/quoted.h"
#include "support/standard_output.h"

namespace {

// The rule names a facts file may use, in the order they are compared, each
// with the creation of its rule class.
struct RULE_ENTRY {
    // Compared exactly against word 1 of a rule line; the first entry in the table with an equal
    // name is used.
    std::string_view name;
    // Builds the rule from its own copy of the line's words, with the rule name as word 1.
    std::unique_ptr<RULE> (*make)(WORD_LIST words);
};

constexpr RULE_ENTRY rule_table[] = {
    {"ConstructorWithArgument", make_rule<CONSTRUCTOR_WITH_ARGUMENT>},
    {"FeatureWithArgument", make_rule<FEATURE_WITH_ARGUMENT>},
    {"CovariantRedefinition", make_rule<COVARIANT_REDEFINITION>},
    {"AccessRestriction", make_rule<ACCESS_RESTRICTION>},
    {"AccessRestrictionOnCreate", make_rule<ACCESS_RESTRICTION_ON_CREATE>},
    {"CreateInFeature", make_rule<CREATE_IN_FEATURE>},
    {"CreateInFeatureAndReturnTypeOf", make_rule<CREATE_IN_FEATURE_AND_RETURNTYPE_OF>},
    {"AttributeInClassOfType", make_rule<ATTRIBUTE_OF_TYPE>},
    {"CreateInAtLeastTwoFeatures", make_rule<CREATE_IN_AT_LEAST_2_FEATURES>},
    {"OnceInFeature", make_rule<ONCE_IN_FEATURE>},
    {"OnceInFeatureAndReturnTypeOf", make_rule<ONCE_IN_FEATURE_AND_RETURNTYPE_OF>},
    {"ObjectReturnedFromFeatureInClass", make_rule<FEATURE_WITH_OBJECT_RETURN>},
    {"CollectionOfAttributeOfType", make_rule<COLLECTION_OF_ATTRIBUTE>},
    {"SameFeatureToChild", make_rule<SAME_FEATURE_TO_CHILD>},
    {"SameFeatureInTwoClasses", make_rule<SAME_FEATURE_IN_A_AND_B>},
    {"SameFeatureInTwoClassesWithCreate", make_rule<SAME_FEATURE_IN_A_AND_B_WITH_CREATE>},
    {"SameFeatureInTwoClassesWith2CreateMinimum", make_rule<SAME_FEATURE_IN_A_AND_B_WITH_MIN_2_CREATE>},
    {"CallsFromClassInClassWithThreshold", make_rule<CALLS_TO_METHOD_FROM_TO_WITH_MIN_THRESHOLD>},
    {"SamePublicFeatures", make_rule<SAME_PUBLIC_FEATURES>},
    {"DeferredFeaturesWithMinThreshold", make_rule<NUMBER_OF_DEFERRED_FEATURES_WITH_THRESHOLD>},
};

bool contains(std::string_view line, std::string_view marker) {
    return line.find(marker) != std::string_view::npos;
}

// Strips spaces only, not tabs. For "  A B  ", first is 2 and the last non-blank is at 5, giving
// "A B"; an empty or all-blank line gives an empty view.
std::string_view trim_blanks(std::string_view line) {
    std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

// ---------------------------------------------------------------- the run

void MAIN::make() {
    // The paths must be fixed before they are printed and before execute reads them.
    fix_paths();
    showdebug("Argument 1: " + source_dir);
    showdebug("Argument 2: " + destination_file);
    showdebug("Argument 3: " + inputs_file);
    showdebug("Argument 4: " + facts_file);
    print("\n");
    execute();
}

void MAIN::fix_paths() {
    facts_file = fixed_facts_file;
    source_dir = fixed_source_dir;
    destination_file = fixed_destination_file;
    inputs_file = fixed_inputs_file;
}

void MAIN::execute() {
    load_sources();
    check_candidates();
}

void MAIN::load_sources() {
    try {
        // Each load builds a new type system; classes is pointed into it only once add_cluster has
        // returned.
        system = std::make_unique<SX_TYPE_SYSTEM>();
        system->add_cluster(source_dir, true);
    } catch (const std::bad_alloc&) {
        // A failed allocation becomes an out-of-memory failure that names the source tree.
        rethrow_out_of_memory("cannot load the source tree " + quoted(source_dir));
    }
    classes = &system->classes();
}

void MAIN::check_candidates() {
    read_rules(facts_file);
    std::vector<CANDIDATE> results = process_rules(inputs_file);
    // The report is complete: written out before the result file, so that a
    // standard output that cannot take it ends the run with no result file.
    SX_STANDARD_OUTPUT::instance().flush();
    output_result(results, destination_file);
}

// ---------------------------------------------------------------- facts file

void MAIN::read_rules(const std::string& file_name) {
    try {
        read_rules_from(text_lines(read_text_file(file_name, "facts file")));
    } catch (const std::bad_alloc&) {
        rethrow_out_of_memory("cannot read facts file " + quoted(file_name));
    }
}

void MAIN::read_rules_from(const std::vector<std::string>& lines) {
    // In mode none, every line before the first marker line is ignored, whatever it holds.
    enum class MODE { none, roles, rules };
    // Both are reset here, so each read replaces what an earlier facts file declared instead of
    // adding to it.
    roles = WORD_LIST();
    rules.clear();
    WORD_LIST words;  // reused for every rule line; each rule keeps a copy
    MODE mode = MODE::none;
    for (const std::string& line : lines) {
        // A marker line only switches the mode and is not read as a declaration. The roles marker
        // is tested first, so a line holding both markers selects roles.
        if (contains(line, "fgroles#=")) {
            mode = MODE::roles;
        } else if (contains(line, "fgrules#=")) {
            mode = MODE::rules;
        } else if (mode != MODE::none && contains(line, "->")) {
            // The declaration is what follows the line's first '>', which
            // need not be the one of "->".
            std::string_view declaration = std::string_view(line).substr(line.find('>') + 1);
            if (mode == MODE::roles) {
                // A role is the whole rest of the line, blanks included, and is not cut into
                // words.
                roles.extend(std::string(declaration));
                continue;
            }
            words.wipe_out();
            cut_rule(declaration, words);
            for (const std::string& word : words) showinfo("Cut rule: " + word);
            add_rule(words);
        }
    }
}

void MAIN::cut_rule(std::string_view declaration, WORD_LIST& words) {
    // Only single spaces split, so "A  B" gives "A", "", "B" and a trailing blank gives a final
    // empty word. An empty declaration yields one empty word, so words is never left empty and
    // add_rule's precondition holds.
    for (;;) {
        std::size_t blank = declaration.find(' ');
        words.extend(std::string(declaration.substr(0, blank)));
        if (blank == std::string_view::npos) break;
        declaration.remove_prefix(blank + 1);
    }
}

void MAIN::add_rule(const WORD_LIST& words) {
    require(!words.is_empty(), "MAIN.add_rule");
    for (const RULE_ENTRY& entry : rule_table) {
        // A name that matches no entry adds nothing and reports nothing, so candidates are then
        // judged without that line's rule.
        if (entry.name != words.i_th(1)) continue;
        rules.push_back(entry.make(words));  // the rule's own copy of the words
        return;
    }
}

// ---------------------------------------------------------------- candidates and result

std::vector<MAIN::CANDIDATE> MAIN::process_rules(const std::string& file_name) {
    std::vector<CANDIDATE> results;
    WORD_LIST words;  // reused for every candidate
    std::vector<std::string> lines;
    try {
        lines = text_lines(read_text_file(file_name, "candidates file"));
    } catch (const std::bad_alloc&) {
        rethrow_out_of_memory("cannot read candidates file " + quoted(file_name));
    }
    // Every line is counted, blank ones included, so reports give the line's real number in the
    // file.
    candidate_line_ = 0;
    for (std::string& line : lines) {
        ++candidate_line_;
        try {
            check_candidate(line, words, results);
        } catch (const std::bad_alloc&) {
            rethrow_out_of_memory(candidate_context());
        }
    }
    return results;
}

void MAIN::check_candidate(std::string& line, WORD_LIST& words, std::vector<CANDIDATE>& results) {
    // trimmed is a view into line, so line may be moved into results only after trimmed's last
    // use.
    std::string_view trimmed = trim_blanks(line);
    if (trimmed.empty()) return;
    // Word k for role k: the pieces between blanks, used again from the
    // first once the line runs out.
    words.wipe_out();
    std::size_t p = 0;
    // Example with three roles and the line "A B": k=1 takes "A" and sets p to 2; k=2 finds no
    // blank, takes "B" and resets p to 0; k=3 takes "A" again, giving A B A. With no roles the
    // words stay empty, and two blanks in a row give an empty word.
    for (int k = 1; k <= roles.count(); ++k) {
        std::size_t blank = trimmed.find(' ', p);
        if (blank != std::string_view::npos) {
            words.extend(std::string(trimmed.substr(p, blank - p)));
            p = blank + 1;
        } else {
            words.extend(std::string(trimmed.substr(p)));
            p = 0;
        }
    }
    bool found = apply_rules(words);
    showinfo(found ? "FOUND: True" : "FOUND: False");
    // The untrimmed line is kept, so the result file repeats it exactly as read.
    results.push_back({std::move(line), found});
}

std::string MAIN::candidate_context() const {
    return "candidate on line " + std::to_string(candidate_line_) + " of the candidates file";
}

bool MAIN::apply_rules(const WORD_LIST& words) {
    // found starts true, so with no rules every non-blank candidate passes. The loop stops at the
    // first rule that returns false, and the later rules are not applied.
    bool found = true;
    for (auto rule = rules.begin(); rule != rules.end() && found; ++rule) {
        showdebug("Applying new rule");
        try {
            found = (*rule)->enforce(*this, words);
        } catch (const SX_CONTRACT_VIOLATION& violation) {
            // Says which candidate and which rule line met the fault.
            throw SX_CONTRACT_VIOLATION(violation, rule_context(**rule));
        } catch (const std::bad_alloc&) {
            rethrow_out_of_memory(rule_context(**rule));
        }
    }
    return found;
}

std::string MAIN::rule_context(const RULE& rule) const {
    return candidate_context() + ", rule " + quoted(rule.rule().joined());
}

void MAIN::output_result(const std::vector<CANDIDATE>& results, const std::string& file_name) {
    // The whole text is built before write_text_file is called, so a failed allocation here ends
    // the run before that write. When no line passed, an empty text is still written.
    std::string text;
    try {
        for (const CANDIDATE& candidate : results) {
            if (!candidate.found) continue;
            text += candidate.line;
            text += '\n';
        }
    } catch (const std::bad_alloc&) {
        rethrow_out_of_memory("cannot write result file " + quoted(file_name));
    }
    write_text_file(file_name, text, "result file");
}

// ---------------------------------------------------------------- operations no run uses

const std::string& MAIN::base_path() {
    static const std::string path = "./";
    return path;
}

bool MAIN::is_windows() {
    static const bool windows = false;  // this system's directory separator is '/'
    return windows;
}

std::string MAIN::file_for(const std::string& name) {
    // A name that contains "./" anywhere is used as it is; any other name gets the prefix, so
    // "out.txt" becomes "./out.txt".
    return name.find(base_path()) != std::string::npos ? name : base_path() + name;
}

void MAIN::write_to_file(const std::string& name, const std::string& text) {
    std::string file = file_for(name);
    // Prints the name as it was given, not the prefixed path that is actually written.
    print("Path it was written to:" + name + "\n");
    write_text_file(file, text, "file");
}

void MAIN::append_to_file(const std::string& name, const std::string& text) {
    append_text_file(file_for(name), text, "file");
}

std::string MAIN::direct() const {
    return "/home/developer/patterns/";
}

std::string MAIN::project_ace() const {
    return R"(..\patterns\struct\bridge\main.ace)";
}

std::string MAIN::description_dir() const {
    return R"(..\patterns\behavior\command\Documentation\main\)";
}

std::string MAIN::filter_links() const {
    return "_links.txt";
}

std::string MAIN::filename() const {
    return R"(..\patterns\behavior\command\save_command.e)";
}
