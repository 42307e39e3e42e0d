// Everything read from one skeleton file (with its atlas) at one load scale: setup pose, skins and
// animations. Immutable once read, shared by every node that shows it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SetupData.h"
#include "engine/skeleton/Skin.h"

namespace stage {

class SkeletonData : public Ref {
public:
    // Seconds of each animation a placeholder is asked for.
    static constexpr float kPlaceholderAnimationSeconds = 1.0f;
    // The placeholder's box at load scale 1, standing on the skeleton's origin (feet, bottom centre)
    // as a figure does.
    static constexpr float kPlaceholderWidth = 160.0f;
    static constexpr float kPlaceholderHeight = 400.0f;

    // Reads the JSON and atlas files through Files; never nullptr. Each file that is missing or
    // unreadable is logged once. Without a readable JSON file the data is a placeholder: one box
    // where the skeleton stands, and any animation asked for plays, keying nothing, for
    // kPlaceholderAnimationSeconds. Without a readable atlas or page the bones, slots and animations
    // stay, and each attachment shows the placeholder picture over its own box.
    static SkeletonData* createFromFiles(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    // Reads skeleton JSON text. `atlas` may be nullptr (attachments then have no pixels); when given,
    // attachments whose region it lacks show the atlas's placeholder, and one line names the atlas.
    // Bad parts are skipped with a log line each.
    // Unreadable text gives empty data and a log line, or, with `failure`, the reason there instead.
    // Never nullptr.
    static SkeletonData* createFromJson(std::string_view json, Atlas* atlas, float scale = 1.0f,
                                        const std::string& nameForLog = "", std::string* failure = nullptr);

    // Nothing was read from a skeleton file: no bones, or a placeholder standing in.
    bool isEmpty() const { return bones_.empty() || placeholder_; }
    bool isPlaceholder() const { return placeholder_; }
    const std::string& getName() const { return name_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getHash() const { return hash_; }
    // The setup-pose bounds the editor wrote (a size hint only).
    const Rect& getEditorBounds() const { return editorBounds_; }
    float getFps() const { return fps_; }
    Atlas* getAtlas() const { return atlas_.get(); }

    const std::vector<BoneData>& getBones() const { return bones_; }
    const std::vector<SlotData>& getSlots() const { return slots_; }
    const std::vector<IkConstraintData>& getIkConstraints() const { return ikConstraints_; }
    const std::vector<EventData>& getEvents() const { return events_; }
    // Skins in file order; the default skin (nullptr when the file has none) is among them.
    const std::vector<std::unique_ptr<Skin>>& getSkins() const { return skins_; }
    const Skin* getDefaultSkin() const { return defaultSkin_; }
    // Animations in file order.
    const std::vector<Animation>& getAnimations() const { return animations_; }

    int findBoneIndex(std::string_view name) const;
    int findSlotIndex(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    // nullptr when unknown; a placeholder makes the animation on first request and keeps it.
    const Animation* findAnimation(std::string_view name) const;
    int findEventIndex(std::string_view name) const;
    int findIkConstraintIndex(std::string_view name) const;

private:
    friend class SkeletonJsonReader;
    SkeletonData() = default;
    static SkeletonData* createEmpty(const std::string& name);
    static SkeletonData* createPlaceholder(const std::string& name, float scale);

    std::string name_;
    std::string version_;
    std::string hash_;
    Rect editorBounds_;
    float fps_ = 30.0f;
    RefPtr<Atlas> atlas_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<IkConstraintData> ikConstraints_;
    std::vector<EventData> events_;
    std::vector<std::unique_ptr<Attachment>> attachments_;
    std::vector<std::unique_ptr<Skin>> skins_;
    const Skin* defaultSkin_ = nullptr;
    std::vector<Animation> animations_;
    bool placeholder_ = false;
    // A map, so that entries pointing at them stay valid as more are made.
    mutable std::map<std::string, Animation, std::less<>> placeholderAnimations_;
};

}  // namespace stage
