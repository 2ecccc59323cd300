/*
 * Wraps a caught std::bad_alloc into an SX_OUT_OF_MEMORY that names the task. A failure that is
 * already wrapped passes on unchanged, and the report a wrapped or pool failure carries is kept as
 * the reason.
 */
#include "support/out_of_memory.h"

#include "support/memory_pool.h"

SX_OUT_OF_MEMORY::SX_OUT_OF_MEMORY(std::string_view doing, std::string_view reason) {
    report_.reserve(doing.size() + 2 + reason.size());
    report_ += doing;
    report_ += ": ";
    report_ += reason;
}

void rethrow_out_of_memory(std::string_view doing) {
    try {
        // A bare throw rethrows the exception being handled, so the handlers below can sort it by
        // type; with no active exception it calls std::terminate.
        throw;
    } catch (const SX_OUT_OF_MEMORY&) {
        throw;
    } catch (const std::bad_alloc& failure) {
        throw SX_OUT_OF_MEMORY(doing, out_of_memory_report(failure));
    }
}

const char* out_of_memory_report(const std::bad_alloc& failure) noexcept {
    if (dynamic_cast<const SX_OUT_OF_MEMORY*>(&failure) != nullptr ||
        dynamic_cast<const SX_POOL_EXHAUSTED*>(&failure) != nullptr)
        return failure.what();
    return "out of memory";
}
