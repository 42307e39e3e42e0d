// Runs an action a number of times, restarting the same inner action for each round; time left
// over at the end of a round goes into the next. A count of kRepeatForever (0xFFFFFFFE) or more
// runs for the life of the node. An inner action of zero duration runs all its rounds at once, or
// once per frame when repeated for ever.
#pragma once

#include <cstdint>

#include "engine/action/IntervalAction.h"

namespace stage {

class Repeat : public IntervalAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    // Straight to this composite's own time keeping, a call less per frame.
    void step(float dt) final;
    bool stepAndCheckDone(float dt) final;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }
    bool isForever() const;

protected:
    void updateChildren(double seconds) override;

private:
    // One whole round of an inner action that takes no time.
    bool runInstantRound(unsigned run);
    // Makes sure the round in progress has been started; false when this repeat was stopped meanwhile.
    bool startRound(unsigned run);
    void advance(double seconds);

    RefPtr<FiniteTimeAction> inner_;
    double innerDuration_ = 0.0;
    uint64_t round_ = 0;  // the round in progress; the ones before it have run and stopped
    double roundStart_ = 0.0;
    double roundUntil_ = 0.0;  // before this time the round simply goes on
    unsigned times_ = 1;
    bool innerRunning_ = false;
};

}  // namespace stage
