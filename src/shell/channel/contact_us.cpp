/*
 * Two button handlers, registered as actions under their names: both log the click and play its
 * sound, then one shows the mail address in a message box and the other opens the address of the
 * terms. Both addresses are registered fields.
 */
#include "shell/channel/contact_us.h"

#include "engine/core/logs.h"
#include "shell/native/qv_utils.h"
#include "world/audio/sound_controller.h"

void ContactUs::Describe(Type<ContactUs>& type) {
    type.Field("mailAddress", &ContactUs::mailAddress)
        .Field("termsAddress", &ContactUs::termsAddress)
        .Action("OnClick", &ContactUs::OnClick)
        .Action("OnTermsofUseClick", &ContactUs::OnTermsofUseClick);
}

void ContactUs::OnClick() {
    logs::Warning("ContactUsButton is clicked------------->");
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    QVUtils::ShowMessageBox("客服邮箱：" + mailAddress);
}

void ContactUs::OnTermsofUseClick() {
    logs::Warning("TermsofUse is clicked------------->");
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    QVUtils::OpenURL(termsAddress, true);
}
