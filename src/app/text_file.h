// Whole-file reading and writing of the driver's text files, with clear errors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Each failure throws std::runtime_error whose text names the file, the role
// it plays (what: "facts file", "candidates file", ...) and the system's reason.

// The whole content of a file: one that cannot be opened or read (a
// directory, a read error part way) is an error, never an empty file.
std::string read_text_file(const std::string& path, std::string_view what);
// The lines of a text: the text before each line feed, without a carriage
// return just before it; a last line without a line feed counts too.
std::vector<std::string> text_lines(std::string_view text);
// Creates or empties the file and writes text, or appends it; a failed
// write or close is an error.
void write_text_file(const std::string& path, std::string_view text, std::string_view what);
void append_text_file(const std::string& path, std::string_view text, std::string_view what);
