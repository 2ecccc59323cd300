// Allocation failures reported with what the run was doing when memory ran out.
#pragma once

#include <new>
#include <string>
#include <string_view>

// An allocation failed while the run was doing something it can name
// (loading a class file, reading the facts file, checking a candidate). The
// report reads "<doing>: <reason>", the reason being the memory pool's own
// report or "out of memory". Being a std::bad_alloc, it passes every handler
// that lets allocation failures through.
class SX_OUT_OF_MEMORY : public std::bad_alloc {
public:
    SX_OUT_OF_MEMORY(std::string_view doing, std::string_view reason);
    const char* what() const noexcept override { return report_.c_str(); }

private:
    std::string report_;
};

// Only inside a handler of std::bad_alloc: throws the failure on, saying what
// was being done, unless it says so already (an inner step named it).
[[noreturn]] void rethrow_out_of_memory(std::string_view doing);

// What an allocation failure says: the report of one that has its own (the
// pool's, or one saying what was being done), else "out of memory".
const char* out_of_memory_report(const std::bad_alloc& failure) noexcept;
