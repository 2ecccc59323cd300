/*
 * Builds the report of a broken contract clause and throws it. describe assembles the text from
 * the kind, detail, routine and tag. The second constructor puts a context before an existing
 * report. The two failure functions turn a null routine or tag into empty text before throwing.
 */
#include "support/contract.h"

namespace {

// The fallback covers a value outside the four named kinds.
const char* kind_text(SX_CONTRACT_KIND kind) {
    switch (kind) {
    case SX_CONTRACT_KIND::precondition: return "precondition";
    case SX_CONTRACT_KIND::postcondition: return "postcondition";
    case SX_CONTRACT_KIND::invariant: return "invariant";
    case SX_CONTRACT_KIND::check: return "check";
    }
    return "contract";
}

// Example: a precondition in "LINKED_LIST.i_th" with tag "valid_key" and no detail gives
// "precondition violated in LINKED_LIST.i_th (valid_key)".
std::string describe(SX_CONTRACT_KIND kind, const std::string& routine, const std::string& tag,
                     const std::string& detail) {
    std::string text = detail;
    if (!text.empty()) text += ": ";
    text += kind_text(kind);
    text += " violated in ";
    text += routine;
    if (!tag.empty()) {
        text += " (";
        text += tag;
        text += ")";
    }
    return text;
}

}  // namespace

SX_CONTRACT_VIOLATION::SX_CONTRACT_VIOLATION(SX_CONTRACT_KIND kind, std::string routine, std::string tag,
                                             std::string detail)
    : std::logic_error(describe(kind, routine, tag, detail)),
      kind_(kind),
      routine_(std::move(routine)),
      tag_(std::move(tag)),
      detail_(std::move(detail)) {}

// The fields are copied unchanged, so only what() carries the context. Wrapping twice puts the
// outer context first.
SX_CONTRACT_VIOLATION::SX_CONTRACT_VIOLATION(const SX_CONTRACT_VIOLATION& cause, const std::string& context)
    : std::logic_error(context + ": " + cause.what()),
      kind_(cause.kind_),
      routine_(cause.routine_),
      tag_(cause.tag_),
      detail_(cause.detail_) {}

void sx_contract_failed(SX_CONTRACT_KIND kind, const char* routine, const char* tag) {
    // A std::string cannot be built from a null pointer, so nulls become empty text; an empty tag
    // leaves the parentheses out.
    throw SX_CONTRACT_VIOLATION(kind, routine ? routine : "", tag ? tag : "");
}

void sx_precondition_failed(const char* routine, const char* tag, std::string detail) {
    throw SX_CONTRACT_VIOLATION(SX_CONTRACT_KIND::precondition, routine ? routine : "", tag ? tag : "",
                                std::move(detail));
}
