/*
 * Carries out the game's requests and turns what happens into messages for the game. `Call` is
 * `CallWithTag` with tag 0; that method notes the entry point, fires `Called` and then picks the
 * handler by action number, while `Ask` does the first two and returns an answer. The prompts and
 * the interlude leave a callback on a `HostScreen`, so their results arrive later, through `Send`,
 * `SendRaw` and `Deliver`. `Deliver` looks the receiver up only when its post runs, so a message
 * is dropped if the node is absent then.
 */
#include "host/host.h"

#include <fmt/core.h>

#include "engine/core/app.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scenes.h"
#include "host/addresses.h"
#include "host/answers.h"
#include "host/native_action.h"
#include "host/screens/host_screen.h"
#include "host/words.h"

namespace host {
namespace {

using Action = NativeAction;

// Starts as true, so a first report of focus sends nothing.
PerRun<bool> isFocused = true;
PerRun<std::string> nextEntryPoint;
PerRun<std::string> lastEntryPoint;
PerRun<bool> isInterludePlaying = false;

// `method` is kept as a bare pointer until the post runs, so it must be a literal or live as long.
void Deliver(const char* method, Value argument = {}) {
    app::Post([method, argument = std::move(argument)] {
        if (Node* receiver = scenes::FindByName(Action::RECEIVER_NAME)) receiver->Send(method, argument);
    });
}

/// What stands before the first "|", and what follows it. A text without one is all second part.
std::pair<std::string_view, std::string_view> SplitAtBar(std::string_view param) {
    // "Hello|a|b" gives "Hello" and "a|b". Both parts are views of `param` and must not outlive
    // it.
    const size_t bar = param.find('|');
    if (bar == std::string_view::npos) return {"", param};
    return {param.substr(0, bar), param.substr(bar + 1)};
}

/// Every page opens over the game and every link outside it, so the mark makes no difference here.
std::string_view WithoutInAppMark(std::string_view address) {
    const std::string_view mark = Action::OPEN_IN_APP_MARK;
    return address.ends_with(mark) ? address.substr(0, address.size() - mark.size()) : address;
}

void PlayInterlude() {
    // A request during an interlude is dropped without any message.
    if (std::exchange(*isInterludePlaying, true)) return;
    HostScreen::Open("interlude").onClosed = [](bool watchedToTheEnd) {
        isInterludePlaying = false;
        // The reward goes before the stop, and the 1 fills the tag, not the value: "1#$##$#53".
        if (watchedToTheEnd) Send(Action::ACTION_VOID_CALLBACK_ADCOLONY_REWARD, 1);
        Send(Action::ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP, watchedToTheEnd ? 1 : 0);
    };
    Send(Action::ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START);
}

void ConfirmQuit() {
    // `value()` throws if the table has no "quit" entry, so that entry has to exist.
    HostScreen::Open("exit_prompt").Write(WordsFor("quit").value().title).onClosed = [](bool accepted) {
        if (accepted) Send(Action::ACTION_VOID_CONFIRM_QUIT);
    };
}

void ShowMessageBox(int action, int tag, std::string_view titleAndMessage) {
    const bool isQuestion = action == Action::ACTION_VOID_CALLBACK_DIALOG_YESNO;
    const auto [title, message] = SplitAtBar(titleAndMessage);
    HostScreen::Open(isQuestion ? "question" : "message").Write(title, message).onClosed = [=](bool accepted) {
        const char* yesOrNo = accepted ? Action::ACTION_RESULT_YES : Action::ACTION_RESULT_NO;
        // A message box answers "O" however it is closed; only the question tells the two ways
        // apart.
        Send(action, tag, isQuestion ? yesOrNo : Action::ACTION_RESULT_OK);
    };
}

}  // namespace

void Call(int action, std::string_view param) {
    CallWithTag(action, 0, param);
}

void CallWithTag(int action, int tag, std::string_view param) {
    lastEntryPoint = std::exchange(*nextEntryPoint, "");
    Called().Fire(action, param);
    switch (action) {
        case Action::ACTION_VOID_ADCOLONY_PLAY_VIDEO: PlayInterlude(); break;
        case Action::ACTION_VOID_CONFIRM_QUIT: ConfirmQuit(); break;
        case Action::ACTION_VOID_CALLBACK_DIALOG_YESNO:
        case Action::ACTION_VOID_CALLBACK_DIALOG_OK: ShowMessageBox(action, tag, param); break;
        case Action::ACTION_VOID_OPENURL: OpenAddress(WithoutInAppMark(param)); break;
        case Action::ACTION_VOID_AWARD_SHOW_DIALOG:
        case Action::ACTION_VOID_FORPARENTS_SHOW_DIALOG: OpenAddress(SplitAtBar(param).second); break;
        case Action::ACTION_VOID_SENDMAIL: ComposeMail(param); break;
        case Action::ACTION_VOID_RATE_PROMPT:
        case Action::ACTION_VOID_RATE_DO_RATING: ShowNoStoreNotice(); break;
        default: break;
    }
}

std::optional<std::string> Ask(int action, std::string_view param) {
    lastEntryPoint = std::exchange(*nextEntryPoint, "");
    Called().Fire(action, param);
    return AnswerTo(action, param);
}

void Send(int action, int tag, std::string_view value) {
    // With tag 7, value "Y" and action 3 this makes "7#$#Y#$#3".
    SendRaw(fmt::format("{1}{0}{2}{0}{3}", Action::ACTION_MESSAGE_SEPARATOR, tag, value, action));
}

void SendRaw(std::string message) {
    Deliver("Native_Callback", std::move(message));
}

void SetFocused(bool focused) {
    // The main loop calls this each frame, so it must stay silent unless the state changes.
    if (std::exchange(*isFocused, focused) == focused) return;
    Deliver(focused ? "ApplicationWillEnterForeground" : "ApplicationDidEnterBackground");
}

void EnterThrough(std::string_view entryPoint) {
    nextEntryPoint = std::string(entryPoint);
}

const std::string& LastEntryPoint() {
    return lastEntryPoint;
}

Event<int, std::string_view>& Called() {
    static Event<int, std::string_view> event;
    return event;
}

}  // namespace host
