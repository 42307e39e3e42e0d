// Settings file reader on arbitrary bytes: every getter on every key of what it accepts, and the text a
// save writes reads back to the same store (written again, it is the same text).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"

using namespace stage;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    SettingsStore store;
    if (!store.readText(text)) return 0;
    const std::string written = store.text();

    SettingsStore reread;
    if (!reread.readText(written)) std::abort();
    if (reread.text() != written) std::abort();

    nlohmann::json document = nlohmann::json::parse(written);
    for (const auto& entry : document.items()) {
        const std::string& key = entry.key();
        (void)reread.getBool(key, true);
        (void)reread.getInt(key, 7);
        (void)reread.getFloat(key, 0.5f);
        (void)reread.getString(key, "fallback");
        if (reread.has(key) == (entry.value().is_array() || entry.value().is_object() || entry.value().is_null()))
            std::abort();
    }
    return 0;
}
