// Test helper: whole runs of the program in a scratch working directory laid out under the fixed names.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/driver.h"

namespace run_test {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void write_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The start-up lines of every run.
inline const std::string& startup_lines() {
    static const std::string text = std::string("[Debug] Argument 1: ") + MAIN::fixed_source_dir + "\n" +
                                    "[Debug] Argument 2: " + MAIN::fixed_destination_file + "\n" +
                                    "[Debug] Argument 3: " + MAIN::fixed_inputs_file + "\n" +
                                    "[Debug] Argument 4: " + MAIN::fixed_facts_file + "\n\n";
    return text;
}

struct RUN {
    int status;       // exit status, or -1 when the program did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error
};

// A fresh working directory, removed afterwards; the program runs in it.
class ScratchRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "run-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    fs::path at(const std::string& name) const { return dir / name; }
    void facts(const std::string& text) { write_file(at(MAIN::fixed_facts_file), text); }
    void candidates(const std::string& text) { write_file(at(MAIN::fixed_inputs_file), text); }
    void source(const std::string& relative, const std::string& text) {
        write_file(at(MAIN::fixed_source_dir) / relative, text);
    }
    bool result_exists() const { return fs::exists(at(MAIN::fixed_destination_file)); }
    std::string result() const { return read_file(at(MAIN::fixed_destination_file)); }

    // Lays out an example (src/, facts, candidates) under the fixed names, in
    // place of what was there; no result file.
    void use_example(const fs::path& example) {
        std::error_code ignored;
        for (const char* name : {MAIN::fixed_source_dir, MAIN::fixed_facts_file, MAIN::fixed_inputs_file,
                                 MAIN::fixed_destination_file})
            fs::remove(at(name), ignored);
        fs::create_directory_symlink(example / "src", at(MAIN::fixed_source_dir));
        facts(read_file(example / "facts"));
        candidates(read_file(example / "candidates"));
    }

    // Runs the program here; standard output goes to stdout_target when given.
    RUN run(const std::string& stdout_target = "") { return run_program(EP_PROGRAM, 0, stdout_target); }

    // Runs `program` here, under an address-space limit (RLIMIT_AS, through
    // the shell's ulimit -v) of `limit_kb` kilobytes unless 0.
    RUN run_program(const std::string& program, long limit_kb, const std::string& stdout_target = "") {
        fs::path out = dir / ".stdout", err = dir / ".stderr";
        std::string command = "cd '" + dir.string() + "' && ";
        if (limit_kb > 0) command += "ulimit -v " + std::to_string(limit_kb) + " && ";
        command += "exec '" + program + "' > '" + (stdout_target.empty() ? out.string() : stdout_target) +
                   "' 2> '" + err.string() + "'";
        int status = std::system(command.c_str());
        RUN result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out), read_file(err)};
        fs::remove(out);
        fs::remove(err);
        return result;
    }

    fs::path dir;
};

}  // namespace run_test
