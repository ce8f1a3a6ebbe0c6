#pragma once

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "panels/base_panel.h"

/// A notice of three pictures from the caller, and a pulsing go button that runs the caller's action.
class ShowNotifyScript : public BasePanel {
public:
    static void Describe(Type<ShowNotifyScript>& type);

    void Show(std::shared_ptr<Sprite> mainTex, std::shared_ptr<Sprite> titleTex, std::shared_ptr<Sprite> infoTex,
              std::function<void()> onClickGo, Ref<Node> tran);

protected:
    Routine Begin() override;
    Routine DoBtnActions() override;

private:
    Ref<UiImage> title;
    Ref<UiImage> info;
    Ref<Text> btnText;
    Ref<UiImage> mainImage;
    Ref<Node> btnTran;
};

namespace ShowNotifyManager {

ShowNotifyScript& Show(std::shared_ptr<Sprite> mainTex, std::shared_ptr<Sprite> title, std::shared_ptr<Sprite> info,
                       std::function<void()> onClickGo, Canvas* renderCanvas = nullptr, Ref<Node> tran = nullptr);

}  // namespace ShowNotifyManager
