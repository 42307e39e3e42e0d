/*
 * Turns a skeleton spec into Spine JSON, a text atlas and the page picture. The slots' boxes drive
 * all three, so they must be set before makeSkeleton runs. Bones are derived from the boxes, the
 * boxes' rounded sizes are packed into a page, and the resulting places serve both the picture and
 * the atlas, which keeps the two in step. Sizes and places are matched to slots by index, so their
 * order must stay that of spec.slots.
 */
#include "SkeletonMaker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "AtlasPacker.h"
#include "NameColour.h"
#include "PngEncoder.h"
#include "SkeletonLayout.h"
#include "StandInPainter.h"

namespace assetgen {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormatVersion = "3.8.99";

struct BoneSpec {
    std::string name;
    double x{0}, y{0};   // bottom centre of its slots' boxes: the pivot a sway or nod turns about
};

// Bones come out in the order of their first slot. A bone shared by several slots gets the box
// around them all: boxes from x 0 to 10 and from 20 to 30 put its pivot at x = 15, at the lowest y
// of the two.
std::vector<BoneSpec> bonesOf(const SkeletonSpec& spec) {
    std::vector<BoneSpec> bones;
    std::map<std::string, Box> bounds;
    for (const SlotSpec& slot : spec.slots) {
        const std::string& bone = boneOf(slot);
        auto [it, added] = bounds.emplace(bone, slot.box);
        if (added) {
            bones.push_back(BoneSpec{bone});
            continue;
        }
        Box& b = it->second;
        // The far edges are taken before b.x and b.y move, because they are measured from the old
        // corner.
        const double right = std::max(b.x + b.w, slot.box.x + slot.box.w), top = std::max(b.y + b.h, slot.box.y + slot.box.h);
        b.x = std::min(b.x, slot.box.x);
        b.y = std::min(b.y, slot.box.y);
        b.w = right - b.x;
        b.h = top - b.y;
    }
    // Pivots need a second pass: a box is final only after the last slot has widened it.
    for (BoneSpec& bone : bones) {
        const Box& b = bounds[bone.name];
        bone.x = b.x + b.w / 2;
        bone.y = b.y;
    }
    return bones;
}

Json key(double time) { return Json{{"time", time}}; }

Json rotateKeys(std::initializer_list<std::pair<double, double>> timeAngle) {
    Json keys = Json::array();
    for (auto [time, angle] : timeAngle) {
        Json k = key(time);
        k["angle"] = angle;
        keys.push_back(k);
    }
    return keys;
}

// Every animation sways each bone, bobs the whole body and nods the head, ending exactly at its duration
// so that a reader finds the duration from the keys. The name picks the amplitudes, so animations differ.
Json animationOf(const AnimationSpec& animation, const std::vector<BoneSpec>& bones, const std::string& head, double height) {
    const double d = animation.duration;
    // Each choice reads another part of the hash: the remainder by 5 gives a sway of 3 to 7, bit 8
    // the direction and bits 16 and 17 the bob.
    const std::uint64_t hash = stableHash(animation.name);
    const double sway = 3.0 + static_cast<double>(hash % 5);
    const double direction = (hash >> 8) % 2 ? 1.0 : -1.0;
    // The bob is 2 to 5% of the body height but at least 4: a height of 400 gives 8 to 20, while a
    // height of 100 gives 4 or 5.
    const double bob = std::max(4.0, height * (0.02 + static_cast<double>((hash >> 16) % 4) / 100.0));

    Json timelines = Json::object();
    Json bobKeys = Json::array();
    // The first and last keys are equal, so a looped animation does not jump at its seam.
    const std::pair<double, double> bobs[] = {{0.0, 0.0}, {d / 2, bob}, {d, 0.0}};
    for (auto [time, y] : bobs) {
        Json k = key(time);
        k["x"] = 0;
        k["y"] = y;
        bobKeys.push_back(k);
    }
    // Moving the root moves the whole body, since skeletonJson makes each bone its child.
    timelines["root"]["translate"] = bobKeys;
    for (const BoneSpec& bone : bones) {
        // The head nods once to one side and back, while other bones swing to both sides. With no
        // head slot the name is empty and the bones all sway.
        if (bone.name == head)
            timelines[bone.name]["rotate"] = rotateKeys({{0.0, 0.0}, {d / 2, -12.0 * direction}, {d, 0.0}});
        else
            timelines[bone.name]["rotate"] =
                rotateKeys({{0.0, 0.0}, {d / 4, sway * direction}, {d * 3 / 4, -sway * direction}, {d, 0.0}});
    }
    return Json{{"bones", timelines}};
}

// Rounds to whole pixels but never below 1, so that a thin box still gets a region: 0.3 gives 1
// and 2.5 gives 3.
int pixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

std::string skeletonJson(const Entry& entry, const SkeletonSpec& spec, const std::vector<BoneSpec>& bones) {
    double left = 0, bottom = 0, right = 0, top = 0;
    // The first box sets the extents. Starting from the zeros instead would stretch them to the
    // origin for a body that lies wholly to one side of it.
    bool first = true;
    for (const SlotSpec& slot : spec.slots) {
        const Box& b = slot.box;
        left = first ? b.x : std::min(left, b.x);
        bottom = first ? b.y : std::min(bottom, b.y);
        right = first ? b.x + b.w : std::max(right, b.x + b.w);
        top = first ? b.y + b.h : std::max(top, b.y + b.h);
        first = false;
    }

    Json json;
    // A 64-bit value takes 16 hex digits, plus the closing null.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(stableHash(entry.canonical())));
    json["skeleton"] = Json{{"hash", hash}, {"spine", kFormatVersion}, {"x", left}, {"y", bottom},
                            {"width", right - left}, {"height", top - bottom}, {"images", "./images/"}, {"audio", ""}};
    // The root leads the list because Spine readers look up a parent among the bones already read.
    Json boneList = Json::array({Json{{"name", "root"}}});
    for (const BoneSpec& bone : bones) boneList.push_back(Json{{"name", bone.name}, {"parent", "root"}, {"x", bone.x}, {"y", bone.y}});
    json["bones"] = boneList;

    std::map<std::string, const BoneSpec*> boneByName;
    for (const BoneSpec& bone : bones) boneByName[bone.name] = &bone;
    Json slots = Json::array();
    Json attachments = Json::object();
    for (const SlotSpec& slot : spec.slots) {
        // This lookup must succeed, so bones has to come from bonesOf() on the same spec; a
        // missing name would yield a null pointer.
        const BoneSpec& bone = *boneByName[boneOf(slot)];
        slots.push_back(Json{{"name", slot.name}, {"bone", bone.name}, {"attachment", slot.name}});
        // An attachment is placed by its centre, relative to its bone. A slot alone on its bone,
        // 40 wide and 60 high, gets x = 0 and y = 30, because the bone sits at the bottom centre
        // of the box.
        attachments[slot.name][slot.name] = Json{{"x", slot.box.x + slot.box.w / 2 - bone.x},
                                                 {"y", slot.box.y + slot.box.h / 2 - bone.y},
                                                 {"width", pixels(slot.box.w)}, {"height", pixels(slot.box.h)}};
    }
    json["slots"] = slots;
    json["skins"] = Json::array({Json{{"name", "default"}, {"attachments", attachments}}});

    const std::string head = headBoneOf(spec);
    Json animations = Json::object();
    for (const AnimationSpec& a : spec.animations) animations[a.name] = animationOf(a, bones, head, top - bottom);
    // Without animations the key is left out altogether.
    if (!spec.animations.empty()) json["animations"] = animations;
    return json.dump(1, '\t');
}

// Regions carry the slots' names, which are also the attachment names in the JSON; that is how a
// reader pairs the two. The sizes and page.places must have an element for each slot.
std::string atlasText(const SkeletonSpec& spec, const PackedPage& page, const std::vector<RegionSize>& sizes) {
    std::string text = "\n" + spec.page + "\n";
    text += "size: " + std::to_string(page.width) + "," + std::to_string(page.height) + "\n";
    text += "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (std::size_t i = 0; i < spec.slots.size(); ++i) {
        const auto w = std::to_string(sizes[i].w), h = std::to_string(sizes[i].h);
        text += spec.slots[i].name + "\n";
        text += "  rotate: false\n";
        text += "  xy: " + std::to_string(page.places[i].x) + ", " + std::to_string(page.places[i].y) + "\n";
        text += "  size: " + w + ", " + h + "\n";
        // The original size equals the packed size and the offset is 0, as no empty margin is
        // trimmed from a region.
        text += "  orig: " + w + ", " + h + "\n";
        text += "  offset: 0, 0\n";
        text += "  index: -1\n";
    }
    return text;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

std::vector<Output> makeSkeleton(const Entry& entry, const SkeletonSpec& spec, MakeContext& context) {
    const std::vector<BoneSpec> bones = bonesOf(spec);
    std::vector<RegionSize> sizes;
    // The same rounding gives the attachment sizes in the JSON, so a region is drawn at its own
    // size.
    for (const SlotSpec& slot : spec.slots) sizes.push_back(RegionSize{pixels(slot.box.w), pixels(slot.box.h)});
    const PackedPage page = packRegions(sizes);

    Image picture(page.width, page.height);
    for (std::size_t i = 0; i < spec.slots.size(); ++i) {
        const std::string& slot = spec.slots[i].name;
        // The entry's name is part of the colour key, so equal slot names in two skeletons need
        // not share a colour.
        paintStandIn(picture, PixelRect{page.places[i].x, page.places[i].y, sizes[i].w, sizes[i].h},
                     nameColour(entry.name + "/" + slot), slot, context.labels);
    }
    return {Output{entry.name, bytesOf(skeletonJson(entry, spec, bones))},
            Output{spec.atlas, bytesOf(atlasText(spec, page, sizes))}, Output{spec.page, encodePng(picture)}};
}

}  // namespace assetgen
