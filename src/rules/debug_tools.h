// Console messages: one prefixed line each on standard output.
#pragma once

#include <string_view>

// Every console line of a run goes through these, to the process's one
// buffered standard output (SX_STANDARD_OUTPUT).
class DEBUG_TOOLS {
public:
    static void showdebug(std::string_view s);  // "[Debug] " + s
    static void showinfo(std::string_view s);   // "[Info] " + s
    static void showerror(std::string_view s);  // "[Error] " + s; no step of a run uses it
    // The plain print: s as it is, no prefix, no line end added.
    static void print(std::string_view s);
};
