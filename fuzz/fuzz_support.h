// Shared by the fuzz targets: what counts as a finding, and a report of the contracts inputs break.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "parser/diagnostics.h"
#include "support/contract.h"

namespace fuzz {

// A broken contract is an ending the program defines for a bad input (the
// run stops with exit 1), so a target catches SX_CONTRACT_VIOLATION and
// goes on; any other exception escapes and libFuzzer reports it, like a
// sanitizer report, a timeout or an excess of memory.
//
// With EP_FUZZ_CONTRACTS set in the environment, each contract that inputs
// break is printed once on standard error, so that a campaign shows which
// inputs reach which contracts and each one can be judged.
inline void note_contract(const SX_CONTRACT_VIOLATION& violation) {
    static const bool report = std::getenv("EP_FUZZ_CONTRACTS") != nullptr;
    if (!report) return;
    static std::set<std::string> seen;
    std::string key = violation.routine() + " (" + violation.tag() + ")";
    if (seen.insert(key).second) std::fprintf(stderr, "contract broken: %s\n", violation.what());
}

// The diagnostics lists are kept for the whole process; a fuzzer that never
// empties them would see its memory grow with every rejected input.
inline void forget_diagnostics() {
    SX_COMPILE_ERROR::errors().clear();
    SX_COMPILE_ERROR::warnings().clear();
}

}  // namespace fuzz
