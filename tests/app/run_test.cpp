// Whole runs of the program: start-up, inputs under the fixed names, fatal ends.
#include <sys/stat.h>

#include "scratch_run.h"

namespace {

using run_test::ScratchRun;
using run_test::startup_lines;

// Without a source directory and without rules, the one candidate passes and is written as read.
TEST_F(ScratchRun, NoSourceDirectoryStillReadsFactsAndCandidates) {
    facts("fgroles#=\nr->Subject\n");
    candidates("Proxy\n");
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, startup_lines() + "[Info] FOUND: True\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(result(), "Proxy\n");
}

TEST_F(ScratchRun, EmptyFactsAndCandidatesGiveAnEmptyResultFile) {
    facts("");
    candidates("");
    source("a.e", "class A end\n");
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, startup_lines());
    // The result file is created even when there is nothing to write.
    EXPECT_TRUE(result_exists());
    EXPECT_EQ(result(), "");
}

TEST_F(ScratchRun, CandidateLinesPassAsReadWithoutRules) {
    facts("fgroles#=\nr->A\nr->B\nfgrules#=\nx->constructorWithArgument A B\n");
    // Traced: "  Proxy  Real \r" loses only its carriage return, and the empty and all-blank lines
    // are skipped. "solo\tword" keeps its tab, and "last" gains a line feed, giving three
    // verdicts. The one rule is cut into words but never applied, since no apply lines appear.
    candidates("  Proxy  Real \r\n\n   \nsolo\tword\nlast");
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, startup_lines() +
                           "[Info] Cut rule: constructorWithArgument\n[Info] Cut rule: A\n[Info] Cut rule: B\n"
                           "[Info] FOUND: True\n[Info] FOUND: True\n[Info] FOUND: True\n");
    EXPECT_EQ(result(), "  Proxy  Real \nsolo\tword\nlast\n");
}

// Each fatal end: the lines printed so far, one line on standard error, exit 1, no result file.
TEST_F(ScratchRun, UnreadableInputsEndTheRunWithOneClearLine) {
    // Each case lays out the facts and candidates files, then states what the run prints before
    // failing and its error line without the program prefix.
    struct {
        const char* what;
        bool facts_directory;       // else the facts file is missing when facts_text is null
        const char* facts_text;
        bool candidates_directory;  // else missing when candidates_text is null
        const char* candidates_text;
        const char* printed_after_startup;
        const char* error;
    } cases[] = {
        {"missing facts file", false, nullptr, false, "A\n", "",
         "cannot open facts file \"C:\\Projects\\Input\\Proxy\\Proxy.fg\": No such file or directory"},
        {"facts file is a directory", true, nullptr, false, "A\n", "",
         "cannot read facts file \"C:\\Projects\\Input\\Proxy\\Proxy.fg\": Is a directory"},
        {"missing candidates file", false, "fgrules#=\n->X\n", false, nullptr, "[Info] Cut rule: X\n",
         "cannot open candidates file \"C:\\Projects\\Output\\Proxy\\dy_result_Proxy.txt\": No such file or directory"},
        {"candidates file is a directory", false, "", true, nullptr, "",
         "cannot read candidates file \"C:\\Projects\\Output\\Proxy\\dy_result_Proxy.txt\": Is a directory"},
    };
    // In the missing-candidates case the rule's cut line is printed before the failure, so the
    // facts are read before the candidates file is opened.
    for (const auto& c : cases) {
        std::error_code ignored;
        // remove_all clears the file or directory left by the previous case. Errors, such as a
        // path that does not exist, are ignored.
        run_test::fs::remove_all(at(MAIN::fixed_facts_file), ignored);
        run_test::fs::remove_all(at(MAIN::fixed_inputs_file), ignored);
        if (c.facts_directory) run_test::fs::create_directory(at(MAIN::fixed_facts_file));
        if (c.facts_text) facts(c.facts_text);
        if (c.candidates_directory) run_test::fs::create_directory(at(MAIN::fixed_inputs_file));
        if (c.candidates_text) candidates(c.candidates_text);
        run_test::RUN run = this->run();
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.out, startup_lines() + c.printed_after_startup) << c.what;
        EXPECT_EQ(run.err, std::string("eiffel-patterns: ") + c.error + "\n") << c.what;
        EXPECT_FALSE(result_exists()) << c.what;
    }
}

TEST_F(ScratchRun, AResultFileThatCannotBeWrittenIsAFailure) {
    facts("");
    candidates("A\n");
    // Writes to /dev/full fail with no space left, so the run prints its whole report and then
    // fails on the result file.
    run_test::fs::create_symlink("/dev/full", at(MAIN::fixed_destination_file));
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, startup_lines() + "[Info] FOUND: True\n");
    EXPECT_EQ(run.err,
              "eiffel-patterns: cannot write result file \"C:\\Projects\\Output\\Proxy\\fg_result_Proxy.txt\": No "
              "space left on device\n");
}

// The report is written out before the result file, so a failed run leaves none.
TEST_F(ScratchRun, AFullStandardOutputIsAFailureWithNoResultFile) {
    facts("");
    candidates("A\n");
    // Only standard output goes to /dev/full. Standard error is still captured, and the error line
    // below relies on that.
    run_test::RUN run = this->run("/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "eiffel-patterns: cannot write standard output: No space left on device\n");
    EXPECT_FALSE(result_exists());
}

TEST_F(ScratchRun, ACandidatesFifoIsReadOnce) {
    facts("");
    // The candidates file is a FIFO. The shell writer runs in the background until the program
    // opens the FIFO for reading, so std::system returns at once with 0.
    ASSERT_EQ(::mkfifo(at(MAIN::fixed_inputs_file).c_str(), 0600), 0);
    std::string writer = "printf 'A\\n\\nB\\n' > '" + at(MAIN::fixed_inputs_file).string() + "' &";
    ASSERT_EQ(std::system(writer.c_str()), 0);
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    // The blank middle line is skipped, and the run ends once the writer closes its end.
    EXPECT_EQ(result(), "A\nB\n");
}

}  // namespace
