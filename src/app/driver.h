// The root of a run: fixes the four paths, loads the sources, reads the facts, checks the candidates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/database.h"
#include "rules/debug_tools.h"

class RULE;

// The driver is itself the fact base that every rule receives. Its four
// paths are fixed; each is handed to the file system as it is, so on this
// system each names one entry of the working directory.
class MAIN : public DATABASE, public DEBUG_TOOLS {
public:
    // One candidate line with its verdict.
    struct CANDIDATE {
        std::string line;  // the line exactly as read
        bool found;        // it satisfied every rule
    };

    // The four paths make fixes. (./run lays an example out under these
    // names: keep the two in step.)
    static constexpr const char* fixed_facts_file = R"(C:\Projects\Input\Proxy\Proxy.fg)";
    static constexpr const char* fixed_source_dir = R"(C:\Projects\patterns\struct\proxy)";
    static constexpr const char* fixed_destination_file = R"(C:\Projects\Output\Proxy\fg_result_Proxy.txt)";
    static constexpr const char* fixed_inputs_file = R"(C:\Projects\Output\Proxy\dy_result_Proxy.txt)";

    MAIN() = default;

    // The root creation procedure: fixes and prints the paths, then execute.
    void make();
    // Sets the four paths to the fixed ones, printing nothing.
    void fix_paths();
    // Registry, source tree, facts file, candidates file, result file:
    // load_sources, then check_candidates.
    void execute();
    // A new registry holding the source tree.
    void load_sources();
    // The facts file read, the candidates checked, the result file written.
    void check_candidates();

    // Replaces roles and rules with what the facts file declares.
    void read_rules(const std::string& file_name);
    // The words of a rule declaration: the pieces between single blanks,
    // empty ones kept, appended to `words`.
    static void cut_rule(std::string_view declaration, WORD_LIST& words);
    // Appends a rule of the class that word 1 names; nothing for an unknown name.
    void add_rule(const WORD_LIST& words);
    // One verdict per candidate line of the file, printed as it is found.
    std::vector<CANDIDATE> process_rules(const std::string& file_name);
    // The verdict on one line of the candidates file, appended to results
    // unless the line is blank; `words` is storage for its words, reused.
    void check_candidate(std::string& line, WORD_LIST& words, std::vector<CANDIDATE>& results);
    // Applies the rules in order until one fails.
    bool apply_rules(const WORD_LIST& words);
    // Writes the lines that passed, each followed by a line feed.
    void output_result(const std::vector<CANDIDATE>& results, const std::string& file_name);

    // Operations that no step of a run uses.
    static const std::string& base_path();  // "./", one object
    static bool is_windows();
    void write_to_file(const std::string& name, const std::string& text);
    void append_to_file(const std::string& name, const std::string& text);
    std::string direct() const;
    std::string project_ace() const;
    std::string description_dir() const;
    std::string filter_links() const;
    std::string filename() const;

    std::string facts_file;        // facts file: roles and rules
    std::string source_dir;        // root of the source tree to load
    std::string destination_file;  // result file: the candidates that passed
    std::string inputs_file;       // candidates file

private:
    // read_rules on the lines of the facts file.
    void read_rules_from(const std::vector<std::string>& lines);
    // Where a fault met while checking candidates lies, for reports: the
    // candidate's line, and the rule line's words.
    std::string candidate_context() const;
    std::string rule_context(const RULE& rule) const;
    // The file written by write_to_file and append_to_file for a name.
    static std::string file_for(const std::string& name);

    int candidate_line_ = 0;  // line of the candidates file being checked, for reports
};
