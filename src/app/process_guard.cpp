#include "app/process_guard.h"

#include <cstdio>
#include <exception>
#include <iostream>

int run_guarded(const std::function<void()>& body) {
    try {
        body();
        std::cout.flush();
        return 0;
    } catch (const std::exception& e) {
        std::cout.flush();
        std::fflush(stdout);
        std::cerr << "eiffel-patterns: " << e.what() << '\n';
    } catch (...) {
        std::cout.flush();
        std::fflush(stdout);
        std::cerr << "eiffel-patterns: unknown exception\n";
    }
    return 1;
}
