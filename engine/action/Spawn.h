// Runs actions side by side from the same moment; it lasts as long as the longest. A shorter
// action is stopped when its time is up; zero-duration ones run in the first frame.
#pragma once

#include <concepts>
#include <vector>

#include "engine/action/IntervalAction.h"

namespace stage {

class Spawn : public IntervalAction {
public:
    // Spawn::create(a, b, c): nullptr arguments are left out.
    template <class... Parts>
        requires(std::convertible_to<Parts, FiniteTimeAction*> && ...)
    static Spawn* create(Parts... parts) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(parts)...});
    }
    // A spawn built at run time; nullptr entries are left out.
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts);
    bool init(const std::vector<FiniteTimeAction*>& parts);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

protected:
    void updateChildren(double seconds) override;

private:
    struct Part {
        FiniteTimeAction* action = nullptr;  // retained
        double duration = 0.0;
        bool running = false;
    };

    std::vector<Part> parts_;
};

}  // namespace stage
