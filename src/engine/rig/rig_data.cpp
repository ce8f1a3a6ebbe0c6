#include "engine/rig/rig_data.h"

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/render/sprite.h"

std::shared_ptr<RigData> RigData::Decode(const AssetEntry& entry) {
    return std::make_shared<RigData>(RigModel::Decode(entry.Read()), entry.bundle);
}

RigData::RigData(RigModel model, std::shared_ptr<Bundle> bundle)
    : model(std::move(model)), bundle(std::move(bundle)), pictures(this->model.pictures.size()) {}

const Sprite* RigData::Picture(int index) const {
    auto& picture = pictures[index];
    if (!picture) {
        picture = assets::Resolve<Sprite>(model.pictures[index], bundle.get());
        if (!*picture) logs::Error("The rig {} lacks its picture {}", Name(), model.pictures[index]);
    }
    return picture->get();
}
