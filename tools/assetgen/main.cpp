// assetgen: makes the stand-in asset pack from the manifests. Usage:
//   assetgen --out FOLDER --manifests PATH... [--jobs N] [--quiet]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Generator.h"

namespace {

// Exit code 2 marks a bad command line, apart from 1 for a run that reported errors.
int usage() {
    std::fprintf(stderr, "usage: assetgen --out FOLDER --manifests PATH... [--jobs N] [--quiet]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    assetgen::GeneratorOptions options;
    bool quiet = false;
    // True while plain arguments are manifest paths. Any other option ends the list, so in
    // "--manifests a b --quiet c" the c is refused.
    bool readingManifests = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value, as the last argument, fails this test and falls through
        // to usage().
        if (arg == "--out" && i + 1 < argc) {
            options.outFolder = argv[++i];
            readingManifests = false;
        } else if (arg == "--jobs" && i + 1 < argc) {
            options.threads = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
            readingManifests = false;
        } else if (arg == "--quiet") {
            quiet = true;
            readingManifests = false;
        } else if (arg == "--manifests") {
            readingManifests = true;
        } else if (readingManifests && !arg.starts_with("--")) {
            options.manifests.emplace_back(arg);
        } else {
            return usage();
        }
    }
    // Both are required, and "--manifests" with no path after it leaves the list empty.
    if (options.outFolder.empty() || options.manifests.empty()) return usage();

    const auto start = std::chrono::steady_clock::now();
    const assetgen::RunReport report = assetgen::generatePack(options);
    for (const std::string& warning : report.warnings) std::fprintf(stderr, "assetgen: warning: %s\n", warning.c_str());
    for (const std::string& error : report.errors) std::fprintf(stderr, "%s\n", error.c_str());
    // Warnings and errors are printed before this, so a failed run still shows them all, but no
    // summary.
    if (!report.ok()) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Being quiet hides the summary only when nothing was made or removed; a run that changed the
    // pack still reports it.
    if (!quiet || !report.generated.empty() || !report.removed.empty())
        std::printf("assetgen: %zu files made, %zu removed, %zu entries up to date (%.2f s)\n", report.generated.size(),
                    report.removed.size(), report.upToDate, seconds);
    return 0;
}
