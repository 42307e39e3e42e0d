// What a slot can show: a region (a picture quad), a mesh (a picture over triangles, optionally
// weighted to several bones) or a bounding box (an outline for hit tests). Read once, then immutable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

namespace stage {

struct AtlasPage;
struct AtlasRegion;

enum class AttachmentType { Region, Mesh, BoundingBox };

struct Attachment {
    virtual ~Attachment() = default;

    AttachmentType type = AttachmentType::Region;
    std::string name;  // the attachment's own name
    std::string path;  // the atlas region it shows
    Color4F color;
    // Where the pixels are; both nullptr when the skeleton was read without an atlas.
    const AtlasRegion* region = nullptr;
    const AtlasPage* page = nullptr;

protected:
    explicit Attachment(AttachmentType kind) : type(kind) {}
};

struct RegionAttachment : Attachment {
    RegionAttachment() : Attachment(AttachmentType::Region) {}

    float x = 0.0f, y = 0.0f, rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float width = 0.0f, height = 0.0f;  // size of the original (untrimmed) picture, at load scale
    // Corners of the visible quad in the bone's space (bottom-left, top-left, top-right, bottom-right)
    // and their page texture coordinates; set by update().
    float offsets[8] = {};
    Tex2F uvs[4] = {};

    void update();
};

// Vertices in one of two layouts. Unweighted: `vertices` holds x, y pairs in the slot bone's space and
// `bones` is empty. Weighted: per vertex, `bones` holds a count n then n bone indices, and `vertices`
// holds x, y, weight for each of those bones.
struct VertexAttachment : Attachment {
    std::vector<int> bones;
    std::vector<float> vertices;
    int vertexCount = 0;
    // The attachment whose deform keys move this one: itself, or the source of a linked mesh.
    const VertexAttachment* deformSource = this;

    bool isWeighted() const { return !bones.empty(); }
    // Floats of a deform key: 2 per vertex, or 2 per bone influence when weighted.
    std::size_t deformLength() const { return isWeighted() ? vertices.size() / 3 * 2 : vertices.size(); }

protected:
    explicit VertexAttachment(AttachmentType kind) : Attachment(kind) {}
};

struct MeshAttachment : VertexAttachment {
    MeshAttachment() : VertexAttachment(AttachmentType::Mesh) {}

    std::vector<float> regionUVs;  // u, v pairs over the original picture, v down
    std::vector<Tex2F> uvs;        // the same on the atlas page; set by updateUVs()
    std::vector<uint16_t> triangles;
    int hullLength = 0;
    float width = 0.0f, height = 0.0f;

    void updateUVs();
};

struct BoundingBoxAttachment : VertexAttachment {
    BoundingBoxAttachment() : VertexAttachment(AttachmentType::BoundingBox) {}
};

}  // namespace stage
