// eiffel-run-bench: whole runs over a source tree, one per rule, each with a facts file holding that rule alone.
//
//   eiffel-run-bench [--candidates N] [--seed S] [--rule NAME]... DIR
//
// For every rule of the table (or those named), a scratch working directory
// is laid out under the four fixed names: the source directory a link to
// DIR, a facts file declaring five roles (A, B, C, D and T, which no rule
// names, so that threshold rules read their threshold) and the rule, and N
// candidate lines of five class names of the tree picked at random. The run
// takes the steps of MAIN::execute, timed one by one, with standard output
// kept in memory; its "Applying new rule" lines count the calls of enforce.
// One line per rule: the calls, the candidates that passed, the seconds of
// loading, of checking (facts, candidates, result file) and of the whole
// run (releasing the registry included), and the microseconds of checking
// per candidate.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"
#include "app/sample_rules.h"
#include "support/standard_output.h"

namespace fs = std::filesystem;

namespace {

using clock_type = std::chrono::steady_clock;

double since(clock_type::time_point start) {
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

int usage() {
    std::fprintf(stderr, "usage: eiffel-run-bench [--candidates N] [--seed S] [--rule NAME]... DIR\n");
    return 2;
}

void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::size_t count_lines(std::string_view text, std::string_view line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string_view::npos; at = text.find(line, at + line.size()))
        if (at == 0 || text[at - 1] == '\n') ++count;
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    int candidates = 1000;
    unsigned seed = 1;
    std::vector<std::string> chosen;
    std::string directory;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if ((arg == "--candidates" || arg == "--seed" || arg == "--rule") && i + 1 < argc) {
            const char* value = argv[++i];
            if (arg == "--candidates")
                candidates = std::atoi(value);
            else if (arg == "--seed")
                seed = static_cast<unsigned>(std::atol(value));
            else
                chosen.emplace_back(value);
        } else if (directory.empty() && !arg.starts_with("--")) {
            directory = arg;
        } else {
            return usage();
        }
    }
    if (directory.empty() || candidates < 0) return usage();
    fs::path tree = fs::absolute(directory);

    // The class names of the tree, as a run registers them, for the candidates.
    std::vector<std::string> names;
    {
        SX_TYPE_SYSTEM system;
        system.add_cluster(tree.string(), true);
        for (const auto& [name, info] : system.classes()) names.push_back(name);
    }
    if (names.empty()) {
        std::fprintf(stderr, "eiffel-run-bench: no class in %s\n", tree.c_str());
        return 1;
    }
    std::sort(names.begin(), names.end());
    std::mt19937 random(seed);
    std::string candidate_text;
    for (int i = 0; i < candidates; ++i) {
        for (int k = 0; k < 5; ++k) {
            candidate_text += k ? " " : "";
            candidate_text += names[random() % names.size()];
        }
        candidate_text += '\n';
    }

    std::string pattern = (fs::temp_directory_path() / "run-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("eiffel-run-bench: scratch directory");
        return 1;
    }
    fs::path scratch = pattern;
    fs::create_directory_symlink(tree, scratch / MAIN::fixed_source_dir);
    write(scratch / MAIN::fixed_inputs_file, candidate_text);
    int home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (home < 0 || ::chdir(scratch.c_str()) != 0) {
        std::perror("eiffel-run-bench: working directory");
        return 1;
    }

    std::printf("classes: %zu  candidates: %d\n", names.size(), candidates);
    std::printf("%-42s %8s %7s %8s %8s %8s %12s\n", "rule", "enforce", "passed", "load_s", "check_s", "total_s",
                "us_per_cand");
    std::string console;
    SX_STANDARD_OUTPUT& output = SX_STANDARD_OUTPUT::instance();
    std::string roles = "fgroles#=\n";
    for (std::string_view role : sample_roles) (roles += "r->") += std::string(role) + "\n";
    for (std::string_view line : sample_rule_lines) {
        std::string name(line.substr(0, line.find(' ')));
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), name) == chosen.end()) continue;
        write(MAIN::fixed_facts_file, roles + "fgrules#=\nrule->" + std::string(line) + "\n");
        console.clear();
        output.capture(&console);
        double load = 0, check = 0, total = 0;
        {
            auto start = clock_type::now();
            {
                // MAIN::make without its start-up lines: the fixed names, then
                // the two steps of MAIN::execute, timed apart.
                MAIN root;
                root.fix_paths();
                root.load_sources();
                load = since(start);
                auto checking = clock_type::now();
                root.check_candidates();
                check = since(checking);
            }
            total = since(start);
        }
        output.flush();
        output.capture(nullptr);
        std::size_t enforce = count_lines(console, "[Debug] Applying new rule\n");
        std::size_t passed = count_lines(console, "[Info] FOUND: True\n");
        std::printf("%-42s %8zu %7zu %8.3f %8.3f %8.3f %12.1f\n", name.c_str(), enforce, passed, load, check, total,
                    candidates ? check * 1e6 / candidates : 0.0);
        std::fflush(stdout);
    }

    if (::fchdir(home) != 0) std::perror("eiffel-run-bench: working directory");
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return 0;
}
