// Test helper: captures what the program prints on standard output.
#pragma once

#include <string>

#include "support/standard_output.h"

// While alive, standard output goes to text.
class CAPTURED_OUTPUT {
public:
    CAPTURED_OUTPUT() { SX_STANDARD_OUTPUT::instance().capture(&text_); }
    ~CAPTURED_OUTPUT() { SX_STANDARD_OUTPUT::instance().capture(nullptr); }
    CAPTURED_OUTPUT(const CAPTURED_OUTPUT&) = delete;
    CAPTURED_OUTPUT& operator=(const CAPTURED_OUTPUT&) = delete;

    // What was printed so far; taking it empties the capture.
    std::string take() {
        SX_STANDARD_OUTPUT::instance().flush();
        std::string result;
        result.swap(text_);
        return result;
    }

private:
    std::string text_;
};
