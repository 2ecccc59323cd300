// Runs the program's body and turns an escaping exception into exit status 1.
#pragma once

#include <functional>
#include <memory>

// Runs body; returns 0 when it completes. When an exception escapes, flushes
// standard output, writes a one-line report on standard error and returns 1.
int run_guarded(const std::function<void()>& body);

// Leaves an object to the operating system: it is never destroyed, so that
// the end of a run spends no time tearing down what the run built (the
// registry holds every syntax tree and description). It stays reachable,
// so leak checkers do not report it.
void keep_until_exit(std::shared_ptr<void> object);
template <class T>
void keep_until_exit(std::unique_ptr<T> object) {
    keep_until_exit(std::shared_ptr<void>(std::move(object)));
}
