// What progress actions drive: a node that shows a percentage (the progress timer implements it).
#pragma once

namespace stage {

class PercentageTarget {
public:
    virtual ~PercentageTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;

protected:
    PercentageTarget() = default;
    PercentageTarget(const PercentageTarget&) = default;
    PercentageTarget& operator=(const PercentageTarget&) = default;
};

}  // namespace stage
