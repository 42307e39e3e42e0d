// Every file the manifests put into the stand-in pack loads the way the game will load it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>


#include "FileSniff.h"
#include "Generator.h"
#include "PackPlan.h"
#include "RepoPaths.h"
#include "engine/audio/SdlAudio.h"
#include "engine/base/Random.h"
#include "engine/particle/EmbeddedPicture.h"
#include "engine/particle/EmitterConfig.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/particle/Plist.h"
#include "engine/platform/Files.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "harness/LogCapture.h"

namespace assetpack {
namespace {

using assetgen::Entry;

// The plan and the index are read once for the whole suite and shared through static pointers,
// which the tests only read. Files of the pack are read afresh whenever a test asks for them.
class ThePack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plan_ = new assetgen::PackPlan(assetgen::readManifests({manifestFolder()}));
        index_ = new std::map<std::string, std::string>;
        // An index line is the kind, a tab, then the file name. Reading up to the tab first lets
        // the name contain spaces.
        std::istringstream lines(fileText(assetgen::kPackIndexName));
        std::string kind, name;
        while (std::getline(lines, kind, '\t') && std::getline(lines, name)) (*index_)[name] = kind;
    }
    static void TearDownTestSuite() {
        delete plan_;
        delete index_;
    }
    // A fatal failure here keeps the test body from running on a half-read plan. The message, and
    // with it front(), is evaluated only when there is an error to show.
    void SetUp() override { ASSERT_TRUE(plan_->errors.empty()) << plan_->errors.front().toString(); }

    // A file that cannot be read comes back as no bytes, so callers meet it as an empty file or a
    // failed decode.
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
        // The spec is a variant, so get_if gives null for entries of other kinds and they are
        // passed over. An ASSERT inside check leaves only that call; the loop goes on with the
        // next entry.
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
        // Paired with outputs() by position: the entry's own file comes first, then the atlas,
        // then the page. An entry with more than three outputs would need more kinds here.
        const char* kinds[] = {entry.kindName(), "atlas", "page"};
        for (std::size_t i = 0; i < outputs.size(); ++i, ++files) {
            // count() is asked first because at() throws for an unknown name; "(absent)" then
            // shows up in the failure text.
            EXPECT_EQ(index_->count(outputs[i]) ? index_->at(outputs[i]) : "(absent)", kinds[i]) << outputs[i];
            EXPECT_FALSE(fileBytes(outputs[i]).empty()) << outputs[i] << " is missing or empty";
        }
    }
    // Together with the lookups above, equal counts leave no room for extra files. A name that two
    // entries both produce also fails, since it is counted twice here but held once in the map.
    EXPECT_EQ(index_->size(), files) << "the index lists files no manifest declares";
}

TEST_F(ThePack, PicturesHaveTheirDeclaredSize) {
    forEach<assetgen::PictureSpec>([](const Entry& entry, const assetgen::PictureSpec& spec) {
        const auto image = stage::Image::decode(fileBytes(entry.name));
        ASSERT_TRUE(image) << entry.name;
        EXPECT_EQ(std::pair(image->width, image->height), std::pair(spec.width, spec.height)) << entry.name;
        // Four bytes per pixel, so a 2 by 3 picture holds 24 bytes.
        EXPECT_EQ(image->rgba.size(), static_cast<std::size_t>(spec.width * spec.height * 4)) << entry.name;
    });
}

// The axis-aligned box of a slot's attachment in the setup pose, in skeleton space.
assetgen::Box setupBoxOf(const stage::Skeleton& skeleton, const stage::Slot& slot) {
    std::vector<float> points;
    const std::size_t floats = skeleton.computeWorldVertices(slot, points);
    // The extremes below start from the first vertex, so with no vertex there is nothing to
    // measure and the default box is returned.
    if (floats < 2) return {};
    float left = points[0], right = points[0], bottom = points[1], top = points[1];
    for (std::size_t i = 0; i + 1 < floats; i += 2) {
        left = std::min(left, points[i]), right = std::max(right, points[i]);
        bottom = std::min(bottom, points[i + 1]), top = std::max(top, points[i + 1]);
    }
    // Corners (2,3), (6,3), (6,8) and (2,8) give x 2, y 3, width 4 and height 5.
    return {left, bottom, right - left, top - bottom};
}

TEST_F(ThePack, SkeletonsLoadWithTheirSlotBoxesAndAnimations) {
    forEach<assetgen::SkeletonSpec>([](const Entry& entry, const assetgen::SkeletonSpec& spec) {
        SCOPED_TRACE(entry.name);
        // Created before anything is loaded, so the count at the end covers the atlas, the
        // skeleton data and the posing alike.
        stage::test::LogCapture log;
        stage::RefPtr<stage::Atlas> atlas = stage::Atlas::createFromText(fileText(spec.atlas), "", spec.atlas);
        // Fatal, because the first page is taken by index right after.
        ASSERT_EQ(atlas->getPages().size(), 1u);
        const stage::AtlasPage& page = atlas->getPages()[0];
        EXPECT_EQ(page.name, spec.page);
        const auto pagePicture = stage::Image::decode(fileBytes(spec.page));
        ASSERT_TRUE(pagePicture) << spec.page;
        // The size written in the atlas has to agree with the decoded picture.
        EXPECT_EQ(std::pair(pagePicture->width, pagePicture->height), std::pair(page.width, page.height));

        stage::RefPtr<stage::SkeletonData> data =
            stage::SkeletonData::createFromJson(fileText(entry.name), atlas.get(), 1.0f, entry.name);
        ASSERT_FALSE(data->isEmpty());
        // The skeleton gets a raw pointer; data is declared before it and so outlives it.
        stage::Skeleton skeleton(data.get());
        // Pose first, then world transforms, which are worked out from the pose. The vertices read
        // below depend on both.
        skeleton.setToSetupPose();
        skeleton.updateWorldTransform();
        // Each slot shows its picture where the manifest put it, to the pixel the page rounds it to:
        // that box is what a tap hits.
        for (const auto& declared : spec.slots) {
            const stage::Slot* slot = skeleton.findSlot(declared.name);
            ASSERT_NE(slot, nullptr) << "slot " << declared.name;
            const assetgen::Box box = setupBoxOf(skeleton, *slot);
            // One unit of slack absorbs the rounding: a box declared at x 10.4 and placed at 10
            // passes, one placed at 12 does not.
            EXPECT_NEAR(box.x, declared.box.x, 1.0) << declared.name;
            EXPECT_NEAR(box.y, declared.box.y, 1.0) << declared.name;
            EXPECT_NEAR(box.w, declared.box.w, 1.0) << declared.name;
            EXPECT_NEAR(box.h, declared.box.h, 1.0) << declared.name;
        }
        for (const auto& declared : spec.animations) {
            const stage::Animation* animation = data->findAnimation(declared.name);
            ASSERT_NE(animation, nullptr) << "animation " << declared.name;
            EXPECT_FLOAT_EQ(animation->getDuration(), static_cast<float>(declared.duration)) << declared.name;
        }
        // A load that succeeds but leaves a message in the log still fails.
        EXPECT_EQ(log.count(), 0u) << log.joined();
    });
}

// Runs the emitter for `seconds` in frames of 1/60 s.
void runFor(stage::ParticleEmitter& emitter, float seconds) {
    stage::Random random;
    // A fraction of a frame is dropped: 0.51 s runs 30 frames, not 30.6.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) emitter.update(1.0f / 60, {}, random);
}

TEST_F(ThePack, ParticleFilesReadAsTheirEmittersAndBurstOrLast) {
    forEach<assetgen::ParticleSpec>([](const Entry& entry, const assetgen::ParticleSpec& spec) {
        SCOPED_TRACE(entry.name);
        const auto plist = stage::readPlist(fileText(entry.name), entry.name);
        // Fatal, since the config is read from *plist and needs a dictionary.
        ASSERT_TRUE(plist && plist->type == stage::PlistValue::Type::Dict);
        const auto config = stage::EmitterConfig::fromPlist(*plist, entry.name);
        // The manifest and the engine each have their own EmitterMode, so the value is translated
        // before comparing.
        const bool radial = spec.mode == assetgen::EmitterMode::Radial;
        EXPECT_EQ(config.mode, radial ? stage::EmitterMode::Radial : stage::EmitterMode::Gravity);
        EXPECT_EQ(config.maxParticles, spec.maxParticles);
        EXPECT_FLOAT_EQ(config.duration, static_cast<float>(spec.duration));
        EXPECT_FLOAT_EQ(config.lifespan.base, static_cast<float>(spec.life));
        EXPECT_EQ(config.sourcePosition, stage::Vec2(static_cast<float>(spec.atX), static_cast<float>(spec.atY)));
        // An entry that names no texture must carry its picture inside the plist: it is unpacked
        // first, with why saying what went wrong, and then decoded like any picture file.
        // Otherwise only the file name is compared.
        if (spec.texture.empty()) {
            std::string why;
            const auto picture = stage::unpackEmbeddedPicture(config.textureImageData, why);
            ASSERT_TRUE(picture) << why;
            const auto texture = stage::Image::decode(*picture);
            ASSERT_TRUE(texture) << "the embedded texture does not decode";
            EXPECT_GT(texture->width, 0);
        } else {
            EXPECT_EQ(config.textureFileName, spec.texture);
        }

        // A burst is over once its emission and its longest particle life have passed; an endless
        // emitter still shows particles then.
        stage::ParticleEmitter emitter(config);
        const double longestLife = spec.life + spec.lifeVariance;
        // With duration 0.5, life 1 and variance 0.25 the run lasts 0.5 + 1.25 + 0.1 = 1.85 s. The
        // extra 0.1 s makes up for frames that do not fall exactly on the end. A duration of zero
        // or less means endless, and such an emitter is run for about ten seconds.
        runFor(emitter, static_cast<float>(spec.duration > 0 ? spec.duration + longestLife : 10.0) + 0.1f);
        if (spec.duration > 0) {
            EXPECT_TRUE(emitter.isFinished());
        } else {
            EXPECT_TRUE(emitter.isActive());
            EXPECT_GT(emitter.particleCount(), 0u);
        }
    });
}

TEST_F(ThePack, SoundsAreMp3OrWavAndPlayThroughTheMixer) {
    // Has to be set before SdlAudio opens its device; with SDL's dummy driver the test needs no
    // sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The search paths belong to one instance shared by the whole process, so they are saved here
    // and put back at the end. In between, names are looked up in the pack alone.
    const auto searchPaths = stage::Files::instance().searchPaths();
    stage::Files::instance().setSearchPaths({packFolder().string()});
    {
        // The inner block closes the audio before the old search paths return.
        stage::SdlAudio audio;
        ASSERT_TRUE(audio.isOpen());
        forEach<assetgen::SoundSpec>([&](const Entry& entry, const assetgen::SoundSpec& spec) {
            const SoundFormat format = soundFormat(fileBytes(entry.name));
            EXPECT_NE(format, SoundFormat::Unknown) << entry.name;
            if (spec.kind == assetgen::SoundKind::Music) {
                audio.playBackgroundMusic(entry.name, true);
                EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << entry.name;
                // Stopped so that the next track is judged on its own start.
                audio.stopBackgroundMusic();
            } else {
                // An id of 0 means that nothing was played.
                const unsigned id = audio.playEffect(entry.name);
                EXPECT_NE(id, 0u) << entry.name;
                audio.stopEffect(id);
            }
        });
    }
    stage::Files::instance().setSearchPaths(searchPaths);
}

TEST_F(ThePack, FontsOpenFromThePack) {
    const auto searchPaths = stage::Files::instance().searchPaths();
    stage::Files::instance().setSearchPaths({packFolder().string()});
    forEach<assetgen::FontSpec>([](const Entry& entry, const assetgen::FontSpec&) {
        EXPECT_TRUE(isFontFace(fileBytes(entry.name))) << entry.name;
        // Found in the pack itself, not matched to an installed face by family.
        const std::string path = stage::FontLibrary::instance().resolve(entry.name);
        // Only the file name is compared, as the folder in front of it depends on where the pack
        // lies.
        EXPECT_EQ(std::filesystem::path(path).filename(), entry.name);
        EXPECT_NE(stage::FontLibrary::instance().open(path, 24), nullptr) << entry.name;
    });
    stage::Files::instance().setSearchPaths(searchPaths);
}

}  // namespace
}  // namespace assetpack
