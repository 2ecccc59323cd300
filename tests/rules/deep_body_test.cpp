// Whole run of the rules that search routine bodies, on a body holding a 100,000-deep expression.
#include <chrono>
#include <string>

#include "rule_run.h"

namespace {

using rule_test::RuleRun;

// Each rule must reach what lies below or after the expression: the tree
// searches go through all of it, and the printed-tree searches meet lines
// indented by their depth (some ten gigabytes of text if printed whole).
TEST_F(RuleRun, TreeSearchesGoThroughAHundredThousandDeepExpressionQuickly) {
    const std::size_t depth = 100000;
    source("deep.e", "class DEEP\nfeature\n\tserver: SERVER\n\tlast: DEEP\n\tdepth: INTEGER is\n\t\tdo\n" +
                         ("\t\t\tResult := " + std::string(depth, '(') + "server.start + depth" +
                          std::string(depth, ')')) +
                         "\n\t\t\tcreate last\n\t\tend\nend\n");
    source("server.e", "class SERVER feature start is do end end\n");
    pattern({"Deep", "Server", "Limit"},
            {"SameFeatureToChild Deep", "CallsFromClassInClassWithThreshold Deep Server 1", "CreateInFeature Deep",
             "OnceInFeature Deep"});
    candidates("DEEP SERVER X\n");
    expect_sources_load();

    auto start = std::chrono::steady_clock::now();
    run_test::RUN run = this->run();
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_LT(seconds.count(), 5.0);
    EXPECT_EQ(run.out, opening() + R"([Debug] Applying new rule
[Debug] classA: DEEP
[Debug] ClassA Name: DEEP
[Debug] Feature's name: depth : INTEGER
[Debug] Found it!!
[Debug] Has same feature called to child? yes
[Debug] Applying new rule
[Debug] classA: DEEP
[Debug] classB: SERVER
[Debug] Threshold: 1
[Debug] ClassA Name: DEEP
[Debug] Feature's name: start
[Debug] Found it!!
[Debug] Calling feature in class B? yes
[Debug] Applying new rule
[Debug] classA: DEEP
[Debug] ClassA Name: DEEP
[Debug] Feature's name: depth : INTEGER
[Debug] Has a create feature? yes
[Debug] Applying new rule
[Debug] classA: DEEP
[Debug] ClassA Name: DEEP
[Debug] Feature's name: depth : INTEGER
[Debug] Has a once block? No
[Info] FOUND: False
)");
}

}  // namespace
