// Test helper: whole runs of the program over one pattern (roles and rule lines), small classes and candidates.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../app/scratch_run.h"
#include "model/type_system.h"

namespace rule_test {

// One candidate line and the console lines its check prints, from the first
// "[Debug] Applying new rule" to its "[Info] FOUND: " line.
struct CANDIDATE_REPORT {
    std::string candidate;
    std::string report;
};

// Whether a candidate's report ends in a passing verdict.
inline bool passes(const CANDIDATE_REPORT& c) {
    const std::string verdict = "[Info] FOUND: True\n";
    return c.report.size() >= verdict.size() &&
           c.report.compare(c.report.size() - verdict.size(), verdict.size(), verdict) == 0;
}

class RuleRun : public run_test::ScratchRun {
protected:
    // Writes the facts file: the roles in order, then the rule lines.
    void pattern(const std::vector<std::string>& roles, const std::vector<std::string>& rule_lines) {
        std::string text = "fgroles#=\n";
        for (const std::string& role : roles) text += "role->" + role + "\n";
        text += "fgrules#=\n";
        cut_lines_.clear();
        for (const std::string& line : rule_lines) {
            text += "rule->" + line + "\n";
            // The reader prints each word of the line, cut at every blank.
            std::size_t p = 0;
            for (;;) {
                std::size_t blank = line.find(' ', p);
                cut_lines_ += "[Info] Cut rule: " + line.substr(p, blank - p) + "\n";
                if (blank == std::string::npos) break;
                p = blank + 1;
            }
        }
        facts(text);
    }

    // What every run prints before the first candidate: the start-up lines
    // and a "Cut rule: " line per word of the rule lines.
    std::string opening() const { return run_test::startup_lines() + cut_lines_; }

    // Every class file of the source tree is registered: a file the parser
    // drops is silent, and a rule would only see a class that is not there.
    void expect_sources_load() {
        SX_TYPE_SYSTEM system;
        int files = 0;
        system.set_file_observer([&files](const std::string& file, bool loaded) {
            ++files;
            EXPECT_TRUE(loaded) << file;
        });
        system.add_cluster(at(MAIN::fixed_source_dir).string(), true);
        EXPECT_FALSE(system.has_error());
        EXPECT_GT(files, 0);
    }

    // Runs the candidates through the pattern; the run must complete. Answers
    // the console after the start-up and "Cut rule: " lines.
    std::string check(const std::string& candidate_lines) {
        candidates(candidate_lines);
        expect_sources_load();
        run_test::RUN run = this->run();
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        std::string head = opening();
        if (run.out.compare(0, head.size(), head) != 0) {
            ADD_FAILURE() << "the run does not open with the start-up and rule lines:\n" << run.out;
            return run.out;
        }
        return run.out.substr(head.size());
    }

    // Checks every candidate in one run: the whole console after the rule
    // lines, and the result file holding exactly the passing lines.
    void expect_reports(const std::vector<CANDIDATE_REPORT>& cases) {
        std::string lines, reports, passing;
        for (const CANDIDATE_REPORT& c : cases) {
            lines += c.candidate + "\n";
            reports += c.report;
            if (passes(c)) passing += c.candidate + "\n";
        }
        EXPECT_EQ(check(lines), reports);
        EXPECT_EQ(result(), passing);
    }

    // Runs a candidate that must end the run: exit 1, no result file, one
    // line on standard error. Answers the run, its console after the start-up
    // and rule lines.
    run_test::RUN fatal(const std::string& candidate_lines) {
        candidates(candidate_lines);
        expect_sources_load();
        run_test::RUN run = this->run();
        EXPECT_EQ(run.status, 1);
        EXPECT_FALSE(result_exists());
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        std::string head = opening();
        if (run.out.compare(0, head.size(), head) != 0)
            ADD_FAILURE() << "the run does not open with the start-up and rule lines:\n" << run.out;
        else
            run.out.erase(0, head.size());
        return run;
    }

private:
    std::string cut_lines_;
};

// The error line names each of these.
inline void expect_names(const std::string& err, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) EXPECT_NE(err.find(part), std::string::npos) << part << " in " << err;
}

}  // namespace rule_test
