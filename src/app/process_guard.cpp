#include "app/process_guard.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <vector>

#include "support/out_of_memory.h"
#include "support/standard_output.h"

namespace {

// Writes out what was printed before the run ended; a failure to do so is
// not reported over the cause that ended the run.
void flush_quietly() {
    try {
        SX_STANDARD_OUTPUT::instance().flush();
    } catch (const std::exception&) {
    }
    std::cout.flush();
    std::fflush(stdout);
}

}  // namespace

void keep_until_exit(std::shared_ptr<void> object) {
    // Never destroyed, and neither is what it holds.
    static auto* kept = new std::vector<std::shared_ptr<void>>();
    kept->push_back(std::move(object));
}

int run_guarded(const std::function<void()>& body) {
    try {
        body();
        SX_STANDARD_OUTPUT::instance().flush();
        std::cout.flush();
        if (std::fflush(stdout) != 0 || !std::cout) throw std::runtime_error("cannot write standard output");
        return 0;
    } catch (const std::bad_alloc& failure) {
        // Never a bare "std::bad_alloc": the failure's own report, or "out of memory".
        flush_quietly();
        std::cerr << "eiffel-patterns: " << out_of_memory_report(failure) << '\n';
    } catch (const std::exception& e) {
        flush_quietly();
        std::cerr << "eiffel-patterns: " << e.what() << '\n';
    } catch (...) {
        flush_quietly();
        std::cerr << "eiffel-patterns: unknown exception\n";
    }
    return 1;
}
