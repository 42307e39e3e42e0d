/*
 * Switches the attachment a slot shows, keeping its key and deform offsets in step.
 */
#include "engine/skeleton/Slot.h"

namespace stage {

void Slot::setAttachment(const Attachment* attachment, const std::string& key) {
    // Updated before the early return, since the same attachment may arrive under another key.
    attachmentKey_ = attachment ? key : std::string();
    if (attachment == attachment_) return;
    attachment_ = attachment;
    deform.clear();
}

}  // namespace stage
