// Runs that meet the limits of their environment: an address-space limit, memory running out,
// class files too large to read, a standard output that fails. Each ends cleanly.
#include <regex>
#include <string>

#include "scratch_run.h"

namespace {

using run_test::fs::path;
using run_test::read_file;
using run_test::ScratchRun;
using run_test::startup_lines;

const path proxy_example = path(EP_EXAMPLES) / "Proxy";

// Runs under an address-space limit need the program built without the
// sanitizers, which reserve far more address space than any limit allows.
class LimitedRun : public ScratchRun {
protected:
    void SetUp() override {
        ScratchRun::SetUp();
        if (program.empty()) GTEST_SKIP() << "no build without sanitizers to run under a limit (./test gives one)";
    }
    run_test::RUN run_limited(long limit_kb) { return run_program(program, limit_kb); }

    const std::string program = EP_PLAIN_PROGRAM;
};

TEST_F(LimitedRun, AnAddressSpaceLimitChangesNothingForARunThatFits) {
    use_example(proxy_example);
    run_test::RUN unlimited = run_limited(0);
    std::string result_unlimited = result();
    ASSERT_EQ(unlimited.status, 0) << unlimited.err;
    EXPECT_EQ(unlimited.out, read_file(proxy_example / "expected" / "report"));
    for (long limit_kb : {1'000'000L, 4'000'000L}) {
        use_example(proxy_example);
        run_test::RUN limited = run_limited(limit_kb);
        EXPECT_EQ(limited.status, 0) << limit_kb;
        EXPECT_EQ(limited.err, "") << limit_kb;
        EXPECT_EQ(limited.out, unlimited.out) << limit_kb;
        EXPECT_EQ(result(), result_unlimited) << limit_kb;
    }
}

// Some 16 MB of classes of many small features need far more than the trees'
// share of a 146 MB limit.
TEST_F(LimitedRun, TreesLargerThanTheLimitEndTheRunWithTheOutOfMemoryLine) {
    facts("");
    candidates("A\n");
    std::string features;
    for (int k = 0; k < 8000; ++k)
        features += "\tf" + std::to_string(k) + " (a: INTEGER; b: STRING): INTEGER is\n\t\tdo\n\t\t\tResult := a + b.count * " +
                    std::to_string(k) + "\n\t\tend\n\n";
    for (int c = 0; c < 24; ++c)
        source("c" + std::to_string(c) + ".e", "class C" + std::to_string(c) + "\nfeature\n" + features + "end\n");

    run_test::RUN run = run_limited(150'000);
    EXPECT_EQ(run.status, 1);  // an exit, not a signal
    EXPECT_EQ(run.out, startup_lines());
    // The range's size depends on what the process had when it reserved it.
    std::string source_dir = std::regex_replace(MAIN::fixed_source_dir, std::regex(R"([\\.])"), R"(\$&)");
    EXPECT_TRUE(std::regex_match(
        run.err, std::regex("eiffel-patterns: cannot load class file \"" + source_dir +
                            "/c[0-9]+\\.e\": out of memory: the syntax trees need more than the system gives or "
                            "the [0-9]+ MB reserved for them under the address-space limit of 146 MB\n")))
        << run.err;
    EXPECT_FALSE(result_exists());
}

// A facts or candidates file that never ends (a device) is read until memory
// runs out: the run ends naming the file.
TEST_F(LimitedRun, AnEndlessInputFileEndsTheRunNamingIt) {
    struct {
        const char* name;
        const char* what;
    } cases[] = {{MAIN::fixed_facts_file, "facts file"}, {MAIN::fixed_inputs_file, "candidates file"}};
    for (const auto& c : cases) {
        use_example(proxy_example);
        run_test::fs::remove(at(c.name));
        run_test::fs::create_symlink("/dev/zero", at(c.name));
        run_test::RUN run = run_limited(1'000'000);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.err, std::string("eiffel-patterns: cannot read ") + c.what + " \"" + c.name +
                               "\": out of memory\n");
        EXPECT_FALSE(result_exists()) << c.what;
    }
}

// A class file larger than the trees could ever take is dropped like an
// unreadable one, without reading it: the rest of the run is as without it.
TEST_F(ScratchRun, AClassFileFarLargerThanMemoryIsDropped) {
    use_example(proxy_example);
    path classes = at(MAIN::fixed_source_dir);
    run_test::fs::remove(classes);  // the example's classes, copied, with a huge one among them
    run_test::fs::copy(proxy_example / "src", classes, run_test::fs::copy_options::recursive);
    run_test::write_file(classes / "huge.e", "");
    run_test::fs::resize_file(classes / "huge.e", std::uintmax_t{100} << 30);  // sparse: 100 GB of NULs
    run_test::RUN run = this->run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, read_file(proxy_example / "expected" / "report"));
    EXPECT_EQ(result(), read_file(proxy_example / "expected" / "result"));
}

}  // namespace
