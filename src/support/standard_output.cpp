/*
 * Keeps a single process-wide buffer of standard-output text. It writes the buffer with write(2)
 * once it holds 64 KiB, on flush, and before the capture sink changes. While a sink is set, the
 * buffer is appended to it instead of being written.
 */
#include "support/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

SX_STANDARD_OUTPUT& SX_STANDARD_OUTPUT::instance() {
    static SX_STANDARD_OUTPUT output;
    return output;
}

void SX_STANDARD_OUTPUT::put(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= block) write_out();
}

void SX_STANDARD_OUTPUT::put_line(std::string_view text) {
    buffer_ += text;
    buffer_ += '\n';
    if (buffer_.size() >= block) write_out();
}

void SX_STANDARD_OUTPUT::flush() {
    write_out();
}

void SX_STANDARD_OUTPUT::capture(std::string* sink) {
    // Writing out first sends the text buffered before the switch to the old destination.
    write_out();
    sink_ = sink;
}

void SX_STANDARD_OUTPUT::write_out() {
    if (buffer_.empty()) return;
    if (sink_ != nullptr) {
        *sink_ += buffer_;
        buffer_.clear();
        return;
    }
    std::string_view rest = buffer_;
    while (!rest.empty()) {
        ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
        // A write that a signal interrupts before anything was written is retried.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A zero-byte write sets no errno, so EIO is reported as the cause.
            int error = written < 0 ? errno : EIO;
            buffer_.clear();
            throw std::runtime_error(std::string("cannot write standard output: ") + std::strerror(error));
        }
        // After a partial write the loop goes on with the bytes not yet written.
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    buffer_.clear();
}
