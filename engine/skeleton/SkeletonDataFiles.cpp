// Skeleton data from files, and what stands in when they cannot be read; kept apart from the JSON
// reader so that code reading JSON text needs no files or textures.
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonData.h"

namespace stage {

SkeletonData* SkeletonData::createFromFiles(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    std::optional<std::string> json = Files::instance().readText(jsonFile);
    if (!json) {
        Log::missing("skeleton", jsonFile);
        return createPlaceholder(jsonFile, scale);
    }
    RefPtr<Atlas> atlas = Atlas::createFromFile(atlasFile);
    std::string failure;
    SkeletonData* data = createFromJson(*json, atlas.get(), scale, jsonFile, &failure);
    if (failure.empty()) return data;
    Log::missing("skeleton", jsonFile, failure);
    return createPlaceholder(jsonFile, scale);
}

// One bone, one slot and one box on a placeholder atlas, so that the skeleton is seen, can be tapped
// and keeps its animations' rhythm like the one it stands for.
SkeletonData* SkeletonData::createPlaceholder(const std::string& name, float scale) {
    auto* data = new SkeletonData();
    data->name_ = name;
    data->placeholder_ = true;
    data->atlas_ = Atlas::createPlaceholder(name);
    constexpr const char* kPart = "placeholder";
    BoneData root;
    root.name = "root";
    data->bones_.push_back(root);
    SlotData slot;
    slot.name = kPart;
    slot.attachmentName = kPart;
    data->slots_.push_back(slot);

    auto box = std::make_unique<RegionAttachment>();
    box->name = box->path = kPart;
    box->y = kPlaceholderHeight * scale / 2.0f;
    box->width = kPlaceholderWidth * scale;
    box->height = kPlaceholderHeight * scale;
    box->region = &data->atlas_->placeholderRegion();
    box->page = &data->atlas_->pageOf(*box->region);
    box->update();
    auto skin = std::make_unique<Skin>("default");
    skin->setAttachment(0, kPart, box.get());
    data->defaultSkin_ = skin.get();
    data->attachments_.push_back(std::move(box));
    data->skins_.push_back(std::move(skin));
    data->autorelease();
    return data;
}

}  // namespace stage
