#pragma once

#include "engine/scene/component.h"

namespace Marrowfen {

/// The publisher's service object, which outlives its scene. It drives the autosave, saves on quitting, and notes how
/// the last rewarded video ended.
class Marrowfen : public Component {
public:
    static constexpr const char* getFreeFailed = "GetFreeFailed";
    static inline Ref<Marrowfen> instance;

    static void Describe(Type<Marrowfen>& type);

    void OnNotifyGetFree(const std::string& getFreeKey);

    /// The key of the last video if it earned its reward, else `getFreeFailed`. Whoever waited for it empties this.
    std::string currentGetFreeKey;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override;
};

}  // namespace Marrowfen
