// Fuzz target: whole runs of the program on a fixed class tree with fuzzed facts and candidates files.
//
// An input is the facts file, a NUL byte and the candidates file (no NUL:
// all facts, no candidates). The run happens in a scratch working directory
// laid out under the four fixed names, the source directory a link to a
// copy of the bundled examples' classes and the test fixtures; standard
// output goes to a string. A run that completes must have printed one
// verdict per candidate line that is not blank, and written exactly the
// lines that passed into the result file.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"
#include "app/text_file.h"
#include "fuzz_support.h"
#include "support/standard_output.h"

namespace fs = std::filesystem;

namespace {

std::string console;   // the run's standard output
fs::path scratch;      // the working directory of the runs
int home = -1;         // the fuzzer's own working directory

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "run finding: %s\n", what);
    __builtin_trap();
}

void write(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) finding("cannot write an input file");
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The class tree: each example's classes in a directory of their own, and the fixtures.
void make_tree(const fs::path& root) {
    fs::create_directories(root);
    for (const auto& example : fs::directory_iterator(EP_EXAMPLES)) {
        if (!fs::is_directory(example.path() / "src")) continue;
        fs::copy(example.path() / "src", root / example.path().filename(), fs::copy_options::recursive);
    }
    fs::copy(EP_FIXTURES, root / "fixtures", fs::copy_options::recursive);
}

// The candidate lines that get a verdict, as the driver cuts them.
std::vector<std::string> checked_lines(std::string_view candidates) {
    std::vector<std::string> checked;
    for (std::string& line : text_lines(candidates))
        if (line.find_first_not_of(' ') != std::string::npos) checked.push_back(std::move(line));
    return checked;
}

void check_outcome(std::string_view candidates) {
    std::vector<std::string> lines = checked_lines(candidates);
    std::string expected;
    std::size_t verdicts = 0;
    std::istringstream printed(console);
    for (std::string line; std::getline(printed, line);) {
        bool found = line == "[Info] FOUND: True";
        if (!found && line != "[Info] FOUND: False") continue;
        if (verdicts == lines.size()) finding("more verdicts than candidate lines");
        if (found) expected += lines[verdicts] + "\n";
        ++verdicts;
    }
    if (verdicts != lines.size()) finding("a candidate line without a verdict");
    if (!fs::exists(MAIN::fixed_destination_file)) finding("no result file");
    if (read(MAIN::fixed_destination_file) != expected) finding("the result file is not the lines that passed");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string pattern = (fs::temp_directory_path() / "fuzz-run-XXXXXX").string();
    if (home < 0 || ::mkdtemp(pattern.data()) == nullptr) finding("no scratch directory");
    scratch = pattern;
    make_tree(scratch / "classes");
    fs::create_directory_symlink(scratch / "classes", scratch / MAIN::fixed_source_dir);
    SX_STANDARD_OUTPUT::instance().capture(&console);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t nul = input.find('\0');
    std::string_view facts = input.substr(0, nul);
    std::string_view candidates = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);

    if (::chdir(scratch.c_str()) != 0) finding("cannot enter the scratch directory");
    write(MAIN::fixed_facts_file, facts);
    write(MAIN::fixed_inputs_file, candidates);
    std::error_code ignored;
    fs::remove(MAIN::fixed_destination_file, ignored);
    console.clear();
    fuzz::forget_diagnostics();
    bool completed = false;
    try {
        MAIN root;
        root.make();
        SX_STANDARD_OUTPUT::instance().flush();
        completed = true;
    } catch (const SX_CONTRACT_VIOLATION& violation) {
        fuzz::note_contract(violation);
        SX_STANDARD_OUTPUT::instance().flush();
    }
    if (completed) check_outcome(candidates);
    if (::fchdir(home) != 0) finding("cannot go back to the working directory");
    return 0;
}
