/*
 * Keeps one map from key to attachment per slot, in a vector indexed by slot number that grows
 * only when an attachment is set; lookups and removals outside it do nothing.
 */
#include "engine/skeleton/Skin.h"

namespace stage {

void Skin::setAttachment(int slot, const std::string& key, Attachment* attachment) {
    if (slot < 0) return;
    // Setting slot 5 on an empty skin makes six maps, with 0 to 4 left empty.
    if (static_cast<std::size_t>(slot) >= slots_.size()) slots_.resize(static_cast<std::size_t>(slot) + 1);
    // An attachment already under this key is replaced.
    slots_[static_cast<std::size_t>(slot)][key] = attachment;
}

Attachment* Skin::getAttachment(int slot, std::string_view key) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return nullptr;
    const SlotAttachments& attachments = slots_[static_cast<std::size_t>(slot)];
    auto found = attachments.find(key);
    return found == attachments.end() ? nullptr : found->second;
}

void Skin::removeAttachment(int slot, std::string_view key) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return;
    SlotAttachments& attachments = slots_[static_cast<std::size_t>(slot)];
    auto found = attachments.find(key);
    if (found != attachments.end()) attachments.erase(found);
}

}  // namespace stage
