// Run-time contracts: preconditions, postconditions and class invariants.
#pragma once

#include <stdexcept>
#include <string>

// Which kind of contract clause was broken.
enum class SX_CONTRACT_KIND { precondition, postcondition, invariant, check };

// Thrown when a contract clause does not hold. Nothing inside the system
// catches it (unless a deliberate mend says so); `main` reports it and exits 1.
//
// The report (what) reads "[context: ][detail: ]<kind> violated in <routine>[ (<tag>)]":
// a detail says which input value broke the clause, a context where it was
// met; both are optional and kept out of the routine and the tag.
class SX_CONTRACT_VIOLATION : public std::logic_error {
public:
    SX_CONTRACT_VIOLATION(SX_CONTRACT_KIND kind, std::string routine, std::string tag, std::string detail = {});
    // The same violation, its report preceded by context.
    SX_CONTRACT_VIOLATION(const SX_CONTRACT_VIOLATION& cause, const std::string& context);

    SX_CONTRACT_KIND kind() const { return kind_; }
    const std::string& routine() const { return routine_; }  // "CLASS.feature"
    const std::string& tag() const { return tag_; }          // empty for an untagged clause
    const std::string& detail() const { return detail_; }    // empty when none was given

private:
    SX_CONTRACT_KIND kind_;
    std::string routine_;
    std::string tag_;
    std::string detail_;
};

[[noreturn]] void sx_contract_failed(SX_CONTRACT_KIND kind, const char* routine, const char* tag);
// As require, saying which input value broke the clause.
[[noreturn]] void sx_precondition_failed(const char* routine, const char* tag, std::string detail);

// Each checks one clause; `tag` may be null for an untagged clause.
inline void require(bool holds, const char* routine, const char* tag = nullptr) {
    if (!holds) sx_contract_failed(SX_CONTRACT_KIND::precondition, routine, tag);
}
inline void ensure(bool holds, const char* routine, const char* tag = nullptr) {
    if (!holds) sx_contract_failed(SX_CONTRACT_KIND::postcondition, routine, tag);
}
inline void check_invariant(bool holds, const char* routine, const char* tag = nullptr) {
    if (!holds) sx_contract_failed(SX_CONTRACT_KIND::invariant, routine, tag);
}
