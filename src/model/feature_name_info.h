// Description of one declared feature name: plain, alias, prefix or infix, maybe frozen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/base_info.h"
#include "model/identifier_info.h"

class SX_FEATURE_NAME_INFO : public SX_BASE_INFO {
public:
    // make: from an NT_FEATURE_NAME, NT_FROZEN_FEATURE_NAME, NT_ALIAS,
    // NT_IDENTIFIER, NT_PREFIX or NT_INFIX node. The keyword leaf of BIT as a
    // declared name is described as the identifier "E_BITTYPE".
    explicit SX_FEATURE_NAME_INFO(SX_PARSE_NODE* node);

    // Whether make accepts the node and finds the parts it reads.
    static bool is_describable(const SX_PARSE_NODE* node);

    const SX_IDENTIFIER_INFO* name() const { return name_ ? &*name_ : nullptr; }
    int op_code() const { return op_code_; }
    bool is_infix() const { return is_infix_; }
    bool is_prefix() const { return is_prefix_; }
    bool is_frozen() const { return is_frozen_; }
    bool is_alias() const { return is_alias_; }
    bool is_convert() const { return is_convert_; }
    const SX_TREE_TEXT* free_op() const { return sx_at<const SX_TREE_TEXT>(free_op_); }

    // The identifier is exactly s; False for prefix and infix names.
    bool name_equal(std::string_view s) const;
    bool feature_equal(const SX_FEATURE_NAME_INFO* other) const;
    // out is exactly s.
    bool str_equal(std::string_view s) const;

    // The declared form: "frozen make", "infix \"+\"", "plus alias \"+\" convert ".
    std::string out() const;
    void append_out(std::string& text) const;

private:
    void read_operator(const SX_PARSE_NODE* leaf);

    std::optional<SX_IDENTIFIER_INFO> name_;
    SX_REF free_op_ = 0;
    int op_code_ = 0;
    bool is_infix_ = false;
    bool is_prefix_ = false;
    bool is_frozen_ = false;
    bool is_alias_ = false;
    bool is_convert_ = false;
};
