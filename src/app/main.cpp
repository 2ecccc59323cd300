// eiffel-patterns: finds design patterns in a tree of Eiffel classes.
#include <memory>

#include "app/driver.h"
#include "app/process_guard.h"

int main() {
    return run_guarded([] {
        auto root = std::make_unique<MAIN>();
        root->make();
        // The run is over: what it built goes with the process instead of being torn down.
        keep_until_exit(std::move(root));
    });
}
