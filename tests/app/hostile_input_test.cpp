// Whole runs on hostile inputs: each ends with a dropped file, a verdict or one clear line and exit 1,
// never with a crash, a hang or a sanitizer report.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "scratch_run.h"

namespace {

using run_test::ScratchRun;
using run_test::startup_lines;

// Bytes of every value, the same on every run.
std::string garbage(std::size_t size, std::uint64_t seed) {
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        bytes += static_cast<char>(seed >> 56);
    }
    return bytes;
}

std::string repeated(const std::string& piece, int times, const std::string& separator = "") {
    std::string text;
    text.reserve((piece.size() + separator.size()) * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += (i ? separator : "") + piece;
    return text;
}

// The console lines of a rule applied to a class the registry does not hold
// (the creation rules stop after the class line).
std::string not_registered(const std::string& name) {
    return "[Debug] Applying new rule\n[Debug] classA: " + name + "\n[Info] FOUND: False\n";
}

// A routine body whose expression nests or chains to extreme depth, walked
// by the call searches (SameFeatureToChild, the call-count rule) and the
// printed-tree searches (creation and once rules). `f` is met at the bottom
// of the expression, the creation instruction after it. (The rules' tests
// hold the same walk over 100,000 nested parentheses.)
TEST_F(ScratchRun, DeepAndLongExpressionsInARoutineBody) {
    struct {
        const char* what;
        std::string expression;
    } cases[] = {
        {"400,000 nested parentheses", std::string(400000, '(') + "f" + std::string(400000, ')')},
        {"100,000 terms of one operator", repeated("f", 100000, " + ")},
    };
    facts("fgroles#=\nr->A\nr->B\nr->N\nfgrules#=\n"
          "1->SameFeatureToChild A\n2->CallsFromClassInClassWithThreshold A B 1\n3->CreateInFeature A\n"
          "4->OnceInFeature A\n");
    candidates("DEEP DEEP DEEP\n");
    const std::string report = startup_lines() +
        "[Info] Cut rule: SameFeatureToChild\n[Info] Cut rule: A\n"
        "[Info] Cut rule: CallsFromClassInClassWithThreshold\n[Info] Cut rule: A\n[Info] Cut rule: B\n"
        "[Info] Cut rule: 1\n"
        "[Info] Cut rule: CreateInFeature\n[Info] Cut rule: A\n"
        "[Info] Cut rule: OnceInFeature\n[Info] Cut rule: A\n"
        // SameFeatureToChild: f calls itself at the bottom of the expression.
        "[Debug] Applying new rule\n[Debug] classA: DEEP\n[Debug] ClassA Name: DEEP\n"
        "[Debug] Feature's name: make\n[Debug] Has same feature called to child? no\n"
        "[Debug] Feature's name: f : INTEGER\n[Debug] Found it!!\n[Debug] Has same feature called to child? yes\n"
        // The call count: make (of B) is called after the expression in f (of A).
        "[Debug] Applying new rule\n[Debug] classA: DEEP\n[Debug] classB: DEEP\n[Debug] Threshold: 1\n"
        "[Debug] ClassA Name: DEEP\n[Debug] Feature's name: make\n[Debug] Found it!!\n"
        "[Debug] Calling feature in class B? yes\n"
        // CreateInFeature: the creation instruction after the expression.
        "[Debug] Applying new rule\n[Debug] classA: DEEP\n[Debug] ClassA Name: DEEP\n"
        "[Debug] Feature's name: make\n[Debug] Feature's name: f : INTEGER\n[Debug] Has a create feature? yes\n"
        // OnceInFeature: no once block anywhere in f, one in g.
        "[Debug] Applying new rule\n[Debug] classA: DEEP\n[Debug] ClassA Name: DEEP\n"
        "[Debug] Feature's name: f : INTEGER\n[Debug] Has a once block? No\n"
        "[Debug] Feature's name: g : DEEP\n[Debug] Has a once block? yes\n"
        "[Info] FOUND: True\n";
    for (const auto& c : cases) {
        source("deep.e", "class DEEP\ncreate\n\tmake\nfeature\n\tmake is do end\n"
                         "\tf: INTEGER is do Result := " + c.expression + "; create x.make end\n"
                         "\tg: DEEP is once create Result.make end\n\tx: DEEP\nend\n");
        run_test::RUN run = this->run();
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_EQ(run.err, "") << c.what;
        EXPECT_EQ(run.out, report) << c.what;
        EXPECT_EQ(result(), "DEEP DEEP DEEP\n") << c.what;
    }
}

// Large class files load whole: a 10 MB class on one line (long strings and
// comment, many features), 20,000 classes in one file, a feature of 100,000
// names (whose name list is cut once, not once per name).
TEST_F(ScratchRun, LargeClassFilesLoadWhole) {
    std::string line = "class BIG create make feature make is do create x; make end x: BIG ";
    line += "s: STRING is \"" + std::string(3'000'000, 's') + "\" ";
    for (int i = 0; line.size() < 4'000'000; ++i)
        line += "f" + std::to_string(i) + ": INTEGER is do Result := " + std::to_string(i) + " end ";
    line += "t: STRING is \"" + std::string(3'000'000, 't') + "\" end -- ";
    line += std::string(10'485'760 - line.size(), 'c');
    ASSERT_EQ(line.find('\n'), std::string::npos);
    source("big.e", line);

    std::string many;
    for (int i = 1; i <= 20000; ++i) many += "class C" + std::to_string(i) + " end\n";
    many += "class CLAST create make feature make is do create x; make end x: CLAST end\n";
    source("many.e", many);

    std::string names;
    for (int i = 1; i <= 100000; ++i) names += (i > 1 ? ", n" : "n") + std::to_string(i);
    source("names.e", "class NAMES feature " + names + " is do n1 end end\n");

    facts("fgroles#=\nr->A\nfgrules#=\n1->CreateInFeature A\n2->SameFeatureToChild A\n");
    candidates("BIG\nCLAST\nC20000\nNAMES\n");
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string cut = "[Info] Cut rule: CreateInFeature\n[Info] Cut rule: A\n"
                            "[Info] Cut rule: SameFeatureToChild\n[Info] Cut rule: A\n";
    const std::string apply = "[Debug] Applying new rule\n";
    // make creates x and calls make: both rules hold at the first feature.
    auto both_hold = [&](const std::string& name) {
        return apply + "[Debug] classA: " + name + "\n[Debug] ClassA Name: " + name +
               "\n[Debug] Feature's name: make\n[Debug] Has a create feature? yes\n" + apply +
               "[Debug] classA: " + name + "\n[Debug] ClassA Name: " + name +
               "\n[Debug] Feature's name: make\n[Debug] Found it!!\n[Debug] Has same feature called to child? yes\n"
               "[Info] FOUND: True\n";
    };
    EXPECT_EQ(run.out,
              startup_lines() + cut + both_hold("BIG") +
                  // CLAST comes after 20,000 classes in the same file.
                  both_hold("CLAST") +
                  // C20000 has no features.
                  apply + "[Debug] classA: C20000\n[Debug] ClassA Name: C20000\n[Info] FOUND: False\n" +
                  // NAMES: no creation; its body calls n1, its first name.
                  apply + "[Debug] classA: NAMES\n[Debug] ClassA Name: NAMES\n[Debug] Feature's name: " + names +
                  "\n[Info] FOUND: False\n");
    EXPECT_EQ(result(), "BIG\nCLAST\n");

    // The second rule alone on NAMES: its one routine has 100,000 names.
    facts("fgroles#=\nr->A\nfgrules#=\n2->SameFeatureToChild A\n");
    candidates("NAMES\n");
    run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, startup_lines() + "[Info] Cut rule: SameFeatureToChild\n[Info] Cut rule: A\n" + apply +
                           "[Debug] classA: NAMES\n[Debug] ClassA Name: NAMES\n[Debug] Feature's name: " + names +
                           "\n[Debug] Found it!!\n[Debug] Has same feature called to child? yes\n[Info] FOUND: True\n");
    EXPECT_EQ(result(), "NAMES\n");
}

// Class files that cannot be class text are dropped without a word and the
// rest of the tree loads: binary garbage, bytes that are not UTF-8 where a
// name should be, a FIFO, a directory link back to the root. Bytes that are
// not UTF-8 inside a comment or a string are text like any other.
TEST_F(ScratchRun, FilesThatAreNotClassTextAreDropped) {
    const std::string creates = " create make feature make is do create x end x: ANY end\n";
    source("good.e", "class GOOD" + creates);
    source("latin.e", "-- caf\xe9 \xff\xfe\nclass LATIN" + creates.substr(0, creates.size() - 4) +
                          "s: STRING is \"\xc3\x28 \xa0\xa1 \xf0\x28\x8c\xbc\" end\n");
    source("badname.e", "class BADNAME feature ab\xe9" "cd: ANY end\n");
    source("x.e", garbage(65536, 0x9e3779b97f4a7c15u));
    source("sub/z.e", "class Z" + creates);
    ASSERT_EQ(::mkfifo(at(MAIN::fixed_source_dir).append("y.e").c_str(), 0600), 0);
    run_test::fs::create_directory_symlink(at(MAIN::fixed_source_dir), at(MAIN::fixed_source_dir) / "sub" / "loop");

    facts("fgroles#=\nr->A\nfgrules#=\n1->CreateInFeature A\n");
    candidates("GOOD\nLATIN\nBADNAME\nZ\n");
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::string expected = startup_lines() + "[Info] Cut rule: CreateInFeature\n[Info] Cut rule: A\n";
    for (const char* name : {"GOOD", "LATIN"})
        expected += std::string("[Debug] Applying new rule\n[Debug] classA: ") + name + "\n[Debug] ClassA Name: " +
                    name + "\n[Debug] Feature's name: make\n[Debug] Has a create feature? yes\n[Info] FOUND: True\n";
    expected += not_registered("BADNAME");
    expected += "[Debug] Applying new rule\n[Debug] classA: Z\n[Debug] ClassA Name: Z\n[Debug] Feature's name: make\n"
                "[Debug] Has a create feature? yes\n[Info] FOUND: True\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(result(), "GOOD\nLATIN\nZ\n");
}

TEST_F(ScratchRun, AClassFileThatCannotBeReadIsDropped) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
    source("secret.e", "class SECRET create make feature make is do create x end x: ANY end\n");
    ASSERT_EQ(::chmod(at(MAIN::fixed_source_dir).append("secret.e").c_str(), 0), 0);
    facts("fgroles#=\nr->A\nfgrules#=\n1->CreateInFeature A\n");
    candidates("SECRET\n");
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, startup_lines() + "[Info] Cut rule: CreateInFeature\n[Info] Cut rule: A\n" +
                           not_registered("SECRET"));
    EXPECT_EQ(result(), "");
}

// Facts and candidates files of binary garbage. Without a section marker the
// facts declare nothing and every candidate line that is not blank passes as
// read; a rule line whose role word is garbage ends the run with one line.
TEST_F(ScratchRun, FactsAndCandidatesOfBinaryGarbage) {
    source("good.e", "class GOOD end\n");
    std::string lines = garbage(65536, 42);
    for (std::size_t at = lines.find("fgro"); at != std::string::npos; at = lines.find("fgro")) lines[at] = '_';
    for (std::size_t at = lines.find("fgru"); at != std::string::npos; at = lines.find("fgru")) lines[at] = '_';
    facts(lines);
    candidates(lines);
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The candidate lines as the driver reads them: cut at line feeds, a
    // carriage return before one dropped, lines of blanks passed over.
    std::string passed;
    int verdicts = 0;
    for (std::size_t start = 0, end; start < lines.size(); start = end + 1) {
        end = std::min(lines.find('\n', start), lines.size());
        std::string line = lines.substr(start, end - start);
        if (end < lines.size() && !line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        passed += line + "\n";
        ++verdicts;
    }
    EXPECT_EQ(run.out, startup_lines() + repeated("[Info] FOUND: True\n", verdicts));
    EXPECT_EQ(result(), passed);

    std::string word = garbage(200, 7);
    for (char& c : word)
        if (c == '\n' || c == ' ') c = 'x';
    facts("fgroles#=\nr->A\nfgrules#=\n1->CreateInFeature " + word + "\n");
    run_test::fs::remove(at(MAIN::fixed_destination_file));
    run = this->run();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
    EXPECT_EQ(run.err.rfind("eiffel-patterns: candidate on line ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("names no declared role"), std::string::npos) << run.err;
    EXPECT_FALSE(result_exists());
}

// A candidate line of 100,000 words: the roles take the first words, the
// result file keeps the whole line.
TEST_F(ScratchRun, ACandidateLineOfAHundredThousandWords) {
    source("good.e", "class GOOD create make feature make is do create x end x: ANY end\n");
    facts("fgroles#=\nr->A\nr->B\nfgrules#=\n1->CreateInFeature B\n");
    std::string line = "NONE GOOD " + repeated("w", 99998, " ");
    candidates(line + "\n");
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, startup_lines() +
                           "[Info] Cut rule: CreateInFeature\n[Info] Cut rule: B\n[Debug] Applying new rule\n"
                           "[Debug] classA: GOOD\n[Debug] ClassA Name: GOOD\n[Debug] Feature's name: make\n"
                           "[Debug] Has a create feature? yes\n[Info] FOUND: True\n");
    EXPECT_EQ(result(), line + "\n");
}

}  // namespace
