// Skins and their attachments.
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonJsonReader.h"

namespace stage {

namespace {

// Stands for "no number given". It survives multiplication by scale_, so a missing size can still
// be recognised afterwards, but only with std::isnan, as NaN compares unequal even to itself.
constexpr float kAbsent = std::numeric_limits<float>::quiet_NaN();

// Numbers of an array, or false when it is not an array of numbers.
bool readFloats(JsonValue array, std::vector<float>& out) {
    if (!array.isArray()) return false;
    // On a false return `out` may hold the numbers read up to the bad one, so callers must not use
    // it then.
    out.clear();
    out.reserve(array.size());
    for (auto [unused, value] : array.items()) {
        (void)unused;
        // Strings are passed on to asFloat; one that comes back as kAbsent fails the whole array.
        if (!value.isNumber() && !value.isString()) return false;
        float number = value.asFloat(kAbsent);
        if (std::isnan(number)) return false;
        out.push_back(number);
    }
    return true;
}

// The limit itself is excluded: with limit 3, the values 0, 1 and 2 pass while 2.5, 3 and -1 fail.
// NaN fails too, since its comparisons are false. Callers rely on this before casting to an
// integer or using the value as a subscript.
bool isWholeNumber(float value, float limit) { return value >= 0.0f && value < limit && std::floor(value) == value; }

}  // namespace

// 3.8 and later: an array of {name, attachments, bones, ik, ...}; before: an object of name -> attachments.
void SkeletonJsonReader::readSkins(JsonValue skins) {
    if (skins.isArray()) {
        for (auto [unused, skin] : skins.items()) {
            (void)unused;
            readSkin(skin.getString("name"), skin["attachments"], skin);
        }
    } else {
        // The older form has no per-skin bones or constraints, so an empty value is passed and
        // both of those lists stay empty.
        for (auto [name, attachments] : skins.items()) readSkin(name, attachments, JsonValue());
    }
    // Has to wait for the last skin, because a linked mesh may name a skin that comes later in the
    // file.
    resolveLinkedMeshes();
}

void SkeletonJsonReader::readSkin(std::string_view name, JsonValue attachments, JsonValue scoped) {
    // The first skin of a name wins. Later ones are dropped whole, not merged into it.
    if (name.empty() || findSkin(name)) {
        warn("a skin without a name or with a name used before (\"" + std::string(name) + "\"); skipped");
        return;
    }
    // Lives on the heap, so its address stays the same when the pointer moves into data_.skins_.
    // links_ and defaultSkin_ both depend on that.
    auto skin = std::make_unique<Skin>(std::string(name));
    for (auto [unused, bone] : scoped["bones"].items()) {
        (void)unused;
        int index = boneIndex(bone.asString());
        if (index >= 0) skin->bones.push_back(index);
        else warn("skin \"" + skin->getName() + "\" lists an unknown bone \"" + std::string(bone.asString()) + "\"");
    }
    for (auto [unused, constraint] : scoped["ik"].items()) {
        (void)unused;
        int index = find(ikByName_, constraint.asString());
        // An unknown constraint is passed over without a log line; readIkConstraints has already
        // logged the ones it refused.
        if (index >= 0) skin->ikConstraints.push_back(index);
    }
    for (auto [slotName, entries] : attachments.items()) {
        int slot = slotIndex(slotName);
        if (slot < 0) {
            warn("skin \"" + skin->getName() + "\" has attachments for an unknown slot \"" + std::string(slotName) + "\"; skipped");
            continue;
        }
        for (auto [key, json] : entries.items()) {
            std::string keyName(key);
            // The skin receives a plain pointer; data_.attachments_ owns the object.
            if (Attachment* attachment = readAttachment(json, keyName, slot, *skin))
                skin->setAttachment(slot, keyName, attachment);
        }
    }
    if (skin->getName() == "default") data_.defaultSkin_ = skin.get();
    // The index is the size before the push, so the order of these two lines matters.
    skinsByName_.emplace(skin->getName(), static_cast<int>(data_.skins_.size()));
    data_.skins_.push_back(std::move(skin));
}

// Builds one attachment in three steps: read the fields of its type, bind it to the atlas, then
// work out what depends on the bound region. Null means it was skipped and nothing was stored.
// Otherwise the result belongs to data_.attachments_.
Attachment* SkeletonJsonReader::readAttachment(JsonValue json, const std::string& key, int slot, Skin& skin) {
    std::string where = "attachment \"" + key + "\" of slot \"" + data_.slots_[static_cast<std::size_t>(slot)].name +
                        "\" in skin \"" + skin.getName() + "\"";
    if (!json.isObject()) {
        warn(where + " is not an object; skipped");
        return nullptr;
    }
    std::string type(json.getString("type", "region"));
    std::unique_ptr<Attachment> attachment;
    std::optional<PendingLink> link;
    if (type == "region") {
        auto region = std::make_unique<RegionAttachment>();
        region->x = json.getFloat("x", 0.0f) * scale_;
        region->y = json.getFloat("y", 0.0f) * scale_;
        region->rotation = json.getFloat("rotation", 0.0f);
        region->scaleX = json.getFloat("scaleX", 1.0f);
        region->scaleY = json.getFloat("scaleY", 1.0f);
        // A missing width or height stays NaN here and is replaced once the region is known.
        region->width = json.getFloat("width", kAbsent) * scale_;
        region->height = json.getFloat("height", kAbsent) * scale_;
        attachment = std::move(region);
    } else if (type == "mesh" || type == "skinnedmesh" || type == "weightedmesh" || type == "linkedmesh") {
        // The four names share this branch. Weighted and plain vertices are told apart by their
        // count in readVertices, not by the type name.
        auto mesh = std::make_unique<MeshAttachment>();
        mesh->width = json.getFloat("width", 0.0f) * scale_;
        mesh->height = json.getFloat("height", 0.0f) * scale_;
        if (type == "linkedmesh") {
            // "deform" wins over "timelines", and with neither the link inherits deform keys.
            JsonValue inherit = json["deform"].exists() ? json["deform"] : json["timelines"];
            // Holds the raw mesh pointer, which stays valid because moving the unique_ptr does not
            // move the mesh. The geometry remains empty until resolveLinkedMeshes.
            link = PendingLink{mesh.get(), &skin, key, slot, std::string(json.getString("skin", "default")),
                               std::string(json.getString("parent")), inherit.asBool(true)};
        } else if (!readMesh(json, *mesh, where)) {
            return nullptr;
        }
        attachment = std::move(mesh);
    } else if (type == "boundingbox") {
        auto box = std::make_unique<BoundingBoxAttachment>();
        int vertexCount = json.getInt("vertexCount", 0);
        // A missing "vertexCount" reads as 0, which readVertices refuses.
        if (!readVertices(json["vertices"], vertexCount, *box, where)) return nullptr;
        attachment = std::move(box);
    } else if (type == "path" || type == "point" || type == "clipping") {
        // The text contains only the type, so a file with many paths gets one line for paths.
        warnOnce(type + " attachments are not supported; skipped");
        return nullptr;
    } else {
        warn(where + " has an unknown type \"" + type + "\"; skipped");
        return nullptr;
    }
    // The path falls back to the name and the name to the key: key "head" with name "head-a" and
    // no path looks up the region "head-a".
    attachment->name = std::string(json.getString("name", key));
    attachment->path = std::string(json.getString("path", attachment->name));
    attachment->color = readColor(json["color"], Color4F::WHITE, where);
    // Has to come before the size defaults and updateUVs below, which work with the bound region.
    // A bounding box has no picture to bind.
    if (attachment->type != AttachmentType::BoundingBox) bindRegion(*attachment);
    if (attachment->type == AttachmentType::Region) {
        auto& region = static_cast<RegionAttachment&>(*attachment);
        // Without a size the attachment shows its picture at the picture's own size.
        const AtlasRegion* pixels = region.region;
        // A picture 64 pixels wide at scale_ 0.5 gives a width of 32. Without a region the size
        // becomes 0.
        if (std::isnan(region.width)) region.width = pixels ? static_cast<float>(pixels->originalWidth) * scale_ : 0.0f;
        if (std::isnan(region.height)) region.height = pixels ? static_cast<float>(pixels->originalHeight) * scale_ : 0.0f;
        region.update();
    }
    // A linked mesh has no UVs yet at this point; resolveLinkedMeshes calls this again after
    // copying them.
    if (attachment->type == AttachmentType::Mesh) static_cast<MeshAttachment&>(*attachment).updateUVs();
    if (link) links_.push_back(std::move(*link));
    data_.attachments_.push_back(std::move(attachment));
    return data_.attachments_.back().get();
}

void SkeletonJsonReader::bindRegion(Attachment& attachment) {
    // Without an atlas the attachment is kept, with region and page left as they were.
    if (!atlas_) return;
    const AtlasRegion* region = atlas_->findRegion(attachment.path);
    // The post-increment makes only the first miss store its path; reportRegionsLacking names that
    // one and gives the count.
    if (!region) {
        // A placeholder atlas stands for a file reported already; a real one is named once, at the end.
        if (!atlas_->isPlaceholder() && regionsLacking_++ == 0) firstRegionLacking_ = attachment.path;
        // With the placeholder in its place, an attachment that lacks its picture still gets both
        // a region and a page.
        region = &atlas_->placeholderRegion();
    }
    attachment.region = region;
    attachment.page = &atlas_->pageOf(*region);
}

// Plain x, y pairs when there are exactly two numbers per vertex; otherwise per vertex a bone count and
// that many (bone index, x, y, weight) groups.
bool SkeletonJsonReader::readVertices(JsonValue json, int vertexCount, VertexAttachment& out, const std::string& where) {
    // On failure `out` may be half filled, so callers drop the attachment.
    std::vector<float> numbers;
    if (!readFloats(json, numbers) || vertexCount <= 0) {
        warn(where + " has no readable vertices; skipped");
        return false;
    }
    out.vertexCount = vertexCount;
    std::size_t plainLength = static_cast<std::size_t>(vertexCount) * 2;
    // The length alone decides the format. Three vertices take 6 plain numbers, while weighted
    // ones with at least one bone each take 15 or more, so the two do not collide.
    if (numbers.size() == plainLength) {
        for (float& value : numbers) value *= scale_;
        out.vertices = std::move(numbers);
        return true;
    }
    float fileBones = static_cast<float>(boneFromFileIndex_.size());
    std::size_t cursor = 0;
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        // The upper limit also keeps the cast to an integer in range.
        if (cursor >= numbers.size() || !isWholeNumber(numbers[cursor], 1e6f)) {
            warn(where + " has weighted vertices that do not add up; skipped");
            return false;
        }
        std::size_t influences = static_cast<std::size_t>(numbers[cursor++]);
        // Counts the whole groups of four still left: with 9 numbers remaining, at most 2
        // influences fit. This keeps the reads up to cursor + 3 inside the array.
        if (influences > (numbers.size() - cursor) / 4) {
            warn(where + " has weighted vertices that do not add up; skipped");
            return false;
        }
        // `bones` holds a count followed by that many bone indices, and `vertices` holds x, y,
        // weight for each influence. A vertex on two bones adds 3 entries to the first and 6 to
        // the second.
        out.bones.push_back(static_cast<int>(influences));
        for (std::size_t n = 0; n < influences; ++n, cursor += 4) {
            float fileBone = numbers[cursor];
            // The file counts bones by their place in its list, which readBones may have changed,
            // so the number is translated. A skipped bone translates to -1 and is refused like one
            // out of range.
            int bone = isWholeNumber(fileBone, fileBones) ? boneFromFileIndex_[static_cast<std::size_t>(fileBone)] : -1;
            if (bone < 0) {
                warn(where + formatString(" weights vertex %d to bone %g, which does not exist; skipped", vertex,
                                          static_cast<double>(fileBone)));
                return false;
            }
            out.bones.push_back(bone);
            out.vertices.push_back(numbers[cursor + 1] * scale_);
            out.vertices.push_back(numbers[cursor + 2] * scale_);
            // A weight is a share, not a length, so it is not scaled.
            out.vertices.push_back(numbers[cursor + 3]);
        }
    }
    // Numbers left over mean that the counts and the vertex total disagree.
    if (cursor != numbers.size()) {
        warn(where + " has weighted vertices that do not add up; skipped");
        return false;
    }
    return true;
}

bool SkeletonJsonReader::readMesh(JsonValue json, MeshAttachment& mesh, const std::string& where) {
    std::vector<float> indices;
    // Six numbers are three vertices, the fewest that make a triangle.
    if (!readFloats(json["uvs"], mesh.regionUVs) || mesh.regionUVs.size() % 2 != 0 || mesh.regionUVs.size() < 6 ||
        !readFloats(json["triangles"], indices)) {
        warn(where + " is a mesh without readable uvs and triangles; skipped");
        return false;
    }
    std::size_t vertexCount = mesh.regionUVs.size() / 2;
    // Triangle corners are stored as uint16_t, so each vertex number has to fit in one.
    if (vertexCount > std::numeric_limits<uint16_t>::max()) {
        warn(where + formatString(" has %zu vertices, more than a mesh may have; skipped", vertexCount));
        return false;
    }
    // The vertex count comes from the UVs, so the vertex list has to match them.
    if (!readVertices(json["vertices"], static_cast<int>(vertexCount), mesh, where)) return false;
    if (indices.size() % 3 != 0) warn(where + " has a triangle list that is not whole triangles; the rest dropped");
    mesh.triangles.reserve(indices.size() / 3 * 3);
    // Stops before an incomplete triangle: of 7 indices the first 6 are used.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            // Checked before the cast, because converting a float that uint16_t cannot hold is
            // undefined. One bad corner drops the whole mesh.
            if (!isWholeNumber(indices[corner], static_cast<float>(vertexCount))) {
                warn(where + formatString(" has a triangle corner %g past its %zu vertices; skipped",
                                          static_cast<double>(indices[corner]), vertexCount));
                return false;
            }
            mesh.triangles.push_back(static_cast<uint16_t>(indices[corner]));
        }
    }
    mesh.hullLength = std::clamp(json.getInt("hull", 0), 0, static_cast<int>(vertexCount));
    return true;
}

// Linked meshes borrow the geometry of a mesh in another (or the same) skin, which may be read later or
// be linked itself, so they are resolved last, as long as each round resolves something.
void SkeletonJsonReader::resolveLinkedMeshes() {
    std::vector<PendingLink> pending = std::move(links_);
    std::vector<const MeshAttachment*> unresolved;
    // Meshes that still have no geometry. Copying from one of them would pass on empty arrays, so
    // a link to such a mesh waits for a later round.
    for (const PendingLink& link : pending) unresolved.push_back(link.mesh);
    auto isUnresolved = [&](const MeshAttachment* mesh) {
        return std::find(unresolved.begin(), unresolved.end(), mesh) != unresolved.end();
    };
    bool progress = true;
    // If A links to B and B to the plain mesh C, the first round skips A and fills B, and the
    // second fills A. Every further round needs at least one success in the one before, so links
    // in a ring or to a mesh that does not exist end the loop and stay in `pending`.
    while (progress && !pending.empty()) {
        progress = false;
        for (auto link = pending.begin(); link != pending.end();) {
            const Skin* skin = findSkin(link->sourceSkin);
            // The source is looked up in the same slot as the linked mesh.
            const Attachment* found = skin ? skin->getAttachment(link->slot, link->sourceKey) : nullptr;
            const auto* source = found && found->type == AttachmentType::Mesh ? static_cast<const MeshAttachment*>(found) : nullptr;
            if (!source || isUnresolved(source)) {
                ++link;
                continue;
            }
            MeshAttachment& mesh = *link->mesh;
            mesh.bones = source->bones;
            mesh.vertices = source->vertices;
            mesh.vertexCount = source->vertexCount;
            mesh.regionUVs = source->regionUVs;
            mesh.triangles = source->triangles;
            mesh.hullLength = source->hullLength;
            // Takes the source's deformSource, not the source itself, so a chain of inheriting
            // links ends at the same mesh. A link that does not inherit answers only to its own
            // deform keys.
            mesh.deformSource = link->inheritDeform ? source->deformSource : &mesh;
            // Only geometry was copied: the mesh keeps its own region, colour and size, and its
            // UVs have to be worked out again from the new regionUVs.
            mesh.updateUVs();
            // Done right after the copy, so that links later in this same round can already use
            // the mesh. It also has to precede the erase below, which destroys the link it reads
            // from.
            std::erase(unresolved, link->mesh);
            link = pending.erase(link);
            progress = true;
        }
    }
    for (const PendingLink& link : pending) {
        warn("linked mesh \"" + link.key + "\" in skin \"" + link.owner->getName() + "\" has no source mesh \"" +
             link.sourceKey + "\" in skin \"" + link.sourceSkin + "\"; skipped");
        // Removes the entry from the skin, so lookups no longer reach a mesh without geometry. The
        // object itself stays in data_.attachments_.
        link.owner->removeAttachment(link.slot, link.key);
    }
}

}  // namespace stage
