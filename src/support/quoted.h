// Input text quoted for a one-line message.
#pragma once

#include <string>
#include <string_view>

// text between double quotes, its control characters written as \xNN so
// that the message stays on one line; everything else as it is (paths keep
// their backslashes readable).
std::string quoted(std::string_view text);
