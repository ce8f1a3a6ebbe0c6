/*
 * Asks the host to confirm quitting when Escape is pressed or Menu is released.
 */
#include "world/touch/back_key.h"

#include "engine/platform/input.h"
#include "shell/native/qv_utils.h"

void AnswerBackKey() {
    if (input::KeyPressed(Key::Escape) || input::KeyReleased(Key::Menu)) {
        QVUtils::CallAction_Void(QVUtils::ACTION_VOID_CONFIRM_QUIT);
    }
}
