// Standard output of the process, buffered: the report that users and tools compare byte for byte.
#pragma once

#include <string>
#include <string_view>

// The one writer of standard output. Text is kept in a buffer and written
// out in large blocks, and at the end by flush; a write that fails (a full
// disk, a closed descriptor) throws std::runtime_error naming the cause, so a
// lost report never passes for a finished run. Text is written as given,
// never used as a format.
class SX_STANDARD_OUTPUT {
public:
    static SX_STANDARD_OUTPUT& instance();

    void put(std::string_view text);
    void put_line(std::string_view text);  // text and a line feed
    // Writes out what is buffered. After a failure the buffer is dropped, so
    // a second flush does not repeat the report's lost part.
    void flush();
    // Test hook: while a sink is set, text goes there instead of descriptor 1.
    void capture(std::string* sink);

private:
    SX_STANDARD_OUTPUT() = default;
    void write_out();

    static constexpr std::size_t block = 64 * 1024;  // buffered bytes that start a write
    std::string buffer_;                              // text not yet written
    std::string* sink_ = nullptr;                     // capture target, or none
};
