// Diagnostics about class files: one SX_COMPILE_ERROR each, in two process-wide lists.
#pragma once

#include <string>
#include <vector>

// One diagnostic (message, file, line, column). Every object is also a handle
// onto the two lists that the whole process shares: the list operations act on
// the same lists whichever object they are called on.
class SX_COMPILE_ERROR {
public:
    // requires message not void (always true here) and line > 0
    SX_COMPILE_ERROR(std::string message, std::string file, int line, int col);

    const std::string& message() const { return message_; }
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    int col() const { return col_; }

    static std::vector<SX_COMPILE_ERROR>& errors();
    static std::vector<SX_COMPILE_ERROR>& warnings();

    void add_error(std::string message, std::string file, int line, int col) const;
    void add_warning(std::string message, std::string file, int line, int col) const;
    void remove_all() const;
    int num_errors() const;
    int num_warnings() const;

    // "file:line:col: message"
    std::string out() const;
    std::string print_errors() const;    // requires num_errors > 0
    std::string print_warnings() const;  // requires num_warnings > 0
    std::string print_all() const;

private:
    std::string message_;  // text of the diagnostic
    std::string file_;     // class file, or "<NONE>"
    int line_;             // >= 1
    int col_;              // as the scanner counts
};
