/*
 * Reads files whole and replaces them by writing a scratch file and renaming it. fileHolds lets a
 * caller skip a write whose bytes are already on disk. A file that cannot be opened reads as
 * empty, while a detected write error throws.
 */
#include "Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "MakeContext.h"

namespace assetgen {

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileAtomically(const std::filesystem::path& folder, const std::string& name, const void* data, std::size_t size) {
    // The process id and this counter together keep scratch names apart between threads and
    // between processes sharing the folder.
    static std::atomic<int> counter{0};
    // The scratch file sits in the target folder because a rename cannot cross file systems; its
    // prefix lets the generator sweep up leftovers.
    const auto temporary = folder / (std::string(kScratchPrefix) + std::to_string(getpid()) + "-w" +
                                     std::to_string(counter.fetch_add(1)) + ".part");
    {
        // The stream lives in this block so that it is closed before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code ec;
    std::filesystem::rename(temporary, folder / name, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("cannot write " + (folder / name).string());
    }
}

bool fileHolds(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    // A different size settles it without reading the file.
    if (std::filesystem::file_size(path, ec) != text.size() || ec) return false;
    const std::vector<std::uint8_t> existing = readWholeFile(path);
    return std::equal(existing.begin(), existing.end(), text.begin(), text.end());
}

}  // namespace assetgen
