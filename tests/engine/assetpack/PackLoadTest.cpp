// Every file the manifests put into the stand-in pack loads the way the game will load it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "FileSniff.h"
#include "Generator.h"
#include "PackPlan.h"
#include "RepoPaths.h"
#include "engine/audio/SdlAudio.h"
#include "engine/platform/Files.h"

namespace assetpack {
namespace {

using assetgen::Entry;

class ThePack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plan_ = new assetgen::PackPlan(assetgen::readManifests({manifestFolder()}));
        index_ = new std::map<std::string, std::string>;
        std::istringstream lines(fileText(assetgen::kPackIndexName));
        std::string kind, name;
        while (std::getline(lines, kind, '\t') && std::getline(lines, name)) (*index_)[name] = kind;
    }
    static void TearDownTestSuite() {
        delete plan_;
        delete index_;
    }
    void SetUp() override { ASSERT_TRUE(plan_->errors.empty()) << plan_->errors.front().toString(); }

    static std::vector<std::uint8_t> fileBytes(const std::string& name) {
        return stage::Files::readFile((packFolder() / name).string()).value_or(std::vector<std::uint8_t>{});
    }
    static std::string fileText(const std::string& name) {
        const auto bytes = fileBytes(name);
        return {bytes.begin(), bytes.end()};
    }
    // Calls check(entry, spec) for every entry of one kind.
    template <class Spec, class Check>
    static void forEach(Check check) {
        for (const Entry& entry : plan_->entries)
            if (const auto* spec = std::get_if<Spec>(&entry.spec)) check(entry, *spec);
    }

    static assetgen::PackPlan* plan_;
    static std::map<std::string, std::string>* index_;   // file name -> kind
};

assetgen::PackPlan* ThePack::plan_ = nullptr;
std::map<std::string, std::string>* ThePack::index_ = nullptr;

TEST_F(ThePack, HoldsEveryDeclaredFileUnderItsKind) {
    std::size_t files = 0;
    for (const Entry& entry : plan_->entries) {
        const auto outputs = entry.outputs();
        const char* kinds[] = {entry.kindName(), "atlas", "page"};
        for (std::size_t i = 0; i < outputs.size(); ++i, ++files) {
            EXPECT_EQ(index_->count(outputs[i]) ? index_->at(outputs[i]) : "(absent)", kinds[i]) << outputs[i];
            EXPECT_FALSE(fileBytes(outputs[i]).empty()) << outputs[i] << " is missing or empty";
        }
    }
    EXPECT_EQ(index_->size(), files) << "the index lists files no manifest declares";
}

TEST_F(ThePack, PicturesHaveTheirDeclaredSize) {
    forEach<assetgen::PictureSpec>([](const Entry& entry, const assetgen::PictureSpec& spec) {
        EXPECT_EQ(pngSize(fileBytes(entry.name)), std::pair(spec.width, spec.height)) << entry.name;
    });
}

double lastKeyTime(const nlohmann::json& animation) {
    double last = 0;
    for (const char* group : {"bones", "slots"}) {
        if (!animation.contains(group)) continue;
        for (const auto& [part, timelines] : animation[group].items())
            for (const auto& [type, keys] : timelines.items())
                for (const auto& key : keys) last = std::max(last, key.value("time", 0.0));
    }
    return last;
}

TEST_F(ThePack, SkeletonsHaveTheirSlotsAnimationsAndAtlas) {
    forEach<assetgen::SkeletonSpec>([](const Entry& entry, const assetgen::SkeletonSpec& spec) {
        SCOPED_TRACE(entry.name);
        const auto json = nlohmann::json::parse(fileText(entry.name), nullptr, false);
        ASSERT_FALSE(json.is_discarded());
        std::vector<std::string> slots, declaredSlots;
        for (const auto& slot : json["slots"]) slots.push_back(slot.value("name", ""));
        for (const auto& slot : spec.slots) declaredSlots.push_back(slot.name);
        EXPECT_EQ(slots, declaredSlots);
        for (const auto& animation : spec.animations) {
            ASSERT_TRUE(json["animations"].contains(animation.name)) << animation.name;
            EXPECT_DOUBLE_EQ(lastKeyTime(json["animations"][animation.name]), animation.duration) << animation.name;
        }

        // The atlas names its page first, with the page's pixel size, then a region per slot.
        std::istringstream atlas(fileText(spec.atlas));
        std::string page, sizeLine;
        while (page.empty() && std::getline(atlas, page)) {}
        std::getline(atlas, sizeLine);
        EXPECT_EQ(page, spec.page);
        int w = 0, h = 0;
        ASSERT_EQ(std::sscanf(sizeLine.c_str(), "size: %d,%d", &w, &h), 2) << sizeLine;
        EXPECT_EQ(pngSize(fileBytes(spec.page)), std::pair(w, h));
        const std::string atlasText = fileText(spec.atlas);
        for (const auto& slot : spec.slots)
            EXPECT_NE(atlasText.find("\n" + slot.name + "\n"), std::string::npos) << "region " << slot.name;
    });
}

double plistNumber(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling())
        if (std::string_view(node.name()) == "key" && std::string_view(node.text().get()) == key)
            return node.next_sibling().text().as_double();
    ADD_FAILURE() << "no key " << key;
    return 0;
}

TEST_F(ThePack, ParticleFilesDescribeTheirEmitters) {
    forEach<assetgen::ParticleSpec>([](const Entry& entry, const assetgen::ParticleSpec& spec) {
        SCOPED_TRACE(entry.name);
        const std::string text = fileText(entry.name);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(text.data(), text.size()));
        const pugi::xml_node dict = doc.child("plist").child("dict");
        ASSERT_TRUE(dict);
        EXPECT_EQ(plistNumber(dict, "emitterType"), spec.mode == assetgen::EmitterMode::Radial ? 1 : 0);
        EXPECT_EQ(plistNumber(dict, "maxParticles"), spec.maxParticles);
        EXPECT_DOUBLE_EQ(plistNumber(dict, "duration"), spec.duration);
        EXPECT_DOUBLE_EQ(plistNumber(dict, "particleLifespan"), spec.life);
    });
}

TEST_F(ThePack, SoundsAreMp3OrWavAndPlayThroughTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto searchPaths = stage::Files::instance().searchPaths();
    stage::Files::instance().setSearchPaths({packFolder().string()});
    {
        stage::SdlAudio audio;
        ASSERT_TRUE(audio.isOpen());
        forEach<assetgen::SoundSpec>([&](const Entry& entry, const assetgen::SoundSpec& spec) {
            const SoundFormat format = soundFormat(fileBytes(entry.name));
            EXPECT_NE(format, SoundFormat::Unknown) << entry.name;
            if (spec.kind == assetgen::SoundKind::Music) {
                audio.playBackgroundMusic(entry.name, true);
                EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << entry.name;
                audio.stopBackgroundMusic();
            } else {
                const unsigned id = audio.playEffect(entry.name);
                EXPECT_NE(id, 0u) << entry.name;
                audio.stopEffect(id);
            }
        });
    }
    stage::Files::instance().setSearchPaths(searchPaths);
}

TEST_F(ThePack, FontsAreFaces) {
    forEach<assetgen::FontSpec>([](const Entry& entry, const assetgen::FontSpec&) {
        EXPECT_TRUE(isFontFace(fileBytes(entry.name))) << entry.name;
    });
}

}  // namespace
}  // namespace assetpack
