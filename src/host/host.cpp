#include "host/host.h"

#include <fmt/core.h>

#include "engine/core/app.h"
#include "engine/scene/scenes.h"
#include "host/answers.h"
#include "host/native_action.h"

namespace host {
namespace {

bool isFocused = true;

void Deliver(const char* method, Value argument = {}) {
    app::Post([method, argument = std::move(argument)] {
        if (Node* receiver = scenes::FindByName(NativeAction::RECEIVER_NAME)) receiver->Send(method, argument);
    });
}

}  // namespace

void Call(int action, std::string_view param) {
    CallWithTag(action, 0, param);
}

void CallWithTag(int action, int /*tag*/, std::string_view param) {
    Called().Fire(action, param);
}

std::optional<std::string> Ask(int action, std::string_view param) {
    Called().Fire(action, param);
    return AnswerTo(action);
}

void Send(int action, int tag, std::string_view value) {
    SendRaw(fmt::format("{1}{0}{2}{0}{3}", NativeAction::ACTION_MESSAGE_SEPARATOR, tag, value, action));
}

void SendRaw(std::string message) {
    Deliver("Native_Callback", std::move(message));
}

void SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) == focused) return;
    Deliver(focused ? "ApplicationWillEnterForeground" : "ApplicationDidEnterBackground");
}

Event<int, std::string_view>& Called() {
    static Event<int, std::string_view> event;
    return event;
}

}  // namespace host
