/*
 * Reads and writes whole text files through raw POSIX calls and splits text into lines, turning
 * every open, read, write or close failure into a std::runtime_error built by fail. Writing and
 * appending share write_file, which differs between them only in the open flag passed in.
 */
#include "app/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "support/quoted.h"

namespace {

// Builds "action what path: reason", with the path passed through quoted and the reason from
// strerror, and throws it; it never returns.
[[noreturn]] void fail(std::string_view action, std::string_view what, const std::string& path, int error) {
    std::string message(action);
    message += ' ';
    message += what;
    message += ' ';
    message += quoted(path);
    message += ": ";
    message += std::strerror(error);
    throw std::runtime_error(message);
}

void write_file(const std::string& path, std::string_view text, std::string_view what, int mode) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0666);
    if (fd < 0) fail("cannot create", what, path, errno);
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        // An interrupted write is retried; a zero return with bytes left is reported as EIO, so
        // the loop cannot spin.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // errno is saved first because close may overwrite it.
            int error = written < 0 ? errno : EIO;
            ::close(fd);
            fail("cannot write", what, path, error);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    // A failing close counts as a write failure, since it can be the first report that the data
    // did not reach the file.
    if (::close(fd) != 0) fail("cannot write", what, path, errno);
}

}  // namespace

std::string read_text_file(const std::string& path, std::string_view what) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("cannot open", what, path, errno);
    std::string content;
    // The content grows one read at a time until read returns 0 at end of file.
    char block[65536];
    for (;;) {
        ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            int error = errno;
            ::close(fd);
            fail("cannot read", what, path, error);
        }
        if (got == 0) break;
        content.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

std::vector<std::string> text_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A carriage return is dropped only before a line feed: "a\r\nb\r" gives "a" and "b\r",
        // "x\n" gives one line, and empty text gives none.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void write_text_file(const std::string& path, std::string_view text, std::string_view what) {
    write_file(path, text, what, O_TRUNC);
}

void append_text_file(const std::string& path, std::string_view text, std::string_view what) {
    write_file(path, text, what, O_APPEND);
}
