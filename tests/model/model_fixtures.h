// Helpers of the class-model tests: describing small class texts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/class_info.h"
#include "parser/eiffel_parser.h"

namespace model_test {

// The descriptions of the classes of a text; none when it does not parse.
inline std::vector<std::shared_ptr<SX_CLASS_INFO>> describe(const std::string& text) {
    SX_EIFFEL_PARSER parser;
    parser.parse_text(text, "F");
    if (parser.has_parse_error()) {
        ADD_FAILURE() << "does not parse: " << text;
        return {};
    }
    return parser.get_class_info();
}

// The description of the one class of a text, or null.
inline std::shared_ptr<SX_CLASS_INFO> describe_one(const std::string& text) {
    auto classes = describe(text);
    if (classes.size() != 1) {
        ADD_FAILURE() << "expected one class in: " << text;
        return nullptr;
    }
    return classes.front();
}

}  // namespace model_test
