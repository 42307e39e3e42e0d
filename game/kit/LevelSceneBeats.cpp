// The timelines of LevelScene: a table of beats turned into one action sequence.
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/LevelScene.h"
#include "game/kit/SoundHelpers.h"

namespace game {

namespace {

// The entry the beat names, or nullptr (with a log line) when the list has none there.
template <class Entry>
const Entry* castEntry(const std::vector<Entry>& entries, const Beat& beat, const char* what) {
    // A negative who wraps to a huge index here, which the sign test below turns away before the
    // list is read.
    std::size_t index = static_cast<std::size_t>(beat.who);
    // The last test also refuses a null node or an empty function, so callers can use the entry
    // without testing it again.
    if (beat.who >= 0 && index < entries.size() && entries[index]) return &entries[index];
    stage::Log::warning("kit", "a beat at %.2f s names %s %d, which its cast lacks", static_cast<double>(beat.time),
                        what, beat.who);
    return nullptr;
}

stage::Node* castNode(const BeatCast& cast, const Beat& beat) {
    stage::Node* const* node = castEntry(cast.nodes, beat, "node");
    return node ? *node : nullptr;
}

}  // namespace

stage::Sequence* LevelScene::beatSequence(std::span<const Beat> beats, const BeatCast& cast) {
    return stage::Sequence::create(beatSteps(beats, cast));
}

// Walks the beats once, with `at` as the time reached so far, and puts a delay in front of a beat
// only for the gap since then. With from = 0, beats at 0.5, 0.5 and 2.0 give a delay of 0.5, two
// steps and a delay of 1.5 before the third. Beats must be in ascending time: one earlier than
// `at` runs right after the step before it.
std::vector<stage::FiniteTimeAction*> LevelScene::beatSteps(std::span<const Beat> beats, const BeatCast& cast,
                                                            float from) {
    std::vector<stage::FiniteTimeAction*> steps;
    float at = from;
    for (const Beat& beat : beats) {
        if (beat.time > at) {
            // Added before the step is known, so a beat without a step still takes up its time and
            // later beats keep theirs.
            steps.push_back(stage::DelayTime::create(beat.time - at));
            at = beat.time;
        }
        if (stage::FiniteTimeAction* step = beatStep(beat, cast)) steps.push_back(step);
    }
    return steps;
}

stage::FiniteTimeAction* LevelScene::beatStep(const Beat& beat, const BeatCast& cast) {
    // The steps run after this call returns, so they capture copies of the beat's values and not
    // the beat itself. A null name becomes an empty string.
    std::string name = beat.name ? beat.name : "";
    switch (beat.kind) {
    case BeatKind::Say:
        return stage::CallFunc::create([this, name] { sayLine(name); });
    case BeatKind::Effect:
        return stage::CallFunc::create([name] { playSFX(name); });
    case BeatKind::SetAnimation:
    case BeatKind::QueueAnimation: {
        // A missing entry and a node that is not a skeleton both end as nullptr here, and the beat
        // is dropped; only the missing entry is logged.
        auto* skeleton = dynamic_cast<stage::SkeletonNode*>(castNode(cast, beat));
        if (!skeleton) return nullptr;
        int track = beat.track;
        bool loop = beat.loop;
        if (beat.kind == BeatKind::SetAnimation)
            return stage::CallFunc::create(
                [skeleton, track, name, loop] { skeleton->setAnimation(track, name, loop); });
        return stage::CallFunc::create(
            [skeleton, track, name, loop] { skeleton->addAnimation(track, name, loop, 0.0f); });
    }
    case BeatKind::ClearTracks: {
        auto* skeleton = dynamic_cast<stage::SkeletonNode*>(castNode(cast, beat));
        if (!skeleton) return nullptr;
        return stage::CallFunc::create([skeleton] { skeleton->clearTracks(); });
    }
    case BeatKind::Show:
    case BeatKind::Hide: {
        stage::Node* node = castNode(cast, beat);
        if (!node) return nullptr;
        bool visible = beat.kind == BeatKind::Show;
        return stage::CallFunc::create([node, visible] { node->setVisible(visible); });
    }
    case BeatKind::Call: {
        const std::function<void()>* call = castEntry(cast.calls, beat, "call");
        return call ? stage::CallFunc::create(*call) : nullptr;
    }
    case BeatKind::EndLevel:
        return stage::CallFunc::create([this] { showLevelComplete(); });
    // No action of its own, but beatSteps has already added the delay up to its time, so a closing
    // Hold at 5.0 after a beat at 3.0 keeps the sequence running two seconds longer.
    case BeatKind::Hold:
        return nullptr;
    }
    return nullptr;
}

}  // namespace game
