// One slot of a posed skeleton: the colour and attachment it shows now. The game shows and hides
// clothes and props by this colour's alpha; only a colour key of a playing animation overrides it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/SetupData.h"

namespace stage {

struct Attachment;

class Slot {
public:
    explicit Slot(const SlotData& data) : color(data.color), darkColor(data.darkColor), data_(&data) {}

    const SlotData& data() const { return *data_; }
    const std::string& getName() const { return data_->name; }
    int getIndex() const { return data_->index; }
    int getBoneIndex() const { return data_->bone; }

    // Colours straight (not premultiplied), 0..1. `darkColor` matters only when the slot has one.
    Color4F color;
    Color4F darkColor;

    const Attachment* getAttachment() const { return attachment_; }
    // The key the attachment was looked up under (skins map keys to attachments); "" when none.
    const std::string& getAttachmentKey() const { return attachmentKey_; }
    // Changing the attachment drops the deform offsets of the old one.
    void setAttachment(const Attachment* attachment, const std::string& key);

    // Deform offsets of the current mesh (empty for none).
    std::vector<float> deform;

private:
    const SlotData* data_;
    const Attachment* attachment_ = nullptr;
    std::string attachmentKey_;
};

}  // namespace stage
