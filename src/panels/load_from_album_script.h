#pragma once

#include "engine/ui/text.h"
#include "panels/base_panel.h"

class Texture;

/// Asks whether the picture comes from the album or from the camera; the caller then asks the host for it.
class LoadFromAlbumScript : public BasePanel {
public:
    static void Describe(Type<LoadFromAlbumScript>& type);

    void Show(std::function<void()> onClickLoad, std::function<void()> onClickTake,
              std::function<std::shared_ptr<Texture>()> onFinished, Ref<Node> tran);
    void SetBtnText();

protected:
    Routine Begin() override;

private:
    Ref<Text> loadText;
    Ref<Text> takeText;
    Ref<Node> loadBtn;
    Ref<Node> takeBtn;
    std::function<void()> mOnClickLoad;
    std::function<void()> mOnClickTake;
    /// Kept for the caller; the picture reaches it through the host.
    std::function<std::shared_ptr<Texture>()> mOnFinished;
};

namespace LoadFromAlbumManager {

LoadFromAlbumScript& Show(std::function<void()> onClickLoad, std::function<void()> onClickTake,
                          std::function<std::shared_ptr<Texture>()> onFinish = nullptr, Canvas* renderCanvas = nullptr,
                          Ref<Node> tran = nullptr);

}  // namespace LoadFromAlbumManager
