/*
 * Turns skeleton JSON into a SkeletonData, and handles the setup pose here: bones, slots, IK
 * constraints and events. read() parses the text into a tree and walks its sections in a fixed
 * order, since later sections refer to earlier ones by name and look them up in the indices those
 * filled. Bad JSON, a top level that is not an object, or a file without a usable bone ends the
 * read; other bad entries are logged and then skipped or given a default. Positions and lengths
 * are multiplied by scale_ as they are read, while angles and scale factors are taken as they
 * stand.
 */
#include "engine/skeleton/SkeletonJsonReader.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <queue>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"

namespace stage {

namespace {

constexpr const char* kTag = "skeleton";
// Deform and draw-order keys together may hold this many numbers (256 MB).
constexpr std::size_t kKeyBudget = 64u * 1024u * 1024u;

// Six digits leave alpha at 1, eight set it: "ff8000" gives 1.0, about 0.5, 0.0 and alpha 1.0.
// `out` is written only on success, so a caller's default survives a bad string.
bool parseHexColor(std::string_view hex, Color4F& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, value, 16);
        // from_chars stops without an error at the first character it cannot use, so "1g" would
        // pass as 1. Comparing `end` makes both digits count.
        if (ec != std::errc() || end != hex.data() + 2 * i + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

struct NamedMode {
    std::string_view name;
    TransformMode mode;
};
// Names are matched exactly, case included; readBone logs one that is not in the table.
constexpr NamedMode kTransformModes[] = {
    {"normal", TransformMode::Normal},
    {"onlyTranslation", TransformMode::OnlyTranslation},
    {"noRotationOrReflection", TransformMode::NoRotationOrReflection},
    {"noScale", TransformMode::NoScale},
    {"noScaleOrReflection", TransformMode::NoScaleOrReflection},
};

struct NamedBlend {
    std::string_view name;
    BlendMode mode;
};
constexpr NamedBlend kBlendModes[] = {
    {"normal", BlendMode::Normal},
    {"additive", BlendMode::Additive},
    {"multiply", BlendMode::Multiply},
    {"screen", BlendMode::Screen},
};

}  // namespace

// `data` is held by reference and must outlive the reader. The name indices start empty and are
// not cleared by read(), so a reader serves for one file.
SkeletonJsonReader::SkeletonJsonReader(SkeletonData& data, Atlas* atlas, float scale, std::string name)
    : data_(data), atlas_(atlas), scale_(scale), name_(std::move(name)), budget_(kKeyBudget) {}

// The text quotes names from the file, which may be damaged.
void SkeletonJsonReader::warn(const std::string& text) {
    // The text goes in as an argument, not as the format, so a percent sign in a name from the
    // file is printed rather than interpreted.
    Log::warning(kTag, "%s: %s", name_.c_str(), printable(text, 300).c_str());
}

// The whole message is the key, so two different texts are each logged once.
void SkeletonJsonReader::warnOnce(const std::string& text) {
    if (warned_.insert(text).second) warn(text);
}

// Gives -1 for an unknown name, which callers test with `< 0` before using the result as a
// subscript.
int SkeletonJsonReader::find(const NameIndex& index, std::string_view name) {
    auto found = index.find(std::string(name));
    return found == index.end() ? -1 : found->second;
}

// A skin can be found only once readSkin has stored it, so the skin being read does not find
// itself.
const Skin* SkeletonJsonReader::findSkin(std::string_view name) const {
    int index = find(skinsByName_, name);
    return index < 0 ? nullptr : data_.skins_[static_cast<std::size_t>(index)].get();
}

// `failure` is written only on the early returns and left alone on success, so pass it in empty to
// tell the two apart.
void SkeletonJsonReader::read(std::string_view text, std::string& failure) {
    std::string error;
    std::optional<JsonTree> tree = JsonTree::parse(text, &error);
    if (!tree) {
        failure = "not valid JSON (" + error + ")";
        return;
    }
    JsonValue root = tree->root();
    if (!root.isObject()) {
        failure = "the top level is not an object";
        return;
    }
    data_.name_ = name_;
    data_.atlas_ = atlas_;
    readInfo(root["skeleton"]);
    // Bones come first because slots, IK constraints and skins all turn bone names into indices,
    // and weighted vertices need boneFromFileIndex_.
    if (!readBones(root["bones"])) {
        failure = "no bones";
        return;
    }
    // Slots and IK constraints must be in place before the skins: attachments are filed by slot
    // index, and a skin lists its IK constraints by name.
    readSlots(root["slots"]);
    readIkConstraints(root["ik"]);
    noteUnappliedConstraints(root);
    readSkins(root["skins"]);
    readEvents(root["events"]);
    readAnimations(root["animations"]);
    // The count is complete only after readSkins has tried to bind the attachments.
    reportRegionsLacking();
}

// One line for the atlas, however many attachments miss their pictures in it.
void SkeletonJsonReader::reportRegionsLacking() {
    // A count above zero also means atlas_ is not null, since bindRegion returns before counting
    // when there is no atlas.
    if (regionsLacking_ == 0) return;
    Log::missing("atlas", atlas_->getName(),
                 formatString("%zu regions that %s shows are not in it, \"%s\" first; they are drawn as boxes",
                              regionsLacking_, name_.c_str(), firstRegionLacking_.c_str()));
}

void SkeletonJsonReader::readInfo(JsonValue info) {
    data_.version_ = std::string(info.getString("spine"));
    data_.hash_ = std::string(info.getString("hash"));
    // These bounds stay in the file's units; scale_ is not applied to them.
    data_.editorBounds_ = Rect(info.getFloat("x", 0.0f), info.getFloat("y", 0.0f), info.getFloat("width", 0.0f),
                               info.getFloat("height", 0.0f));
    data_.fps_ = info.getFloat("fps", 30.0f);
}

// Bones should come parents first. A parent listed after its child is moved ahead of it (file order
// kept otherwise); an unknown parent, or a loop of parents, makes the bone a root.
bool SkeletonJsonReader::readBones(JsonValue bones) {
    std::size_t count = bones.size();
    // Holds places in the file, not final indices; -1 marks a root. The two differ as soon as a
    // bone is skipped or moved.
    std::vector<int> parentOf(count, -1);
    std::vector<bool> usable(count, false);
    std::unordered_map<std::string, int> fileIndexByName;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name(bones.at(i).getString("name"));
        if (name.empty()) {
            warn(formatString("bone %zu has no name; skipped", i));
            continue;
        }
        // The first bone keeps the name, and children naming it attach to that one. The later bone
        // stays unusable, so its entry in boneFromFileIndex_ remains -1 and vertices weighted to
        // it are refused.
        if (!fileIndexByName.emplace(name, static_cast<int>(i)).second) {
            warn("a second bone named \"" + name + "\"; skipped");
            continue;
        }
        usable[i] = true;
    }
    // Parents are looked up in a second pass because a parent may be listed after its child, when
    // its name was not yet known in the first.
    std::vector<std::vector<int>> children(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!usable[i]) continue;
        JsonValue json = bones.at(i);
        std::string parent(json.getString("parent"));
        if (parent.empty()) continue;
        auto found = fileIndexByName.find(parent);
        if (found == fileIndexByName.end()) {
            warn("bone \"" + std::string(json.getString("name")) + "\" has an unknown parent \"" + parent + "\"; made a root");
            continue;
        }
        if (found->second == static_cast<int>(i)) {
            warn("bone \"" + parent + "\" is its own parent; made a root");
            continue;
        }
        if (found->second > static_cast<int>(i))
            warn("bone \"" + std::string(json.getString("name")) + "\" is listed before its parent \"" + parent + "\"; reordered");
        parentOf[i] = found->second;
        children[static_cast<std::size_t>(found->second)].push_back(static_cast<int>(i));
    }

    // Parents first, otherwise file order: always place the lowest-numbered bone whose parent is placed.
    boneFromFileIndex_.assign(count, -1);
    // std::greater puts the smallest file place on top. Take bones A (parent C), B and C at places
    // 0, 1, 2: B and C start ready, B gets index 0, C gets 1 and releases A, which gets 2.
    // boneFromFileIndex_ is then {2, 0, 1}.
    std::priority_queue<int, std::vector<int>, std::greater<>> ready;
    for (std::size_t i = 0; i < count; ++i)
        if (usable[i] && parentOf[i] < 0) ready.push(static_cast<int>(i));
    std::size_t remaining = static_cast<std::size_t>(std::count(usable.begin(), usable.end(), true));
    // Moves only forward, as a placed bone stays placed, so breaking many loops costs one pass
    // over the bones in total.
    std::size_t nextUnplaced = 0;
    while (remaining > 0) {
        if (ready.empty()) {
            // Only bones in a loop of parents are left: break the loop at its first bone.
            while (!usable[nextUnplaced] || boneFromFileIndex_[nextUnplaced] >= 0) ++nextUnplaced;
            warn("bone \"" + std::string(bones.at(nextUnplaced).getString("name")) + "\" is in a loop of parents; made a root");
            // With bone 0 under 1 and 1 under 0, bone 0 becomes a root, and placing it releases
            // bone 1.
            parentOf[nextUnplaced] = -1;
            ready.push(static_cast<int>(nextUnplaced));
        }
        int fileIndex = ready.top();
        ready.pop();
        if (boneFromFileIndex_[static_cast<std::size_t>(fileIndex)] >= 0) continue;
        int parentFile = parentOf[static_cast<std::size_t>(fileIndex)];
        // The parent was placed before this bone could become ready, so its final index is known
        // and is smaller than this bone's.
        int parent = parentFile < 0 ? -1 : boneFromFileIndex_[static_cast<std::size_t>(parentFile)];
        int index = static_cast<int>(data_.bones_.size());
        // Relies on readBone appending exactly one bone, which lands at this index.
        boneFromFileIndex_[static_cast<std::size_t>(fileIndex)] = index;
        readBone(bones.at(static_cast<std::size_t>(fileIndex)), index, parent);
        --remaining;
        // A bone that was cut out of a loop is still in its old parent's list; the test keeps it
        // from being queued again.
        for (int child : children[static_cast<std::size_t>(fileIndex)])
            if (boneFromFileIndex_[static_cast<std::size_t>(child)] < 0) ready.push(child);
    }
    return !data_.bones_.empty();
}

void SkeletonJsonReader::readBone(JsonValue json, int index, int parent) {
    BoneData bone;
    bone.name = std::string(json.getString("name"));
    bone.index = index;
    bone.parent = parent;
    bone.length = json.getFloat("length", 0.0f) * scale_;
    bone.x = json.getFloat("x", 0.0f) * scale_;
    bone.y = json.getFloat("y", 0.0f) * scale_;
    bone.rotation = json.getFloat("rotation", 0.0f);
    bone.scaleX = json.getFloat("scaleX", 1.0f);
    bone.scaleY = json.getFloat("scaleY", 1.0f);
    bone.shearX = json.getFloat("shearX", 0.0f);
    bone.shearY = json.getFloat("shearY", 0.0f);
    bone.skinRequired = json.getBool("skin", false);
    // "transform" wins when both keys are present.
    JsonValue mode = json["transform"].exists() ? json["transform"] : json["inherit"];
    if (mode.exists()) {
        std::string_view name = mode.asString();
        auto found = std::find_if(std::begin(kTransformModes), std::end(kTransformModes),
                                  [&](const NamedMode& entry) { return entry.name == name; });
        if (found != std::end(kTransformModes)) bone.transformMode = found->mode;
        else warn("bone \"" + bone.name + "\" has an unknown transform \"" + std::string(name) + "\"; normal used");
    } else {
        // Files before the transform modes had two switches.
        bool rotation = json.getBool("inheritRotation", true), scale = json.getBool("inheritScale", true);
        // Both switches off has to be tested first, or the rotation branch would take that case
        // and drop the scale switch.
        if (!rotation && !scale) bone.transformMode = TransformMode::OnlyTranslation;
        else if (!rotation) bone.transformMode = TransformMode::NoRotationOrReflection;
        else if (!scale) bone.transformMode = TransformMode::NoScale;
    }
    // Has to come before the move below, which takes the name out of `bone`.
    bonesByName_.emplace(bone.name, index);
    data_.bones_.push_back(std::move(bone));
}

// A missing colour gives the fallback silently, an unreadable one gives it with a log line.
Color4F SkeletonJsonReader::readColor(JsonValue value, const Color4F& fallback, std::string_view what) {
    if (!value.exists()) return fallback;
    Color4F color = fallback;
    if (!parseHexColor(value.asString(), color)) {
        warn("bad colour \"" + std::string(value.asString()) + "\" for " + std::string(what) + "; default used");
        return fallback;
    }
    return color;
}

void SkeletonJsonReader::readSlots(JsonValue slots) {
    for (auto [unused, json] : slots.items()) {
        (void)unused;
        SlotData slot;
        slot.name = std::string(json.getString("name"));
        std::string bone(json.getString("bone"));
        if (slot.name.empty()) {
            warn("a slot without a name; skipped");
            continue;
        }
        if (slotsByName_.count(slot.name)) {
            warn("a second slot named \"" + slot.name + "\"; skipped");
            continue;
        }
        // The bone is resolved before the slot gets its index, so a skipped slot leaves no gap in
        // data_.slots_.
        slot.bone = boneIndex(bone);
        if (slot.bone < 0) {
            warn("slot \"" + slot.name + "\" is on an unknown bone \"" + bone + "\"; skipped");
            continue;
        }
        slot.index = static_cast<int>(data_.slots_.size());
        slot.color = readColor(json["color"], Color4F::WHITE, "slot \"" + slot.name + "\"");
        // The key alone turns the dark colour on, even when its value cannot be read. Alpha is
        // forced to 1, so the last two digits of an eight-digit value have no effect.
        if (json["dark"].exists()) {
            slot.hasDarkColor = true;
            slot.darkColor = readColor(json["dark"], slot.darkColor, "slot \"" + slot.name + "\"");
            slot.darkColor.a = 1.0f;
        }
        // Kept as a name, since the skins that hold the attachments are read later.
        slot.attachmentName = std::string(json.getString("attachment"));
        std::string_view blend = json.getString("blend", "normal");
        auto found = std::find_if(std::begin(kBlendModes), std::end(kBlendModes),
                                  [&](const NamedBlend& entry) { return entry.name == blend; });
        if (found != std::end(kBlendModes)) slot.blendMode = found->mode;
        else warn("slot \"" + slot.name + "\" has an unknown blend \"" + std::string(blend) + "\"; normal used");
        slotsByName_.emplace(slot.name, slot.index);
        data_.slots_.push_back(std::move(slot));
    }
}

void SkeletonJsonReader::readIkConstraints(JsonValue constraints) {
    for (auto [unused, json] : constraints.items()) {
        (void)unused;
        IkConstraintData ik;
        ik.name = std::string(json.getString("name"));
        for (auto [ignored, bone] : json["bones"].items()) {
            (void)ignored;
            // Unknown bones go in as -1 so that the check below sees them and refuses the whole
            // constraint.
            ik.bones.push_back(boneIndex(bone.asString()));
        }
        ik.target = boneIndex(json.getString("target"));
        bool bonesKnown = std::none_of(ik.bones.begin(), ik.bones.end(), [](int bone) { return bone < 0; });
        // Two bones must be listed parent first: {3, 4} passes only if bone 3 is the parent of
        // bone 4. An empty list or three bones fail. bonesKnown is tested before the subscript
        // because -1 would index far outside the array.
        bool chained = ik.bones.size() == 1 ||
                       (ik.bones.size() == 2 && bonesKnown && data_.bones_[static_cast<std::size_t>(ik.bones[1])].parent == ik.bones[0]);
        bool targetFree = std::find(ik.bones.begin(), ik.bones.end(), ik.target) == ik.bones.end();
        if (!bonesKnown || !chained || ik.target < 0 || !targetFree) {
            warn("IK constraint \"" + ik.name + "\" needs one bone or a bone and its child, and another target bone; skipped");
            continue;
        }
        ik.order = json.getInt("order", 0);
        ik.mix = json.getFloat("mix", 1.0f);
        ik.softness = json.getFloat("softness", 0.0f) * scale_;
        ik.bendPositive = json.getBool("bendPositive", true);
        ik.compress = json.getBool("compress", false);
        ik.stretch = json.getBool("stretch", false);
        ik.uniform = json.getBool("uniform", false);
        ik.skinRequired = json.getBool("skin", false);
        // The values are stored all the same; only the log line depends on this test.
        if (ik.softness != 0.0f || ik.compress || ik.stretch)
            warnOnce("IK softness, compress and stretch are not applied");
        data_.ikConstraints_.push_back(std::move(ik));
    }
    // The sort is stable, so constraints of equal order keep their file order. ikByName_ is filled
    // afterwards because sorting changes the indices.
    std::stable_sort(data_.ikConstraints_.begin(), data_.ikConstraints_.end(),
                     [](const IkConstraintData& a, const IkConstraintData& b) { return a.order < b.order; });
    for (std::size_t i = 0; i < data_.ikConstraints_.size(); ++i)
        ikByName_.emplace(data_.ikConstraints_[i].name, static_cast<int>(i));
}

void SkeletonJsonReader::noteUnappliedConstraints(JsonValue root) {
    // Transform and path constraints are read past: the pose keeps its animated values for those bones.
    if (root["transform"].size() > 0) warn(formatString("%zu transform constraints are not applied", root["transform"].size()));
    if (root["path"].size() > 0) warn(formatString("%zu path constraints are not applied", root["path"].size()));
}

void SkeletonJsonReader::readEvents(JsonValue events) {
    for (auto [name, json] : events.items()) {
        EventData event;
        event.name = std::string(name);
        event.intValue = json.getInt("int", 0);
        event.floatValue = json.getFloat("float", 0.0f);
        event.stringValue = std::string(json.getString("string"));
        event.audioPath = std::string(json.getString("audio"));
        event.volume = json.getFloat("volume", 1.0f);
        event.balance = json.getFloat("balance", 0.0f);
        // The index is the size before the push, so this line has to precede it. emplace does not
        // overwrite: a name met again would keep its first index.
        eventsByName_.emplace(event.name, static_cast<int>(data_.events_.size()));
        data_.events_.push_back(std::move(event));
    }
}

}  // namespace stage
