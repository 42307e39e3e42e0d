// A skin: which attachment each (slot, attachment key) shows. The key is the same in every skin, so
// animations can name it; lookups fall back from the active skin to the default one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

struct Attachment;

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }
    void setAttachment(int slot, const std::string& key, Attachment* attachment);
    Attachment* getAttachment(int slot, std::string_view key) const;
    void removeAttachment(int slot, std::string_view key);

    // Bones and IK constraints that exist only while this skin is active (indices).
    std::vector<int> bones;
    std::vector<int> ikConstraints;

private:
    using SlotAttachments = std::map<std::string, Attachment*, std::less<>>;
    std::string name_;
    std::vector<SlotAttachments> slots_;
};

}  // namespace stage
