/*
 * Queues a speaker's lip animation and starts a timer on another node that clears the speaker's
 * tracks.
 */
#include "game/kit/LipSync.h"

#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {

void LipsingAnimation(stage::SkeletonNode* speaker, const std::string& name, float seconds, stage::Node* timerNode,
                      std::function<bool()> stillCurrent) {
    if (!speaker || !timerNode) return;
    speaker->setAnimation(kLipSyncTrack, name, false);
    // Starts at 1 because setAnimation above was the first play.
    for (int play = 1; play < kLipSyncPlays; ++play) speaker->addAnimation(kLipSyncTrack, name, false, 0.0f);
    // The timer's callback holds this reference, so the speaker outlives the wait.
    stage::RefPtr<stage::SkeletonNode> kept(speaker);
    timerNode->runAction(stage::Sequence::create(
        stage::DelayTime::create(seconds), stage::CallFunc::create([kept, stillCurrent = std::move(stillCurrent)] {
            if (!stillCurrent || stillCurrent()) kept->clearTracks();
        })));
}

}  // namespace game
