// The idle animations a character with an empty track is given: names its skeleton has, and Robin's
// secret only in the steps where John is free to hear it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/Random.h"
#include "game/levels/morning/IntroIdle.h"
#include "game/levels/morning/IntroScript.h"

namespace game::intro {
namespace {

// Picks taken for each case; the secret must come up more than 600 / 24 = 25 times where it is
// possible, and not once where it is not.
constexpr int kDraws = 600;

TEST(IntroIdle, RobinTellsHisSecretOnlyWhenJohnIsFreeToHearIt) {
    // The fixed seed gives the same picks on every run, so the count below cannot pass one day and
    // fail the next.
    stage::Random::shared().seed(7);
    struct Case {
        int step;
        bool secretsPossible;
    };
    for (Case c : {Case{0, true}, Case{6, false}, Case{7, false}, Case{9, true}, Case{10, false}, Case{12, false},
                   Case{18, false}, Case{20, true}}) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        int secrets = 0;
        for (int i = 0; i < kDraws; ++i) secrets += pickIdleAnimations(Robin, c.step).secretTelling;
        if (c.secretsPossible)
            EXPECT_GT(secrets, kDraws / 24);
        else
            EXPECT_EQ(secrets, 0);
    }
    for (int character : {John, Jack, Ellena, LisaBack, LisaSide})
        for (int i = 0; i < kDraws; ++i) EXPECT_FALSE(pickIdleAnimations(character, 1).secretTelling);
}

TEST(IntroIdle, EveryRunEndsResting) {
    stage::Random::shared().seed(11);
    const std::set<std::string> resting = {"Idle", "Idle_EB"};
    for (int character = 0; character < kCharacterCount; ++character)
        for (int i = 0; i < kDraws; ++i) {
            IdlePick pick = pickIdleAnimations(character, 3);
            // A secret-telling pick is passed over, so the rule about the resting end is checked
            // for ordinary runs only.
            if (pick.secretTelling) continue;
            // Slots of a run may be null, so the last name that is not null counts as its end; a
            // run with no name at all fails the check for null.
            const char* last = nullptr;
            for (const char* name : pick.run)
                if (name) last = name;
            ASSERT_NE(last, nullptr);
            EXPECT_TRUE(resting.count(last)) << last;
        }
}

}  // namespace
}  // namespace game::intro
