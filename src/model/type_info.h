// Description of one type mark: declared, argument, local, generic, supplier or client type.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/base_info.h"

class SX_CLASS_INFO;
class SX_TYPE_SYSTEM;

// Immutable once made. Two type descriptions are equal when their printed
// texts are; the text is computed once and kept. Nested generics are built,
// printed and destroyed without recursion, however deep they nest.
class SX_TYPE_INFO : public SX_BASE_INFO {
public:
    // make: from an NT_TYPE node, with its actual generics.
    static std::shared_ptr<SX_TYPE_INFO> make(SX_PARSE_NODE* node);
    // make_str: a plain class type named s (a copy).
    static std::shared_ptr<SX_TYPE_INFO> make_str(std::string_view s);

    ~SX_TYPE_INFO();

    int keyword() const { return keyword_; }
    const std::shared_ptr<SX_IDENTIFIER_INFO>& class_name() const { return class_name_; }
    const SX_ARRAY<SX_TYPE_INFO>* generics() const { return generics_.get(); }
    SX_PARSE_NODE* int_constant() const { return int_constant_; }
    bool is_current() const { return is_current_; }

    // class_name is exactly s (bare class or anchor name, generics ignored).
    bool name_equal(std::string_view s) const;
    // Some first-level generic is name_equal to s; requires generics.
    bool has_generic_name(std::string_view s) const;
    bool is_equal(const SX_TYPE_INFO* other) const;
    // The registered class of class_name, or void.
    std::shared_ptr<SX_CLASS_INFO> resolve_type(const SX_TYPE_SYSTEM* system) const;

    // "LIST [ STRING ]", "E_LIKE Current", "E_BITTYPE NT_INTEGER:12:9 = 32".
    const std::string& out() const;

    struct private_tag {};
    explicit SX_TYPE_INFO(private_tag) {}

private:
    // Sets every field but generics; answers the NT_TYPE_LIST still to describe.
    SX_PARSE_NODE* make_shallow(SX_PARSE_NODE* node);
    void check_invariants(const char* routine) const;

    int keyword_ = 0;
    bool is_current_ = false;
    std::shared_ptr<SX_IDENTIFIER_INFO> class_name_;
    SX_ARRAY_OR_VOID<SX_TYPE_INFO> generics_;
    SX_PARSE_NODE* int_constant_ = nullptr;
    mutable std::unique_ptr<const std::string> out_;  // printed form, once asked for
};
