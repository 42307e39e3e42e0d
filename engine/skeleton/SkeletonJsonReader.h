// Fills SkeletonData from skeleton JSON (the 3.x line: skins as an object or as an array, both curve
// encodings). Every bad part is skipped with one log line; nothing here throws on bad input.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/JsonTree.h"
#include "engine/skeleton/SkeletonData.h"

namespace stage {

class SkeletonJsonReader {
public:
    SkeletonJsonReader(SkeletonData& data, Atlas* atlas, float scale, std::string name);
    // Sets `failure` (and leaves the data to be thrown away) when the text is not JSON or holds no
    // usable bone.
    void read(std::string_view text, std::string& failure);

private:
    struct PendingLink {
        MeshAttachment* mesh = nullptr;
        Skin* owner = nullptr;
        std::string key;
        int slot = 0;
        std::string sourceSkin;
        std::string sourceKey;
        bool inheritDeform = true;
    };

    // Setup pose (SkeletonJsonReader.cpp).
    void readInfo(JsonValue info);
    bool readBones(JsonValue bones);
    void readBone(JsonValue json, int index, int parent);
    void readSlots(JsonValue slots);
    void readIkConstraints(JsonValue constraints);
    void noteUnappliedConstraints(JsonValue root);
    void readEvents(JsonValue events);
    Color4F readColor(JsonValue value, const Color4F& fallback, std::string_view what);

    // Skins and attachments (SkeletonJsonSkins.cpp).
    void readSkins(JsonValue skins);
    void readSkin(std::string_view name, JsonValue attachments, JsonValue scoped);
    Attachment* readAttachment(JsonValue json, const std::string& key, int slot, Skin& skin);
    // Binds the attachment to its atlas region, or to the atlas's placeholder when it lacks it.
    void bindRegion(Attachment& attachment);
    void reportRegionsLacking();
    bool readVertices(JsonValue json, int vertexCount, VertexAttachment& out, const std::string& where);
    bool readMesh(JsonValue json, MeshAttachment& mesh, const std::string& where);
    void resolveLinkedMeshes();

    // Animations (SkeletonJsonAnimations.cpp).
    void readAnimations(JsonValue animations);
    void readAnimation(std::string_view name, JsonValue json);
    template <class Visit>
    void forEachTimeline(JsonValue section, const char* kind, const Animation& animation, Visit visit);
    void readBoneTimelines(JsonValue bones, Animation& animation);
    void readSlotTimelines(JsonValue slots, Animation& animation);
    void readIkTimelines(JsonValue ik, Animation& animation);
    void readDeformTimelines(JsonValue deform, Animation& animation);
    void readDrawOrder(JsonValue keys, Animation& animation);
    void readEventKeys(JsonValue keys, Animation& animation);
    bool drawOrderOf(JsonValue offsets, std::vector<int>& order);
    template <class Fill>
    bool readKeys(JsonValue keys, int stride, KeyFrames& out, const std::string& what, Fill fill);
    void readCurve(JsonValue key, const std::string& what, KeyFrames& out);
    template <class Visit>
    void forEachKey(JsonValue keys, const std::string& what, Visit visit);
    // Memory for keys that grow with the skeleton (deform, draw order) is capped, so a small file cannot
    // ask for gigabytes. False (with a log line) when `floats` more would pass the cap.
    bool spend(std::size_t floats, const std::string& what);

    void warn(const std::string& text);
    void warnOnce(const std::string& text);

    // Names to indices, so that big files do not cost a search per lookup.
    using NameIndex = std::unordered_map<std::string, int>;
    static int find(const NameIndex& index, std::string_view name);
    int boneIndex(std::string_view name) const { return find(bonesByName_, name); }
    int slotIndex(std::string_view name) const { return find(slotsByName_, name); }
    const Skin* findSkin(std::string_view name) const;

    SkeletonData& data_;
    Atlas* atlas_;
    float scale_;
    std::string name_;
    NameIndex bonesByName_;
    NameIndex slotsByName_;
    NameIndex ikByName_;
    NameIndex skinsByName_;
    NameIndex eventsByName_;
    NameIndex animationsByName_;
    std::vector<int> boneFromFileIndex_;  // weighted vertices name bones by their place in the file
    std::vector<PendingLink> links_;
    std::set<std::string> warned_;
    std::size_t budget_ = 0;
    std::size_t regionsLacking_ = 0;
    std::string firstRegionLacking_;
};

}  // namespace stage
