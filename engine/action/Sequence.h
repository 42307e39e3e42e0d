// Runs actions one after another. Time left over when a step ends goes into the next step in the
// same frame; a zero-duration step is started, updated with t = 1 and stopped as soon as it is
// reached, so several in a row run in one frame. Each step is stopped as the sequence moves on;
// stopping the sequence stops the step that is running.
#pragma once

#include <concepts>
#include <vector>

#include "engine/action/IntervalAction.h"

namespace stage {

class Sequence : public IntervalAction {
public:
    // Sequence::create(a, b, c): nullptr arguments are left out.
    template <class... Steps>
        requires(std::convertible_to<Steps, FiniteTimeAction*> && ...)
    static Sequence* create(Steps... steps) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(steps)...});
    }
    // A sequence built at run time; nullptr entries are left out.
    static Sequence* create(const std::vector<FiniteTimeAction*>& steps);
    bool init(const std::vector<FiniteTimeAction*>& steps);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    // Straight to this composite's own time keeping, a call less per frame.
    void step(float dt) final;
    bool stepAndCheckDone(float dt) final;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

    std::size_t getStepCount() const { return steps_.size(); }

protected:
    void updateChildren(double seconds) override;

private:
    struct Step {
        FiniteTimeAction* action = nullptr;  // retained
        double start = 0.0;
        double duration = 0.0;
    };
    void advance(double seconds);

    std::vector<Step> steps_;
    std::size_t current_ = 0;  // steps before it have run and stopped
    // The current step once started and until stopped, with what the frame-to-frame path needs.
    FiniteTimeAction* running_ = nullptr;
    double runningStart_ = 0.0;
    double runningUntil_ = 0.0;  // before this time the step simply goes on
};

}  // namespace stage
