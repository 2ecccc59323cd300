// Description of one type mark: declared, argument, local, generic, supplier or client type.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/base_info.h"
#include "model/identifier_info.h"

class SX_CLASS_INFO;
class SX_TYPE_SYSTEM;

// Immutable once made. Two type descriptions are equal when their printed
// texts are; the text is computed once and kept. Nested generics are built
// and printed without recursion, however deep they nest, and go with the
// arena without being destroyed one by one.
class SX_TYPE_INFO : public SX_BASE_INFO {
public:
    // make: from an NT_TYPE node, with its actual generics, in the node's arena.
    static SX_TYPE_INFO* make(SX_PARSE_NODE* node);
    // make_str: a plain class type named s (a copy), in `arena`.
    static SX_TYPE_INFO* make_str(SX_PARSE_ARENA& arena, std::string_view s);
    // make_str: the same, standing alone: it keeps its own small arena.
    static std::shared_ptr<SX_TYPE_INFO> make_str(std::string_view s);

    int keyword() const { return keyword_; }
    const SX_IDENTIFIER_INFO* class_name() const { return class_name_ ? &*class_name_ : nullptr; }
    const SX_ARRAY<SX_TYPE_INFO>* generics() const { return generics_; }
    SX_PARSE_NODE* int_constant() const { return sx_at<SX_PARSE_NODE>(int_constant_); }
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

    std::optional<SX_IDENTIFIER_INFO> class_name_;
    SX_ARRAY<SX_TYPE_INFO>* generics_ = nullptr;  // in the arena, or void
    mutable const std::string* out_ = nullptr;    // printed form, once asked for; the arena keeps it
    SX_REF int_constant_ = 0;
    int keyword_ = 0;
    bool is_current_ = false;
};
