// Description of one creation clause: its clients and creation procedures.
#pragma once

#include <string>
#include <string_view>

#include "model/base_info.h"

class SX_CREATE_INFO : public SX_BASE_INFO {
public:
    // make: from an NT_CREATOR node that names clients or procedures.
    explicit SX_CREATE_INFO(SX_PARSE_NODE* node);

    // Client class names and procedure names; each void when absent.
    const SX_ARRAY<SX_IDENTIFIER_INFO>* clients() const { return clients_; }
    const SX_ARRAY<SX_IDENTIFIER_INFO>* names() const { return names_; }

    // One of the procedures is named s exactly; requires names.
    bool has_feature_name(std::string_view s) const;

    // "Create: {A, B} make, make_empty"
    std::string out() const;
    // "create { A, B } " then ",\n\t" between names.
    std::string out_formatted() const;

private:
    SX_ARRAY_OR_VOID<SX_IDENTIFIER_INFO> clients_ = nullptr;
    SX_ARRAY_OR_VOID<SX_IDENTIFIER_INFO> names_ = nullptr;
};
