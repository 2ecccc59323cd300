/*
 * Each message helper builds its whole line, made of prefix, text and newline, and hands it to the
 * shared output in one put call; print passes its text on unchanged.
 */
#include "rules/debug_tools.h"

#include <string>

#include "support/standard_output.h"

namespace {

void show(std::string_view prefix, std::string_view s) {
    std::string line;
    line.reserve(prefix.size() + s.size() + 1);
    line += prefix;
    line += s;
    line += '\n';
    SX_STANDARD_OUTPUT::instance().put(line);
}

}  // namespace

void DEBUG_TOOLS::showdebug(std::string_view s) {
    show("[Debug] ", s);
}

void DEBUG_TOOLS::showinfo(std::string_view s) {
    show("[Info] ", s);
}

void DEBUG_TOOLS::showerror(std::string_view s) {
    show("[Error] ", s);
}

void DEBUG_TOOLS::print(std::string_view s) {
    SX_STANDARD_OUTPUT::instance().put(s);
}
