#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "panels/base_panel.h"

/// What the redeem server answers about a code.
enum class RedeemResult { Redeemed = 0, Invalid = 1, Used = 2, ServerError = 9 };

/// Takes a six-digit code from a card or a letter and asks the redeem server (the setting `RedeemServer`) whether it
/// is good. A good one shows a congratulation; the caller, told the result, grants the reward. One at a time.
class RedeemCodeScript : public BasePanel {
public:
    static void Describe(Type<RedeemCodeScript>& type);

    static constexpr const char* REDEEM_PATH = "/exchange/client/validate";

    /// Told the server's result: 0, 1, 2 or 9.
    std::function<void(int)> onRedeemUsed;

    void OnInputValueChanged(const std::string& code);
    bool ValidateCode() const;
    void OnClickSubmit();
    /// The code as the log may show it: its last two digits only.
    static std::string MaskCode(std::string_view code);

protected:
    Routine Begin() override;

private:
    Routine Submit();
    /// The request's body, in the order that the server reads.
    std::string RequestBody() const;
    void HandleReply(const std::string& reply);
    void Refuse(const char* message, RedeemResult result);
    void ShowCongrats();

    Ref<Node> submitBtn;
    Ref<InputField> inputBar;
    Ref<Text> titleText;
    Ref<Text> btnText;
    std::shared_ptr<Sprite> enableSprite;
    std::shared_ptr<Sprite> disableSprite;
    Ref<UiImage> congratImg;
    Ref<Node> congratContainer;
    bool isSending = false;
};

namespace RedeemCodeManager {

/// The redeem panel that is open, else a new one.
Node& Show(bool isLandscape, std::function<void(int)> onRedeemUsed, Canvas* renderCanvas = nullptr,
           Ref<Node> tran = nullptr);
void Close();

}  // namespace RedeemCodeManager
