// Whole runs of the call-count rule on a bridge: B's routines named in A's routine bodies, by count and by percentage.
#include "rule_run.h"

namespace {

using rule_test::RuleRun;

// Fixture with SERVER, which has three features, two of them routines, and with clients that call
// them.
class CallCount : public RuleRun {
protected:
    void SetUp() override {
        RuleRun::SetUp();
        source("server.e", R"(class SERVER
feature
	state: INTEGER
	start is do state := 1 end
	stop is do state := 0 end
end
)");
        // CLIENT's one routine names start only.
        source("client.e", R"(class CLIENT
feature
	server: SERVER
	run is do server.start end
end
)");
        // stop is used by both routines, twice by halt.
        source("busy_client.e", R"(class BUSY_CLIENT
feature
	server: SERVER
	run is do server.start; server.stop end
	halt is do server.stop; server.STOP end
end
)");
        source("bare.e", "class BARE end\n");
    }

    // The rule with a threshold word, read for the third role.
    void threshold(const std::string& word) {
        // The threshold word is the rule line's fourth word, bound to the third role Limit.
        pattern({"Client", "Server", "Limit"}, {"CallsFromClassInClassWithThreshold Client Server " + word});
    }
};

// Builds the lines that every run with B as SERVER prints before walking A: the rule header, both
// classes, and the threshold word as given.
std::string head(const std::string& a, const std::string& threshold) {
    return "[Debug] Applying new rule\n[Debug] classA: " + a + "\n[Debug] classB: SERVER\n[Debug] Threshold: " +
           threshold + "\n";
}

// With a percent threshold, every feature of B is searched for in A's routine bodies, and each hit
// prints Found it; the ratio is hits over B's feature count times 100, so CLIENT gets 1 of 3, or
// 33.333333333333336, which is under 50%.
TEST_F(CallCount, InPercentModeEveryFeatureOfBCountsAndTheRatioDecides) {
    threshold("50%");
    expect_reports({
        // 1 hit of 3 features.
        {"CLIENT SERVER X", head("CLIENT", "50%") + R"([Debug] ClassA Name: CLIENT
[Debug] Feature's name: start
[Debug] Found it!!
[Debug] Calling feature in class B? yes
[Debug] Feature's name: stop
[Debug] Number of identical features found: 1
[Debug] Total number of features: 3
[Debug] Ratio: 33.333333333333336
[Debug] Should be at least: 50%
[Info] FOUND: False
)"},
        // One hit per routine of A that names the routine of B.
        {"BUSY_CLIENT SERVER X", head("BUSY_CLIENT", "50%") + R"([Debug] ClassA Name: BUSY_CLIENT
[Debug] Feature's name: start
[Debug] Found it!!
[Debug] Calling feature in class B? yes
[Debug] Feature's name: stop
[Debug] Found it!!
[Debug] Calling feature in class B? yes
[Debug] Found it!!
[Debug] Calling feature in class B? yes
[Debug] Number of identical features found: 3
[Debug] Total number of features: 3
[Debug] Ratio: 100
[Debug] Should be at least: 50%
[Info] FOUND: True
)"},
        {"BARE SERVER X", head("BARE", "50%") + "[Debug] ClassA Name: BARE\n[Info] FOUND: False\n"},
        {"CLIENT BARE X", R"([Debug] Applying new rule
[Debug] classA: CLIENT
[Debug] classB: BARE
[Debug] Threshold: 50%
[Debug] ClassA Name: CLIENT
[Info] FOUND: False
)"},
        {"GHOST SERVER X", head("GHOST", "50%") + "[Info] FOUND: False\n"},
    });
}

// 33.333333333333336 is at least 30, so the same walk now holds.
TEST_F(CallCount, APercentageBelowTheRatioHolds) {
    threshold("30%");
    EXPECT_EQ(check("CLIENT SERVER X\n"), head("CLIENT", "30%") + R"([Debug] ClassA Name: CLIENT
[Debug] Feature's name: start
[Debug] Found it!!
[Debug] Calling feature in class B? yes
[Debug] Feature's name: stop
[Debug] Number of identical features found: 1
[Debug] Total number of features: 3
[Debug] Ratio: 33.333333333333336
[Debug] Should be at least: 30%
[Info] FOUND: True
)");
}

// A bare number counts hits and stops as soon as they reach it, with no summary lines: BUSY_CLIENT
// reaches 2 within run, so halt is never searched, while CLIENT ends with 1 and fails.
TEST_F(CallCount, InCountModeTheWalksStopAtTheThreshold) {
    threshold("2");
    expect_reports({
        {"BUSY_CLIENT SERVER X", head("BUSY_CLIENT", "2") + R"([Debug] ClassA Name: BUSY_CLIENT
[Debug] Feature's name: start
[Debug] Found it!!
[Debug] Calling feature in class B? yes
[Debug] Feature's name: stop
[Debug] Found it!!
[Debug] Calling feature in class B? yes
[Info] FOUND: True
)"},
        {"CLIENT SERVER X", head("CLIENT", "2") + R"([Debug] ClassA Name: CLIENT
[Debug] Feature's name: start
[Debug] Found it!!
[Debug] Calling feature in class B? yes
[Debug] Feature's name: stop
[Info] FOUND: False
)"},
    });
}

// A threshold of zero or below answers False right after the Threshold line, before A is looked
// up.
TEST_F(CallCount, AThresholdOfZeroOrLessOrNeverReadFails) {
    for (const char* word : {"0", "-3", "+0"}) {
        threshold(word);
        EXPECT_EQ(check("CLIENT SERVER X\n"), head("CLIENT", word) + "[Info] FOUND: False\n") << word;
    }
    // With only A's and B's roles the rule line's threshold word is never read.
    pattern({"Client", "Server"}, {"CallsFromClassInClassWithThreshold Client Server"});
    // No Threshold line is printed, and the rule answers False.
    EXPECT_EQ(check("CLIENT SERVER\n"), R"([Debug] Applying new rule
[Debug] classA: CLIENT
[Debug] classB: SERVER
[Info] FOUND: False
)");
}

// Words that do not read as a whole number, including ones beyond the 32-bit signed range, end the
// run right after the Threshold line, and the error names the input line and the rule line.
TEST_F(CallCount, AThresholdThatIsNoWholeNumberEndsTheRunAfterItsLine) {
    // "5%0" loses its last character and reads 5%; a lone % keeps it.
    for (const char* word : {"abc", "5%0", "%", "", "2147483648", "99999999999%"}) {
        threshold(word);
        run_test::RUN run = fatal("CLIENT SERVER X\n");
        EXPECT_EQ(run.out, head("CLIENT", word)) << word;
        // The expected rule line is built exactly as threshold builds it.
        std::string rule_line = "CallsFromClassInClassWithThreshold Client Server " + std::string(word);
        rule_test::expect_names(run.err, {"line 1", "\"" + rule_line + "\""});
    }
}

}  // namespace
