/*
 * Drives the bath scene for its tests by turning points in the bath layer's space into screen
 * touches, each followed by one frame. The last touch point is kept in finger_, from which strokes
 * and releases are worked out. pourPanel() stores the four tool sprites in tools_, so it has to
 * run before a tool is picked, stroked or played through a treatment. Strokes are steered by the
 * held picture's current place, and their count is read back from the captured log.
 */
#include "BathFixture.h"

#include <string_view>

#include "engine/audio/RecordingAudio.h"
#include "engine/skeleton/Slot.h"

namespace game::test {

using namespace bath;

namespace {

constexpr std::string_view kStrokeLog = "dummycounter===";
// The mask goes on (and is rinsed off) over these face checkpoints, away from the first one.
constexpr int kMaskedFrom = 15;
constexpr int kMaskedCount = 4;

constexpr std::size_t at(Tool tool) { return static_cast<std::size_t>(tool); }

}  // namespace

void BathFixture::SetUp() {
    LevelFixture::SetUp();
    // Capture starts after the base set-up and ends before the base tear-down, so each test reads
    // only its own lines.
    log_.emplace("bath");
}

void BathFixture::TearDown() {
    log_.reset();
    LevelFixture::TearDown();
}

Bath_view2* BathFixture::bootBath() { return bootLevel<Bath_view2>(); }

stage::Sprite* BathFixture::heldPicture(Tool tool) const {
    if (tool == Tool::Shampoo) return this->tool(tool);
    return picture(kTools[at(tool)].heldPicture);
}

// -1 marks a slot that isn't found, which keeps it apart from a fully transparent one at 0.
float BathFixture::slotAlpha(const std::string& slot) const {
    stage::Slot* found = tubGirl()->findSlot(slot);
    return found ? found->color.a : -1.0f;
}

// False also comes back when the file was never played, so a test that needs the play must check
// for it separately.
bool BathFixture::playedLooping(const std::string& file) const {
    for (const stage::AudioCall& call : audio().calls())
        if (call.op == stage::AudioCall::Op::PlayEffect && call.file == file) return call.loop;
    return false;
}

stage::Vec2 BathFixture::onScreen(const stage::Vec2& layerPoint) const { return bath()->convertToWorldSpace(layerPoint); }

void BathFixture::touchAt(void (BathFixture::*phase)(float, float), const stage::Vec2& layerPoint) {
    // Stored before the phase runs and in layer space, since strokeOffset() and release() start
    // from it.
    finger_ = layerPoint;
    stage::Vec2 point = onScreen(layerPoint);
    (this->*phase)(point.x, point.y);
    step();
}

void BathFixture::downAt(const stage::Vec2& layerPoint) { touchAt(&BathFixture::down, layerPoint); }

void BathFixture::moveTo(const stage::Vec2& layerPoint) { touchAt(&BathFixture::move, layerPoint); }

void BathFixture::upAt(const stage::Vec2& layerPoint) { touchAt(&BathFixture::up, layerPoint); }

void BathFixture::tapAt(const stage::Vec2& layerPoint) {
    downAt(layerPoint);
    upAt(layerPoint);
}

void BathFixture::openBath() { runTo(0, kThoughtsEnd + 0.1f); }

void BathFixture::fillTub() {
    tapBox(picture(kFaucetPicture));
    step(framesIn(kFaucetTouchesOff) + 1);
}

void BathFixture::pourIn(stage::Sprite* item, const PanelItem& row) {
    downAt(item->getPosition());
    stage::Vec2 target = fitted(row.target);
    // The held item hangs kHeldItemLift from the finger, so the finger goes to the target's centre
    // less that lift.
    moveTo(stage::Vec2{target.x + row.targetSize.width / 2.0f, target.y + row.targetSize.height / 2.0f} -
           kHeldItemLift);
    upAt(finger_);
    // Tilt, pour, home and the wait after it.
    step(framesIn(kBeforeTilt + kTiltTime + kPouring + kUprightTime + kHomeTime + kAfterHome) + 2);
}

void BathFixture::toSecondView() {
    openBath();
    fillTub();
    pourPanel();
}

void BathFixture::pourPanel() {
    pourIn(picture(kFlowerDish.restPicture), kFlowerDish);
    pourIn(picture(kShowerGel.restPicture), kShowerGel);
    // Looked up once here and kept, so later steps reach the same sprites without searching by
    // file again.
    for (Tool each : {Tool::Shampoo, Tool::Shower, Tool::Brush, Tool::Dryer})
        tools_[at(each)] = picture(kTools[at(each)].restPicture);
}

void BathFixture::pick(Tool tool) { downAt(this->tool(tool)->getPosition()); }

void BathFixture::release() { upAt(finger_); }

stage::Vec2 BathFixture::strokeOffset(Tool tool) const {
    stage::Sprite* held = heldPicture(tool);
    if (tool == Tool::Shampoo) return held->getPosition() - finger_;
    stage::Node* tip = findByFile(kTipPicture, held);
    stage::Vec2 tipPoint = bath()->convertToNodeSpace(held->convertToWorldSpace(tip->getPosition()));
    // The brush strokes with its tip point itself; for the shower and dryer the centre lies half a
    // box side below the tip on both axes.
    stage::Vec2 centre = tool == Tool::Brush ? tipPoint : tipPoint - stage::Vec2{kTipBoxSide, kTipBoxSide} / 2.0f;
    return centre - finger_;
}

// With the stroke centre at x 120 and the finger at 100, the offset is 20, so a target of 300
// sends the finger to 280.
void BathFixture::strokeAt(Tool tool, const stage::Vec2& layerPoint) { moveTo(layerPoint - strokeOffset(tool)); }

void BathFixture::strokeOver(Tool tool, const std::vector<stage::Vec2>& points, int moves) {
    // Four points and six moves visit 0, 1, 2, 3, 0, 1. The list must not be empty, as its size is
    // the divisor.
    for (int i = 0; i < moves; ++i) strokeAt(tool, points[static_cast<std::size_t>(i) % points.size()]);
}

void BathFixture::fingerOver(const std::vector<stage::Vec2>& points, int moves) {
    for (int i = 0; i < moves; ++i) fingerAt(points[static_cast<std::size_t>(i) % points.size()]);
}

int BathFixture::strokes() const {
    std::vector<std::string> lines = log_->lines();
    // Searched from the newest line back, so the latest count wins: "dummycounter===7" gives 7.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (line->starts_with(kStrokeLog)) return std::stoi(line->substr(kStrokeLog.size()));
    return -1;
}

void BathFixture::playTreatment(Treatment treatment) {
    const int moves = treatmentRow(treatment).strokes;
    switch (treatment) {
    case Treatment::Mask:
        pick(Tool::Brush);
        strokeOver(Tool::Brush, facePoints(kMaskedFrom, kMaskedCount), moves);
        break;
    case Treatment::MaskRinse:
        pick(Tool::Shower);
        strokeOver(Tool::Shower, facePoints(kMaskedFrom, kMaskedCount), moves);
        break;
    case Treatment::Wetting:
        pick(Tool::Shower);
        strokeOver(Tool::Shower, hairPoints(0, 4), moves);
        break;
    case Treatment::Lather:
        // playUpTo(Treatment::Lather) has already poured, so the bottle's opacity decides whether
        // to pour here. The lather itself is rubbed with the bare finger.
        if (tool(Tool::Shampoo)->getOpacity() == kFree) pourShampoo();
        downAt(hairPoint(0));
        fingerOver(hairPoints(0, moves), moves);
        break;
    case Treatment::ShampooRinse:
        pick(Tool::Shower);
        // One fresh checkpoint per move, unlike the wetting and drying, which cycle over the first
        // four.
        strokeOver(Tool::Shower, hairPoints(0, moves), moves);
        break;
    case Treatment::Drying:
        pick(Tool::Dryer);
        strokeOver(Tool::Dryer, hairPoints(0, 4), moves);
        break;
    }
    release();
}

void BathFixture::playUpTo(Treatment treatment) {
    for (const TreatmentRow& row : kTreatments) {
        if (row.treatment == treatment) break;
        playTreatment(row.treatment);
    }
    // The pour belongs to the lather's own turn, so it is done here to leave the rubbing as the
    // next step.
    if (treatment == Treatment::Lather) pourShampoo();
}

void BathFixture::pourShampoo() {
    pick(Tool::Shampoo);
    stage::Vec2 target = fitted(kPourTarget);
    strokeAt(Tool::Shampoo, {target.x + kPourTargetSize.width / 2.0f, target.y + kPourTargetSize.height / 2.0f});
    release();
    step(framesIn(kPourTouchesOff) + 1);
}

std::vector<stage::Vec2> BathFixture::hairPoints(int first, int count) {
    std::vector<stage::Vec2> points;
    for (int i = first; i < first + count; ++i) points.push_back(hairPoint(i));
    return points;
}

std::vector<stage::Vec2> BathFixture::facePoints(int first, int count) {
    std::vector<stage::Vec2> points;
    // A first of 15 and a count of 4 give checkpoints 15 to 18; the range must stay inside the
    // table.
    for (int i = first; i < first + count; ++i) points.push_back(facePoint(i));
    return points;
}

}  // namespace game::test
