// Repeats an action for the life of the node (a Repeat with the count kRepeatForever).
#pragma once

#include "engine/action/Repeat.h"

namespace stage {

class RepeatForever : public Repeat {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
};

}  // namespace stage
