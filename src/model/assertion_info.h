// Description of one assertion clause: optional tag and expression.
#pragma once

#include <optional>
#include <string>

#include "model/assertion_writer.h"
#include "model/base_info.h"
#include "model/identifier_info.h"

class SX_ASSERTION_INFO : public SX_BASE_INFO, public SX_ASSERTION_WRITER {
public:
    // make: tag (an NT_IDENTIFIER leaf, or void) and expression (NT_EXPRESSION).
    SX_ASSERTION_INFO(SX_PARSE_NODE* tag, SX_PARSE_NODE* expression);

    // The tag as written, or void.
    const SX_IDENTIFIER_INFO* label() const { return label_ ? &*label_ : nullptr; }
    // The tree's own expression node.
    SX_PARSE_NODE* assert_expr() const { return sx_at<SX_PARSE_NODE>(assert_expr_); }

    // "positive : count > 0", or the expression text alone.
    std::string out() const { return generate_assertion(this); }

private:
    std::optional<SX_IDENTIFIER_INFO> label_;
    SX_REF assert_expr_ = 0;
};
