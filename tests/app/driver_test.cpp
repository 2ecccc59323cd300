// Tests of the driver's steps: the facts file, the candidate check, the result file, the spare operations.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../support_output.h"
#include "app/driver.h"
#include "app/sample_rules.h"
#include "rules/rule.h"
#include "scratch_run.h"
#include "support/contract.h"

namespace {

using run_test::read_file;
using run_test::ScratchRun;
using run_test::write_file;

// Copies a word list into a vector so expectations can compare it with a braced list and print
// both sides on failure.
std::vector<std::string> items(const WORD_LIST& list) {
    return {list.begin(), list.end()};
}

// ---------------------------------------------------------------- facts file

class FactsFile : public ScratchRun {
protected:
    // Reads text as the facts file; answers the console lines.
    std::string read(const std::string& text) {
        write_file(at("facts"), text);
        // The capture is opened before read_rules runs, so the Info lines it prints are what take
        // answers.
        CAPTURED_OUTPUT output;
        driver.read_rules(at("facts"));
        return output.take();
    }
    // One driver serves every case of a table; the role expectations, such as {"A"} right after
    // four roles, show each read starting its role list afresh.
    MAIN driver;
};

TEST_F(FactsFile, RolesAndRuleWordsAsDeclared) {
    struct {
        const char* what;
        const char* text;
        std::vector<std::string> roles;
        const char* printed;
    } cases[] = {
        {"lines before any section", "r->A\nx->SamePublicFeatures A B\n", {}, ""},
        {"roles verbatim, blanks kept", "fgroles#=\nr1->Subject\na -> Subject\nr->\na>b->S\nno arrow\n",
         {"Subject", " Subject", "", "b->S"}, ""},
        {"both markers on one line: roles win", "fgrules#= fgroles#= ->X\nr->A\n", {"A"}, ""},
        {"a marker line declares nothing", "fgroles#=\nfgroles#= r->A\n", {}, ""},
        {"a second roles section appends", "fgroles#=\nr->A\nfgrules#=\nfgroles#=\nr->B\n", {"A", "B"}, ""},
        {"words cut at every blank", "fgrules#=\nx -> Rule  A B \n", {},
         "[Info] Cut rule: \n[Info] Cut rule: Rule\n[Info] Cut rule: \n[Info] Cut rule: A\n[Info] Cut rule: B\n"
         "[Info] Cut rule: \n"},
        {"the cut is at the first '>'", "fgrules#=\nlabel>x->R A\n", {}, "[Info] Cut rule: x->R\n[Info] Cut rule: A\n"},
        {"CRLF line ends", "fgroles#=\r\nr->A\r\nfgrules#=\r\nx->R A\r\n", {"A"},
         "[Info] Cut rule: R\n[Info] Cut rule: A\n"},
        {"a tab is no blank", "fgrules#=\n->R\tA\n", {}, "[Info] Cut rule: R\tA\n"},
        {"empty file", "", {}, ""},
    };
    // Roles are the text after a line's first '>', so "a>b->S" gives "b->S". Rule words are cut at
    // each single blank, so " Rule  A B " gives six words, three of them empty. Rules staying
    // empty shows that none of these lines makes a rule.
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.text), c.printed) << c.what;
        EXPECT_EQ(items(driver.roles), c.roles) << c.what;
        EXPECT_TRUE(driver.rules.empty()) << c.what;
    }
}

TEST_F(FactsFile, EveryRuleNameOfTheTableMakesARuleWithItsOwnWords) {
    const char* names[] = {"ConstructorWithArgument", "FeatureWithArgument", "CovariantRedefinition",
                           "AccessRestriction", "AccessRestrictionOnCreate", "CreateInFeature",
                           "CreateInFeatureAndReturnTypeOf", "AttributeInClassOfType", "CreateInAtLeastTwoFeatures",
                           "OnceInFeature", "OnceInFeatureAndReturnTypeOf", "ObjectReturnedFromFeatureInClass",
                           "CollectionOfAttributeOfType", "SameFeatureToChild", "SameFeatureInTwoClasses",
                           "SameFeatureInTwoClassesWithCreate", "SameFeatureInTwoClassesWith2CreateMinimum",
                           "CallsFromClassInClassWithThreshold", "SamePublicFeatures",
                           "DeferredFeaturesWithMinThreshold"};
    // Each name gets its own second word, R0 to R19, so a rule that took another line's words
    // would show.
    std::string text = "fgrules#=\n";
    int n = 0;
    for (const char* name : names) text += std::string("x->") + name + " R" + std::to_string(n++) + "\n";
    // These lines must make no rule: a small first letter, an unknown name, and a blank after the
    // arrow, which makes the first word empty.
    text += "x->constructorWithArgument A\nx->Unknown A\nx-> ConstructorWithArgument A\n";
    read(text);
    // Exactly twenty rules, in line order, shows the name match is exact.
    ASSERT_EQ(driver.rules.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(items(driver.rules[i]->rule()), (std::vector<std::string>{names[i], "R" + std::to_string(i)}));
}

// The sample lines of the benchmarks and fuzz targets name each of the
// twenty rules once, each line making its rule.
TEST_F(FactsFile, SampleRuleLinesMakeEachRuleOnce) {
    std::set<std::string> names;
    for (std::string_view line : sample_rule_lines) {
        WORD_LIST words;
        // cut_rule gets the bare line, without label or arrow, and its words go straight to
        // add_rule.
        MAIN::cut_rule(line, words);
        // Word 1 is gathered as the rule name; twenty distinct names mean the lines cover all
        // twenty rules.
        names.insert(words.i_th(1));
        driver.add_rule(words);
    }
    EXPECT_EQ(names.size(), 20u);
    ASSERT_EQ(driver.rules.size(), std::size(sample_rule_lines));
    // joined gives each line back exactly, so cutting these lines loses nothing.
    for (std::size_t i = 0; i < driver.rules.size(); ++i)
        EXPECT_EQ(driver.rules[i]->rule().joined(), sample_rule_lines[i]);
}

// ---------------------------------------------------------------- candidates

// Records the words it is given and answers as told.
class RECORDER : public RULE {
public:
    // The vector of seen candidates belongs to the fixture; the recorder only appends to it.
    RECORDER(std::vector<std::vector<std::string>>* seen, bool answer)
        : RULE({"Recorder"}), seen_(seen), answer_(answer) {}
    bool enforce(DATABASE&, const WORD_LIST& candidate) const override {
        seen_->push_back(items(candidate));
        return answer_;
    }

private:
    std::vector<std::vector<std::string>>* seen_;
    bool answer_;
};

class Candidates : public ScratchRun {
protected:
    // Runs process_rules over text written as the candidates file; the console lines go to printed
    // when it is given.
    std::vector<MAIN::CANDIDATE> check(const std::string& text, std::string* printed = nullptr) {
        write_file(at("candidates"), text);
        CAPTURED_OUTPUT output;
        std::vector<MAIN::CANDIDATE> results = driver.process_rules(at("candidates"));
        std::string lines = output.take();
        if (printed) *printed = lines;
        return results;
    }
    MAIN driver;
    std::vector<std::vector<std::string>> seen;
};

TEST_F(Candidates, WordsPerRoleReusedFromTheFirstPiece) {
    struct {
        const char* what;
        WORD_LIST roles;
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"one word per role", {"A", "B"}, "Proxy RealSubject", {"Proxy", "RealSubject"}},
        {"two blanks give an empty word", {"A", "B"}, "Proxy  RealSubject", {"Proxy", ""}},
        {"fewer words than roles", {"A", "B"}, "Proxy", {"Proxy", "Proxy"}},
        {"pieces used again from the first", {"A", "B", "C"}, "A B", {"A", "B", "A"}},
        {"more words than roles", {"A", "B"}, "A B C", {"A", "B"}},
        {"blanks trimmed, tabs kept", {"A", "B"}, "  a\tb c ", {"a\tb", "c"}},
        {"no roles", {}, "A B", {}},
    };
    // Candidates are split at single blanks after outer blanks are trimmed, one word per role;
    // short of pieces, they are reused from the first, so roles A B C with "A B" give A, B, A, and
    // surplus pieces are dropped.
    for (const auto& c : cases) {
        driver.roles = c.roles;
        // Each case starts with a single accepting rule, so seen holds just that line's candidate.
        driver.rules.clear();
        driver.rules.push_back(std::make_unique<RECORDER>(&seen, true));
        seen.clear();
        check(std::string(c.line) + "\n");
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_EQ(seen[0], c.words) << c.what;
    }
}

TEST_F(Candidates, FirstFalseEndsTheCheckAndLinesKeepTheirBlanks) {
    driver.roles = {"A"};
    driver.rules.push_back(std::make_unique<RECORDER>(&seen, true));
    driver.rules.push_back(std::make_unique<RECORDER>(&seen, false));
    driver.rules.push_back(std::make_unique<RECORDER>(&seen, true));
    std::string printed;
    // The empty and all-blank lines are skipped, leaving two candidates; for each, the second rule
    // answers false and the third is never applied, hence four recorded calls.
    std::vector<MAIN::CANDIDATE> results = check("  x \n\n   \ny\n", &printed);
    EXPECT_EQ(printed,
              "[Debug] Applying new rule\n[Debug] Applying new rule\n[Info] FOUND: False\n"
              "[Debug] Applying new rule\n[Debug] Applying new rule\n[Info] FOUND: False\n");
    EXPECT_EQ(seen.size(), 4u);
    ASSERT_EQ(results.size(), 2u);
    // A candidate keeps its line as read, blanks included.
    EXPECT_EQ(results[0].line, "  x ");

    // Only the accepting rule is left; the input now lacks a final line end, and its last line is
    // still read.
    driver.rules.pop_back();
    driver.rules.pop_back();
    results = check("  x \n\n   \ny", &printed);
    EXPECT_EQ(printed, "[Debug] Applying new rule\n[Info] FOUND: True\n[Debug] Applying new rule\n[Info] FOUND: True\n");
    // The result file holds each candidate line followed by a line end.
    driver.output_result(results, at("result"));
    EXPECT_EQ(read_file(at("result")), "  x \ny\n");
}

// A rule that breaks a contract: the report says which candidate line and which rule line.
class FAULTY : public RULE {
public:
    // The rule's second word is empty, and its third, Subject, is not among the roles the test
    // below declares.
    FAULTY() : RULE({"Faulty", "", "Subject"}) {}
    bool enforce(DATABASE& base, const WORD_LIST& candidate) const override {
        BINDING binding = bind_roles(base, candidate, 2, false);
        show_class(base, binding, 0);
        show_class(base, binding, 1);
        return true;
    }
};

TEST_F(Candidates, AFaultWhileCheckingNamesTheCandidateLineAndTheRuleLine) {
    driver.roles = {""};
    driver.rules.push_back(std::make_unique<FAULTY>());
    try {
        check("\nProxy\n");
        FAIL() << "no violation";
    } catch (const SX_CONTRACT_VIOLATION& violation) {
        EXPECT_STREQ(violation.what(),
                     "candidate on line 2 of the candidates file, rule \"Faulty  Subject\": role word 3 \"Subject\" "
                     "names no declared role: precondition violated in STRING_8.plus (argument_not_void)");
        EXPECT_EQ(violation.tag(), "argument_not_void");
    }
}

// ---------------------------------------------------------------- spare operations

TEST_F(ScratchRun, WriteToFileGoesUnderTheBasePathUnlessTheNameHoldsIt) {
    MAIN driver;
    // base_path answers the same object on every call.
    EXPECT_EQ(&MAIN::base_path(), &MAIN::base_path());
    EXPECT_EQ(MAIN::base_path(), "./");
    EXPECT_FALSE(MAIN::is_windows());
    std::string old = run_test::fs::current_path();
    // Relative names resolve from the scratch directory while it is current; the old directory
    // comes back before the files are read through at.
    run_test::fs::current_path(dir);
    run_test::fs::create_directories("a");
    {
        CAPTURED_OUTPUT output;
        driver.write_to_file("out.txt", "one");
        driver.write_to_file("./two.txt", "two");
        driver.write_to_file("a/./b", "b");
        driver.append_to_file("out.txt", "+more");
        // Each write prints the name as given; the append prints nothing, so four calls give three
        // lines.
        EXPECT_EQ(output.take(), "Path it was written to:out.txt\nPath it was written to:./two.txt\n"
                                 "Path it was written to:a/./b\n");
    }
    run_test::fs::current_path(old);
    EXPECT_EQ(read_file(at("out.txt")), "one+more");
    EXPECT_EQ(read_file(at("two.txt")), "two");
    EXPECT_EQ(read_file(at("a/b")), "b");
    // These answers are fixed strings with backslash separators, though is_windows is false here.
    EXPECT_EQ(driver.project_ace(), "..\\patterns\\struct\\bridge\\main.ace");
    EXPECT_EQ(driver.description_dir(), "..\\patterns\\behavior\\command\\Documentation\\main\\");
    EXPECT_EQ(driver.filter_links(), "_links.txt");
    EXPECT_EQ(driver.filename(), "..\\patterns\\behavior\\command\\save_command.e");
}

}  // namespace
