// Runs the program's body and turns an escaping exception into exit status 1.
#pragma once

#include <functional>

// Runs body; returns 0 when it completes. When an exception escapes, flushes
// standard output, writes a one-line report on standard error and returns 1.
int run_guarded(const std::function<void()>& body);
