// The stand-in pack carries every animation levels 6 and 8 may ask of each of their skeletons: the
// teasing's and the chat's own, and every idle pick, whichever the random draws choose.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ChitchatFixture.h"
#include "TeasingFixture.h"

namespace game::test {
namespace {

using Asked = std::map<std::string, std::set<std::string>>;  // skeleton file: animation names

// Names gather in a set per skeleton file, so an animation asked for by several tables is checked
// once.
void askAll(Asked& asked, const std::string& skeleton, NameList names) {
    for (const char* name : names) asked[skeleton].insert(name);
}
void askRun(Asked& asked, const std::string& skeleton, const chitchat::AnimationRun& run) {
    // A run may hold null entries; they name no animation, and building a string from one would be
    // undefined.
    for (const char* name : run)
        if (name) asked[skeleton].insert(name);
}

// Reads the script tables instead of playing the scene, so an idle counts even if no random draw
// picks it.
Asked teasingAsks() {
    using namespace teasing;
    Asked asked;
    // Only these two kinds of beat name an animation; a Say beat, for one, keeps its voice file in
    // the same field.
    auto askBeats = [&](std::span<const Beat> beats) {
        for (const Beat& beat : beats)
            if (beat.kind == BeatKind::SetAnimation || beat.kind == BeatKind::QueueAnimation)
                asked[kCharacters[beat.who].json].insert(beat.name);
    };
    askBeats(kTeasing);
    askBeats(kBoysNudge);
    askAll(asked, kCharacters[Girl].json, kGirlIdles);
    for (int boy : {SecondBoy, FirstBoy}) askAll(asked, kCharacters[boy].json, kBoyIdles);
    asked[kCharacters[Girl].json].insert("Idle_EB");
    return asked;
}

Asked chatAsks() {
    using namespace chitchat;
    Asked asked;
    for (const ChatStep& row : kChatSteps) {
        // Either half of a step may have no speaker, and must be skipped before its speaker
        // indexes kCharacters.
        for (const ChatLine* line : {&row.line, &row.reply}) {
            if (line->speaker == kNobody) continue;
            askRun(asked, kCharacters[line->speaker].json, line->phone);
            // One line asks two skeletons: the speaker's own plays the phone run, the one faceOf
            // gives moves its lips.
            asked[kCharacters[faceOf(line->speaker)].json].insert("Lipsing");
        }
        for (const ChatThought& thought : row.thoughts)
            if (thought.thinker != kNobody) askRun(asked, kCharacters[thought.thinker].json, thought.animations);
    }
    for (int phone : {GirlAtPhone, BoyAtPhone}) askAll(asked, kCharacters[phone].json, kPhoneIdles);
    for (int face : {GirlFace, BoyFace}) askAll(asked, kCharacters[face].json, kFaceIdles);
    return asked;
}

class ConflictStandIn : public LevelFixture {};

TEST_F(ConflictStandIn, EverySkeletonOfTheTeasingAndTheChatHasEveryAnimationAskedOfIt) {
    const struct {
        const char* name;
        stage::Scene* (*scene)();
        Asked asked;
    } cases[] = {
        {"teasing", &Teasing_view::createScene, teasingAsks()},
        {"chat", &chitchat_view::createScene, chatAsks()},
    };
    // Scenes are made inside the loop, each just before it boots, while both lists of names are
    // ready beforehand.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boot(c.scene());
        step();
        for (const auto& [file, names] : c.asked) {
            auto* skeleton = dynamic_cast<stage::SkeletonNode*>(findByFile(file));
            // A skeleton not found ends the whole test, so a failure in the teasing leaves the
            // chat unchecked.
            ASSERT_NE(skeleton, nullptr) << file;
            // A lacking animation lets the loop go on, so one run lists them all; a result of 0
            // counts as lacking.
            for (const std::string& name : names)
                EXPECT_GT(skeleton->findAnimation(name), 0.0f) << file << " lacks " << name;
        }
    }
}

}  // namespace
}  // namespace game::test
