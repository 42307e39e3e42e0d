// One skeleton idling on its own, the way the level scenes, the level-complete popup and the levels'
// own characters keep theirs: called every frame, the loop looks at one track and, once it has run
// dry (empty, or nothing queued behind what plays, as the loop is told), queues what its picker gives,
// looping off and without delay. With a voice rule it also speaks the voice file of the animation
// the track plays, named by a format of the prefix and the animation ("%s_%s.mp3": "Girl_Idle.mp3").
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stage {
class SkeletonNode;
}

namespace game {

// Lists of file or animation names, kept as constexpr arrays by the scenes.
using NameList = std::span<const char* const>;

class IdleLoop {
public:
    enum class Refill : uint8_t {
        WhenEmpty,          // only a track that holds no entry at all
        WhenNothingQueued,  // always one animation waiting behind the one that plays
    };
    enum class Voicing : uint8_t {
        Silent,
        // Each new animation name, once, when its file exists; nothing is stopped or kept.
        NewName,
        // Each play, when its file exists: a new name stops the skeleton's actions and its idle voice,
        // and a delay as long as the animation on the skeleton keeps the next voice back.
        EveryPlay,
    };
    // The animations to queue now, in order; an empty answer queues nothing.
    using Picker = std::function<std::vector<const char*>()>;

    // One name drawn at random from the list each time (nothing from an empty list).
    static Picker oneOf(NameList names);

    IdleLoop(stage::SkeletonNode* skeleton, int track, Refill refill, Picker pick);
    // A prefix of nullptr leaves the skeleton unvoiced, though EveryPlay still stops on a new name.
    IdleLoop& voiced(Voicing voicing, const char* format, const char* prefix);

    void step();

private:
    void voiceNewName();
    void voiceEveryPlay();
    std::string voiceFile(const std::string& animation) const;

    stage::SkeletonNode* skeleton_;  // kept by the scene graph
    int track_;
    Refill refill_;
    Picker pick_;
    Voicing voicing_ = Voicing::Silent;
    const char* format_ = "";
    const char* prefix_ = nullptr;
    std::string lastName_;  // the last voiced, or for NewName the last seen
    unsigned voiceId_ = 0;
};

}  // namespace game
