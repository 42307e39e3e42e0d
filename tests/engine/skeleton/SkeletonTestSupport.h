// Helpers shared by the skeleton tests: fixture text, captured log lines, fixture skeletons.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "harness/LogCapture.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace stage::test {

// Reads the bytes unchanged, line endings included. A file that cannot be opened gives an empty
// string, not an error.
inline std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(STAGE_FIXTURES_DIR) + "/skeleton/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline RefPtr<Atlas> heroAtlas() { return Atlas::createFromText(fixtureText("hero.atlas"), "skeleton", "hero.atlas"); }

// The local RefPtr keeps the atlas alive while the JSON is parsed against it.
inline RefPtr<SkeletonData> heroData(const std::string& json = "hero-3.8.json") {
    RefPtr<Atlas> atlas = heroAtlas();
    return SkeletonData::createFromJson(fixtureText(json), atlas.get(), 1.0f, json);
}

// For tests that write their JSON inline: there is no atlas, so attachments have no page regions
// to refer to.
inline RefPtr<SkeletonData> dataFromJson(std::string_view json, float scale = 1.0f) {
    return SkeletonData::createFromJson(json, nullptr, scale, "test.json");
}

}  // namespace stage::test
