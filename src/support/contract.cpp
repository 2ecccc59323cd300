#include "support/contract.h"

namespace {

const char* kind_text(SX_CONTRACT_KIND kind) {
    switch (kind) {
    case SX_CONTRACT_KIND::precondition: return "precondition";
    case SX_CONTRACT_KIND::postcondition: return "postcondition";
    case SX_CONTRACT_KIND::invariant: return "invariant";
    case SX_CONTRACT_KIND::check: return "check";
    }
    return "contract";
}

std::string describe(SX_CONTRACT_KIND kind, const std::string& routine, const std::string& tag) {
    std::string text = kind_text(kind);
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

SX_CONTRACT_VIOLATION::SX_CONTRACT_VIOLATION(SX_CONTRACT_KIND kind, std::string routine, std::string tag)
    : std::logic_error(describe(kind, routine, tag)), kind_(kind), routine_(std::move(routine)), tag_(std::move(tag)) {}

void sx_contract_failed(SX_CONTRACT_KIND kind, const char* routine, const char* tag) {
    throw SX_CONTRACT_VIOLATION(kind, routine ? routine : "", tag ? tag : "");
}
