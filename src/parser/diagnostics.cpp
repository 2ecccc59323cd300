// Diagnostics about class files, and the two process-wide lists that hold them.
#include "parser/diagnostics.h"

#include <utility>

#include "support/contract.h"

namespace {

// Runs on the receiver of each list operation; the lists are shared, so only the receiver's own
// line is checked, never the entries being added.
void check_diagnostic(const SX_COMPILE_ERROR& d, const char* routine) {
    check_invariant(d.line() > 0, routine, "start_on_line_one");
}

// Joins the out() form of each entry, each followed by a newline: entries ("a.e",3,1,"x") and
// ("b.e",4,2,"y") give "a.e:3:1: x\nb.e:4:2: y\n". An empty list gives an empty string.
std::string block(const std::vector<SX_COMPILE_ERROR>& list) {
    std::string text;
    for (const SX_COMPILE_ERROR& entry : list) {
        text += entry.out();
        text += '\n';
    }
    return text;
}

}  // namespace

SX_COMPILE_ERROR::SX_COMPILE_ERROR(std::string message, std::string file, int line, int col)
    : message_(std::move(message)), file_(std::move(file)), line_(line), col_(col) {
    require(line > 0, "SX_COMPILE_ERROR.make");
    check_diagnostic(*this, "SX_COMPILE_ERROR.make");
}

std::vector<SX_COMPILE_ERROR>& SX_COMPILE_ERROR::errors() {
    // A function-local static, made on the first call and from then on the one list for every
    // object, whichever object serves as the handle.
    static std::vector<SX_COMPILE_ERROR> list;
    return list;
}

std::vector<SX_COMPILE_ERROR>& SX_COMPILE_ERROR::warnings() {
    static std::vector<SX_COMPILE_ERROR> list;
    return list;
}

void SX_COMPILE_ERROR::add_error(std::string message, std::string file, int line, int col) const {
    check_diagnostic(*this, "SX_COMPILE_ERROR.add_error");
    require(line > 0, "SX_COMPILE_ERROR.add_error");
    // The new entry is built in place from the arguments, and entries keep the order they were
    // added in.
    errors().emplace_back(std::move(message), std::move(file), line, col);
}

void SX_COMPILE_ERROR::add_warning(std::string message, std::string file, int line, int col) const {
    check_diagnostic(*this, "SX_COMPILE_ERROR.add_warning");
    require(line > 0, "SX_COMPILE_ERROR.add_warning");
    warnings().emplace_back(std::move(message), std::move(file), line, col);
}

void SX_COMPILE_ERROR::remove_all() const {
    check_diagnostic(*this, "SX_COMPILE_ERROR.remove_all");
    errors().clear();
    warnings().clear();
    ensure(errors().empty() && warnings().empty(), "SX_COMPILE_ERROR.remove_all");
}

int SX_COMPILE_ERROR::num_errors() const {
    check_diagnostic(*this, "SX_COMPILE_ERROR.num_errors");
    return static_cast<int>(errors().size());
}

int SX_COMPILE_ERROR::num_warnings() const {
    check_diagnostic(*this, "SX_COMPILE_ERROR.num_warnings");
    return static_cast<int>(warnings().size());
}

std::string SX_COMPILE_ERROR::out() const {
    check_diagnostic(*this, "SX_COMPILE_ERROR.out");
    std::string text = file_;
    text += ':';
    text += std::to_string(line_);
    text += ':';
    text += std::to_string(col_);
    text += ": ";
    text += message_;
    return text;
}

std::string SX_COMPILE_ERROR::print_errors() const {
    require(num_errors() > 0, "SX_COMPILE_ERROR.print_errors");
    return block(errors());
}

std::string SX_COMPILE_ERROR::print_warnings() const {
    require(num_warnings() > 0, "SX_COMPILE_ERROR.print_warnings");
    return block(warnings());
}

// Warnings come before errors and each block gets one more newline; an empty list is skipped,
// which also keeps out of the preconditions of print_warnings and print_errors, so two empty lists
// give an empty string.
std::string SX_COMPILE_ERROR::print_all() const {
    std::string text;
    if (num_warnings() > 0) {
        text += print_warnings();
        text += '\n';
    }
    if (num_errors() > 0) {
        text += print_errors();
        text += '\n';
    }
    return text;
}
