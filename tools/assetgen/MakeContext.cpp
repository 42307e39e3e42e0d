/*
 * Builds scratch names from the process id and an atomic counter, so threads and concurrent runs
 * get different names; creates no file.
 */
#include "MakeContext.h"

#include <unistd.h>

namespace assetgen {

std::filesystem::path MakeContext::scratchFile(const char* extension) {
    const int n = scratchCounter.fetch_add(1);
    return scratchFolder / (std::string(kScratchPrefix) + std::to_string(getpid()) + "-" + std::to_string(n) + extension);
}

}  // namespace assetgen
