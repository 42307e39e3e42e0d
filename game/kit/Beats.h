// A level's timeline as a constexpr table of rows: at `time` seconds from the start of the timeline,
// one thing happens. LevelScene::beatSequence turns the rows, in order, into one action sequence (a
// wait up to each row's time, then the row as an instant step); the level runs it on the node the
// timeline belongs to, so that pausing the scene pauses it and removing that node drops what is left.
// Rows name the nodes and calls of a cast by number:
//
//     enum ChainCast : int { kGirl, kBubble };
//     enum ChainCall : int { kCelebrate };
//     constexpr Beat kChain[] = {
//         Beat::setAnimation(1.2f, kGirl, "WakeUp", 1),
//         Beat::effect(1.2f, "Good morning.mp3"),
//         Beat::show(7.2f, kBubble),
//         Beat::call(17.2f, kCelebrate),
//         Beat::endLevel(19.2f),
//     };
//     runAction(beatSequence(kChain, {.nodes = {girl, bubble}, .calls = {[this] { celebrate(); }}}));
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace stage {
class Node;
}

namespace game {

enum class BeatKind : uint8_t {
    Say,             // a voice line the scene keeps, by its row's rule (LevelScene::sayLine)
    Effect,          // a sound nothing will stop (playSFX)
    SetAnimation,    // on a skeleton of the cast, replacing what its track holds
    QueueAnimation,  // behind what the skeleton's track holds
    ClearTracks,     // every track of a skeleton of the cast
    Show,
    Hide,
    Call,      // one of the cast's calls
    EndLevel,  // the level-complete popup (LevelScene::showLevelComplete)
    Hold,      // nothing happens: the timeline lasts until then
};

struct Beat {
    float time = 0.0f;
    BeatKind kind = BeatKind::Hold;
    int who = 0;                 // the cast's node (animations, show, hide) or call
    const char* name = nullptr;  // the file said or played, or the animation set or queued
    int track = 0;
    bool loop = false;

    static constexpr Beat say(float time, const char* file) { return {time, BeatKind::Say, 0, file}; }
    static constexpr Beat effect(float time, const char* file) { return {time, BeatKind::Effect, 0, file}; }
    static constexpr Beat setAnimation(float time, int skeleton, const char* animation, int track = 0,
                                       bool loop = false) {
        return {time, BeatKind::SetAnimation, skeleton, animation, track, loop};
    }
    static constexpr Beat queueAnimation(float time, int skeleton, const char* animation, int track = 0,
                                         bool loop = false) {
        return {time, BeatKind::QueueAnimation, skeleton, animation, track, loop};
    }
    static constexpr Beat clear(float time, int skeleton) { return {time, BeatKind::ClearTracks, skeleton}; }
    static constexpr Beat show(float time, int node) { return {time, BeatKind::Show, node}; }
    static constexpr Beat hide(float time, int node) { return {time, BeatKind::Hide, node}; }
    static constexpr Beat call(float time, int call) { return {time, BeatKind::Call, call}; }
    static constexpr Beat endLevel(float time) { return {time, BeatKind::EndLevel}; }
    static constexpr Beat hold(float time) { return {time, BeatKind::Hold}; }
};

// What a timeline's rows name by number.
struct BeatCast {
    std::vector<stage::Node*> nodes{};
    std::vector<std::function<void()>> calls{};
};

}  // namespace game
