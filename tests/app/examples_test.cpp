// The bundled examples: each loads whole, and a run prints its expected report and result file.
#include <set>
#include <string>

#include "model/type_system.h"
#include "scratch_run.h"

namespace {

using run_test::fs::directory_iterator;
using run_test::read_file;

// Collects each directory directly under EP_EXAMPLES, in path order through the set. When
// EP_EXAMPLES is not a directory the set is empty, and both tests then loop over nothing.
std::set<run_test::fs::path> examples() {
    std::set<run_test::fs::path> found;
    if (!run_test::fs::is_directory(EP_EXAMPLES)) return found;
    for (const auto& entry : directory_iterator(EP_EXAMPLES))
        if (entry.is_directory()) found.insert(entry.path());
    return found;
}

TEST(Examples, EveryClassFileLoads) {
    for (const run_test::fs::path& example : examples()) {
        SX_TYPE_SYSTEM system;
        int files = 0;
        // Every file the loader reports must have loaded, and a failure names the file.
        system.set_file_observer([&](const std::string& file, bool loaded) {
            ++files;
            EXPECT_TRUE(loaded) << file;
        });
        system.add_cluster((example / "src").string(), true);
        // Keeps an example whose src directory yields no class files from passing unnoticed.
        EXPECT_GT(files, 0) << example;
        EXPECT_FALSE(system.has_error()) << example;
    }
}

class ExampleRun : public run_test::ScratchRun {};

TEST_F(ExampleRun, ReportsAndResultFilesAsExpected) {
    for (const run_test::fs::path& example : examples()) {
        // use_example removes any earlier result file, so result() below reads only this run's
        // output.
        use_example(example);
        run_test::RUN run = this->run();
        EXPECT_EQ(run.status, 0) << example;
        EXPECT_EQ(run.err, "") << example;
        EXPECT_EQ(run.out, read_file(example / "expected" / "report")) << example;
        EXPECT_EQ(result(), read_file(example / "expected" / "result")) << example;
    }
}

}  // namespace
