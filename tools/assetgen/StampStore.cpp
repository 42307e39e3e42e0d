/*
 * Keeps the stamps as text, one line per entry: the hash, then the file names, separated by tabs.
 * The text() method writes what load() reads, and the map's sorted order gives equal stamps equal
 * text, so save() can compare it with the disk and skip a needless write.
 */
#include "StampStore.h"

#include <fstream>

#include "Files.h"

namespace assetgen {
namespace {

// Stamps name files inside the pack only: anything else in a damaged stamp file is ignored, never deleted.
bool isFlatName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        // Without a further tab the count is huge, and substr clips it to the end of the line.
        // Empty fields are kept.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

StampStore StampStore::load(const std::filesystem::path& folder) {
    StampStore store;
    std::ifstream in(folder / kFileName);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields = splitTabs(line);
        // A usable line has a hash and at least one file.
        if (fields.size() < 2) continue;
        Stamp stamp{fields[0], {}};
        for (std::size_t i = 1; i < fields.size(); ++i)
            if (isFlatName(fields[i])) stamp.files.push_back(fields[i]);
        // The first accepted name is the key; a later line with the same key replaces the earlier
        // one.
        if (!stamp.files.empty()) store.stamps_[stamp.files.front()] = std::move(stamp);
    }
    return store;
}

std::string StampStore::text() const {
    std::string text;
    for (const auto& [name, stamp] : stamps_) {
        text += stamp.hash;
        for (const std::string& file : stamp.files) text += "\t" + file;
        text += "\n";
    }
    return text;
}

void StampStore::save(const std::filesystem::path& folder) const {
    const std::string content = text();
    if (fileHolds(folder / kFileName, content)) return;
    writeFileAtomically(folder, kFileName, content.data(), content.size());
}

}  // namespace assetgen
