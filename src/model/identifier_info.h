// Description of one identifier occurrence: a class, feature, client or tag name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/base_info.h"

class SX_IDENTIFIER_INFO : public SX_BASE_INFO {
public:
    // make_str: a copy of the text, no node.
    explicit SX_IDENTIFIER_INFO(std::string_view text);
    // make: from an NT_IDENTIFIER leaf or the keyword leaf of BIT; shares its text.
    explicit SX_IDENTIFIER_INFO(SX_PARSE_NODE* node);

    // The identifier as written; the node's own text object after make.
    const std::string& id_value() const { return *id_value_; }
    bool is_bittype() const { return is_bittype_; }

    bool name_equal(std::string_view s) const { return *id_value_ == s; }
    // id_value itself, the same object.
    const std::string& out() const { return *id_value_; }

    // Makes s the text of this identifier and of its node; s must outlive both.
    void set_id_value(std::string* s);

private:
    const std::string* id_value_ = nullptr;
    std::unique_ptr<std::string> own_text_;  // the copy made by make_str
    bool is_bittype_ = false;
};
