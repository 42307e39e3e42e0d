// Stand-in manifest reader on arbitrary bytes: every line is an entry or a message naming its line,
// and every entry names the files it makes and its canonical form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ManifestParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    assetgen::ParseResult result = assetgen::parseManifest(text, "fuzz.manifest");
    for (const assetgen::Diagnostic& error : result.errors)
        if (error.toString().rfind("fuzz.manifest:", 0) != 0) std::abort();
    for (const assetgen::Entry& entry : result.entries) {
        if (entry.name.empty() || entry.outputs().empty() || entry.outputs().front() != entry.name) std::abort();
        (void)entry.canonical();
        (void)entry.kindName();
    }
    return 0;
}
