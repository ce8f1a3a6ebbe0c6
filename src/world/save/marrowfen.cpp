/*
 * Keeps one object across scenes to update the saved data each frame and save it on quitting. When
 * a video closes, it leaves the outcome in currentGetFreeKey, where PopupController polls for it.
 */
#include "world/save/marrowfen.h"

#include "shell/native/qv_utils.h"
#include "world/save/saved_data.h"

namespace Marrowfen {

void Marrowfen::Describe(Type<Marrowfen>& type) {
    type.Watch("currentGetFreeKey", &Marrowfen::currentGetFreeKey);
}

void Marrowfen::OnCreate() {
    // A duplicate leaves before it subscribes, so each closed video is noted once.
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossScenes();
    QVUtils::OnGetFreeRewardVideoClose.Add(*this, [this](const std::string& key, int) { OnNotifyGetFree(key); });
}

void Marrowfen::OnFrame() {
    if (instance == this) SavedData::Update();
}

void Marrowfen::OnQuit() {
    SavedData::Save();
}

void Marrowfen::OnNotifyGetFree(const std::string& getFreeKey) {
    currentGetFreeKey = QVUtils::IsGetFreeUnlocked(getFreeKey) ? getFreeKey : getFreeFailed;
}

}  // namespace Marrowfen
