// The paper of ClassView: the message as a picture, its eight letters traced one after the other
// through their checkpoints, and red pencil ink stamped into one render texture that shows only
// where the message picture is opaque.
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/core/ScreenFit.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/classroom/ClassScript.h"
#include "game/levels/classroom/ClassView.h"

namespace game {

using namespace classroom;

namespace {

constexpr const char* kPaperBackground = "PopUp_Bg.png";
constexpr const char* kPaperSheet = "Paper_paper.png";
constexpr const char* kPencil = "brush_pencile.png";
// The guides are first made from message 1's pictures; StartPaperWork then gives them the textures
// of the current message, so the message number can be fixed here.
constexpr const char* kFirstGuides = "class_text_1_%d.png";
constexpr const char* kPencilSound = "draw.mp3";
constexpr const char* kWriteVoice = "Write the messages for her.mp3";

constexpr DesignPlace kPaperCentre{384.0f, 512.0f};
constexpr int kCanvasWidth = 768;
constexpr int kCanvasHeight = 1024;
constexpr float kStencilAlpha = 0.95f;
constexpr int kClipZ = 1;
constexpr int kCanvasZ = 1;
constexpr int kProbeZ = -1;
constexpr int kCheckpointZ = 2;

// A checkpoint counts when its box, at 1.4, meets the probe's, at 0.1 around the finger.
constexpr float kProbeScale = 0.1f;
constexpr float kCheckpointScale = 1.4f;
// The checkpoints are invisible, so their opacity is free to serve as a flag: 255, the opacity of
// a new sprite, means still to be traced, and 254 means done.
constexpr uint8_t kUntouched = 255;
constexpr uint8_t kTouched = 254;

// One stamp per unit of finger travel, red, at a random strength and turn.
constexpr float kStampScale = 2.0f;
constexpr int kStampLeastOpacity = 100;
// The remainder runs from 0 to 155, so a stamp's opacity lies between 100 and 255; a larger spread
// would wrap round in uint8_t.
constexpr uint32_t kStampOpacitySpread = 156;
constexpr float kPencilSoundWindow = 7.0f;
constexpr float kCloseAfterWritten = 1.0f;

// The guide of letter n of message m.
std::string guidePicture(int message, int letter) {
    char name[32];
    std::snprintf(name, sizeof name, "class_text_%d_%d.png", message, letter);
    return name;
}

}  // namespace

// messageNumber_ must already be 1 to 3, for it picks the letter tables here and, less one, the
// picture in StartPaperWork. The nodes are made anew under paperLayer_, which replaces the
// pointers left from an earlier paper before a touch can reach them.
void ClassView::CreatePaperPopup() {
    isPaperOpen_ = true;
    strokeNumber_ = 1;
    paperLayer_ = stage::Layer::create();
    addChild(paperLayer_, kPaperZ, kPaperTag);

    stage::Vec2 centre = fitted(kPaperCentre);
    createSprite(paperLayer_, kPaperBackground, centre);
    createSprite(paperLayer_, kPaperSheet, centre);
    for (std::size_t i = 0; i < messagePictures_.size(); ++i) {
        messagePictures_[i] = createSprite(paperLayer_, kMessages[i].picture, centre);
        messagePictures_[i]->setVisible(false);
    }

    probePencil_ = stage::Sprite::create(kPencil);
    probePencil_->setScale(kProbeScale);
    probePencil_->setBlendFunc(stage::BlendFunc::ALPHA_PREMULTIPLIED);
    probePencil_->setVisible(false);
    paperLayer_->addChild(probePencil_, kProbeZ);

    inkClip_ = stage::ClippingNode::create(messagePictures_[0]);
    // Picture pixels with an alpha below 0.95 let no ink through, so soft edges and the
    // transparent surroundings stay free of red.
    inkClip_->setAlphaThreshold(kStencilAlpha);
    paperLayer_->addChild(inkClip_, kClipZ);
    inkCanvas_ = stage::RenderTexture::create(kCanvasWidth, kCanvasHeight);
    inkCanvas_->setPosition(fitted(kPaperCentre));
    inkClip_->addChild(inkCanvas_, kCanvasZ);

    ScreenFit fit = currentFit();
    for (std::size_t n = 0; n < strokeGuides_.size(); ++n) {
        strokeGuides_[n] = stage::Sprite::create(getFormatedString(kFirstGuides, static_cast<int>(n) + 1));
        strokeGuides_[n]->setScale(fit.kx, fit.ky);
        strokeGuides_[n]->setVisible(false);
        inkClip_->addChild(strokeGuides_[n]);
    }

    const MessageLetters& message = messageLetters(messageNumber_);
    createCheckpoints(firstLetterCheckpoints_, kFirstLetterCheckpoints);
    createCheckpoints(wordCheckpoints_, message.word);
    createCheckpoints(youCheckpoints_, message.you);
    StartPaperWork();
}

// Fills the slots in table order and sets the rest to null, which also wipes pointers to sprites
// of the previous paper. With 90 slots and 70 places, slots 70 to 89 end up null. The sprites stay
// hidden, as only their boxes and opacity are used.
void ClassView::createCheckpoints(std::span<stage::Sprite*> slots, std::span<const stage::Vec2> places) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = nullptr;
        if (i >= places.size()) continue;
        stage::Sprite* made = stage::Sprite::create(kPencil);
        made->setScale(kCheckpointScale);
        made->setVisible(false);
        made->setPosition(fitted({places[i].x, places[i].y}));
        paperLayer_->addChild(made, kCheckpointZ);
        slots[i] = made;
    }
}

// Needs the nodes that CreatePaperPopup has just built. It shows the first guide alone;
// letterTraced reveals the others one at a time.
void ClassView::StartPaperWork() {
    playSFX(kWriteVoice);
    const MessageLetters& message = messageLetters(messageNumber_);
    for (std::size_t n = 0; n < strokeGuides_.size(); ++n)
        strokeGuides_[n]->setTexture(guidePicture(messageNumber_, static_cast<int>(n) + 1));
    for (stage::Sprite* picture : messagePictures_) picture->setVisible(false);
    stage::Sprite* shown = messagePictures_[static_cast<std::size_t>(messageNumber_ - 1)];
    shown->setVisible(true);
    inkClip_->setStencil(shown);
    for (std::size_t n = 0; n < strokeGuides_.size(); ++n)
        strokeGuides_[n]->setPosition(fitted({message.letters[n].guide.x, message.letters[n].guide.y}));
    strokeGuides_[0]->setVisible(true);
}

// A letter owns a stretch of one run: with first at 20, index 3 gives slot 23. The letter tables
// must stay within the places that were filled, because tickCheckpoints uses the result without a
// null check.
stage::Sprite* ClassView::checkpoint(const TracedLetter& letter, int index) const {
    std::size_t at = static_cast<std::size_t>(letter.first + index);
    switch (letter.run) {
    case CheckpointRun::FirstLetter: return firstLetterCheckpoints_[at];
    case CheckpointRun::Word: return wordCheckpoints_[at];
    case CheckpointRun::You: return youCheckpoints_[at];
    }
    return nullptr;
}

void ClassView::onTouchesMoved(stage::Touch* touch, stage::Event*) {
    if (!isPaperOpen_) return;
    isInInkZone_ = false;
    probePencil_->setPosition(touchPoint_);
    stage::Vec2 current = touchPoint_;
    stage::Vec2 previous = convertToNodeSpace(touch->getPreviousLocation());
    // Both numbers are used as indexes below, so they are checked first. Once the eighth letter is
    // done strokeNumber_ is 9, which stops tracing and inking while the finished message waits to
    // close.
    bool tracing = messageNumber_ >= 1 && messageNumber_ <= kMessageCount && strokeNumber_ >= 1 &&
                   strokeNumber_ <= kLettersPerMessage;
    if (tracing) {
        const MessageLetters& message = messageLetters(messageNumber_);
        // The letter current as the move began keeps the ink of this move, finished or not.
        const TracedLetter& letter = message.letters[static_cast<std::size_t>(strokeNumber_ - 1)];
        if (tickCheckpoints(letter)) letterTraced();
        ScreenFit fit = currentFit();
        // Divides the screen stretch out again, so that drawsInk gets points in design units: with
        // ky at 1.2, a y of 600 becomes 500.
        auto design = [&fit](const stage::Vec2& point) { return stage::Vec2(point.x / fit.kx, point.y / fit.ky); };
        isInInkZone_ = drawsInk(message, letter, design(previous), design(current));
    }
    if (isInInkZone_) {
        keepPencilSound();
        drawInk(previous, current);
    }
}

// The points may be touched in any order and over several strokes, since the marks stay until the
// paper is rebuilt. A point marked in this call no longer counts as left, so the move that reaches
// the last one finishes the letter.
bool ClassView::tickCheckpoints(const TracedLetter& letter) {
    // The probe must have been moved to the finger beforehand. Its box can be compared with the
    // checkpoints' boxes because they share paperLayer_ as parent.
    stage::Rect probe = probePencil_->getBoundingBox();
    bool left = false;
    for (int i = 0; i < letter.count; ++i) {
        stage::Sprite* point = checkpoint(letter, i);
        if (point->getOpacity() == kUntouched && point->getBoundingBox().intersectsRect(probe))
            point->setOpacity(kTouched);
        left = left || point->getOpacity() == kUntouched;
    }
    return !left;
}

// Letters count from 1 and guides from 0: finishing letter 3 makes strokeNumber_ 4 and shows guide
// 3. Guides already shown stay visible.
void ClassView::letterTraced() {
    if (strokeNumber_ < kLettersPerMessage) {
        ++strokeNumber_;
        strokeGuides_[static_cast<std::size_t>(strokeNumber_ - 1)]->setVisible(true);
        return;
    }
    strokeNumber_ = kLettersPerMessage + 1;
    messageWritten();
}

void ClassView::messageWritten() {
    // The whole message shows red, where ink was drawn and where it was not.
    inkCanvas_->clear(1.0f, 0.0f, 0.0f, 1.0f);
    // The wait runs on the scene and not on the paper, because the call at its end removes the
    // paper.
    runAction(stage::Sequence::create(stage::DelayTime::create(kCloseAfterWritten),
                                      stage::CallFunc::create([this] { CompletePaperWork(); })));
}

// An empty delay on background_ is the timer: while it runs, the sound is left alone. Another
// action on that sprite would keep the pencil silent.
void ClassView::keepPencilSound() {
    if (background_->getNumberOfRunningActions() > 0) return;
    // The sound starts again at most once per window while ink is drawn.
    background_->runAction(stage::DelayTime::create(kPencilSoundWindow));
    stage::Audio& audio = stage::Audio::instance();
    audio.stopEffect(drawSoundId_);
    drawSoundId_ = audio.playEffect(kPencilSound);
}

void ClassView::drawInk(const stage::Vec2& from, const stage::Vec2& to) {
    // Stamps run back from the new point towards the old one: a distance of 3.5 gives three, at 0,
    // 1 and 2 units from the new point. A move of 1 unit or less leaves no ink.
    float distance = from.distance(to);
    inkCanvas_->begin();
    if (distance > 1.0f) {
        // One stamp drawn again and again: each draw is a stamp of its own in the canvas.
        stage::RefPtr<stage::Sprite> stamp(stage::Sprite::create(kPencil));
        stamp->setColor(stage::Color3B(255, 0, 0));
        stamp->setScale(kStampScale);
        int stamps = static_cast<int>(distance);
        for (int i = 0; i < stamps; ++i) {
            stamp->setOpacity(static_cast<uint8_t>(kStampLeastOpacity + randomDraw() % kStampOpacitySpread));
            stamp->setPosition(to + (from - to) * (static_cast<float>(i) / distance));
            stamp->setRotation(static_cast<float>(randomDraw() % 360));
            inkCanvas_->drawNode(stamp.get());
        }
    }
    inkCanvas_->end();
}

void ClassView::onTouchesEnded(stage::Touch*, stage::Event*) {
    // Ends the sound's window too, so the next stroke starts the sound at once instead of waiting
    // out the 7 seconds.
    background_->stopAllActions();
    stage::Audio::instance().stopEffect(drawSoundId_);
}

// Looks the paper up by its tag, so a call with no paper open returns early and schedules no
// second note step. After the removal the pointers to the paper's children are stale, and
// isPaperOpen_ being false is what keeps onTouchesMoved away from them.
void ClassView::CompletePaperWork() {
    stage::Audio::instance().stopEffect(drawSoundId_);
    stage::Node* paper = getChildByTag(kPaperTag);
    if (!paper) return;
    paper->removeFromParentAndCleanup(true);
    paperLayer_ = nullptr;
    isPaperOpen_ = false;
    switch (messageNumber_) {
    case 1: scheduleStep(kFirstNote, kNoteAfterPaper); break;
    case 2: scheduleStep(kSecondNote, kNoteAfterPaper); break;
    case 3: scheduleStep(kThirdNote, kNoteAfterPaper); break;
    default: break;
    }
}

}  // namespace game
