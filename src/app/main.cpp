// eiffel-patterns: finds design patterns in a tree of Eiffel classes.
#include "app/driver.h"
#include "app/process_guard.h"

int main() {
    return run_guarded([] {
        MAIN root;
        root.make();
    });
}
