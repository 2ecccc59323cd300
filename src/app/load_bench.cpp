// eiffel-load-bench: loads a source tree into the registry as a run does and reports speed and memory.
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/process_guard.h"
#include "model/type_system.h"
#include "parser/diagnostics.h"

namespace {

// Exit status 2 marks a usage error, apart from 0 for a finished load.
int usage() {
    std::fprintf(stderr, "usage: eiffel-load-bench [--diagnostics] DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool diagnostics = false;
    std::string directory;
    // The flag may come anywhere; the first other argument is the directory, and a second one is a
    // usage error, so "a --diagnostics b" fails.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--diagnostics") == 0)
            diagnostics = true;
        else if (directory.empty())
            directory = argv[i];
        else
            return usage();
    }
    if (directory.empty()) return usage();

    std::vector<std::string> files;
    long failed_files = 0;
    // The error list is shared by the whole process, so its size now marks where this load's
    // errors begin for the diagnostics printout.
    std::size_t errors_before = SX_COMPILE_ERROR::errors().size();
    auto registry = std::make_unique<SX_TYPE_SYSTEM>();
    SX_TYPE_SYSTEM& system = *registry;
    // The registry reports each file it reads and whether it loaded; the list feeds the byte total
    // and the flag feeds the failure count.
    system.set_file_observer([&](const std::string& file, bool loaded) {
        files.push_back(file);
        if (!loaded) ++failed_files;
    });
    // Only add_cluster is timed; the size pass below stays outside the figure.
    auto start = std::chrono::steady_clock::now();
    system.add_cluster(directory, true);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    unsigned long long bytes = 0;
    // Sums the sizes of the reported paths that are regular files; a path that stat cannot read
    // adds nothing, and a path reported twice counts twice.
    for (const std::string& file : files) {
        struct stat info;
        if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) bytes += info.st_size;
    }
    struct rusage usage_figures;
    ::getrusage(RUSAGE_SELF, &usage_figures);
    const double mb = 1024.0 * 1024.0;

    if (diagnostics) {
        const auto& errors = SX_COMPILE_ERROR::errors();
        for (std::size_t i = errors_before; i < errors.size(); ++i) std::printf("%s\n", errors[i].out().c_str());
    }
    std::printf("files: %zu\n", files.size());
    std::printf("bytes: %llu\n", bytes);
    std::printf("classes: %d\n", system.num_classes());
    std::printf("failed_files: %ld\n", failed_files);
    std::printf("seconds: %.3f\n", seconds);
    std::printf("mb_per_s: %.1f\n", seconds > 0 ? bytes / mb / seconds : 0.0);
    // ru_maxrss is taken as kilobytes, so 204800 prints 200.0.
    std::printf("peak_rss_mb: %.1f\n", usage_figures.ru_maxrss / 1024.0);
    // ru_maxrss is again taken as kilobytes: 204800 × 1024 / 10485760 source bytes gives 20.00,
    // and with no bytes it prints 0.
    std::printf("bytes_per_source_byte: %.2f\n", bytes > 0 ? usage_figures.ru_maxrss * 1024.0 / bytes : 0.0);
    keep_until_exit(std::move(registry));  // as a run ends
    return 0;
}
