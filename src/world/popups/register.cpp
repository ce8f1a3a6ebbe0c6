/*
 * Registers the popup components with the engine in a single call, which RegisterWorld makes along
 * with the other groups.
 */
#include "world/popups/register.h"

#include "world/popups/global_message.h"
#include "world/popups/global_message_adapt.h"
#include "world/popups/message_popup.h"
#include "world/popups/popup_base.h"
#include "world/popups/popup_controller.h"

void RegisterWorldPopups() {
    RegisterComponents<GlobalMessage, GlobalMessageAdapt, MessagePopup, PopupBase, PopupController>();
}
