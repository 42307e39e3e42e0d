// The alphas of the boy's treatment slots, which are the treatment's state: read from and written to
// his skeleton, and kept here for a slot his skeleton lacks (a placeholder for a file that could not
// be read), so the treatment can still be played to its end. Values are kept as written, outside
// 0..1 too; drawing clamps them.
#pragma once

#include <map>
#include <span>
#include <string>

namespace stage {
class SkeletonNode;
}

namespace game::treatment {

class WoundSlots {
public:
    // Slots the skeleton lacks (logged once each) start at `shownAlpha` when listed in `shown`, otherwise at 0.
    WoundSlots(stage::SkeletonNode* skeleton, std::span<const char* const> shown, float shownAlpha = 1.0f);

    float alpha(const std::string& slot) const;
    void setAlpha(const std::string& slot, float alpha);
    // The slot changed by `step`, the sum formed in double precision and stored as a float.
    float add(const std::string& slot, double step);

private:
    stage::SkeletonNode* skeleton_;
    std::map<std::string, float> lacking_;
};

}  // namespace game::treatment
