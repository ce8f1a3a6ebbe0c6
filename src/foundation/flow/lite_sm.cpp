#include "foundation/flow/lite_sm.h"

#include <stdexcept>

#include "engine/core/logs.h"

namespace YUVEX {

void LiteState::OnNotifyUpdate() {
    ++LoopTimes;
    if (OnUpdate) OnUpdate(*this);
}

void LiteState::OnNotifyEnter() {
    LoopTimes = 0;
    if (OnEnter) OnEnter(*this);
}

void LiteState::OnNotifyExit() {
    if (OnExit) OnExit(*this);
}

LiteState& LiteSM::Add(const std::string& name, std::shared_ptr<LiteState> state) {
    if (!mStates.emplace(name, state).second) throw std::invalid_argument("There is a state \"" + name + "\" already");
    state->Name = name;
    state->Performer = this;
    return *state;
}

LiteState& LiteSM::Add(const std::string& name, LiteState::Callback onEnter, LiteState::Callback onUpdate,
                       LiteState::Callback onExit) {
    LiteState& state = Add(name, std::make_shared<LiteState>());
    state.OnEnter = std::move(onEnter);
    state.OnUpdate = std::move(onUpdate);
    state.OnExit = std::move(onExit);
    return state;
}

void LiteSM::Clear() {
    mCurState.reset();
    mStates.clear();
    mNextState = NONE;
}

void LiteSM::SetNextState(const std::string& name) {
    if (StateLocked) return;
    mNextState = mCurState && mCurState->Name == name ? NONE : name;
    if (name != NONE || !mCurState) return;
    std::exchange(mCurState, nullptr)->OnNotifyExit();
}

void LiteSM::Update(float deltaTime) {
    if (mNextState != NONE) return EnterNextState();
    if (const std::shared_ptr<LiteState> state = mCurState) {
        state->TickTime += deltaTime;
        state->OnNotifyUpdate();
    }
}

void LiteSM::EnterNextState() {
    const auto found = mStates.find(mNextState);
    if (found == mStates.end()) {
        // Dropped, so that the current state goes on.
        logs::Error("The state machine has no state \"{}\"", std::exchange(mNextState, NONE));
        return;
    }
    const std::shared_ptr<LiteState> next = found->second;
    const std::shared_ptr<LiteState> last = mCurState;
    next->LastState = last ? last->Name : "";
    next->TickTime = 0;
    if (last) last->OnNotifyExit();
    mNextState = NONE;
    mCurState = next;
    next->OnNotifyEnter();
}

}  // namespace YUVEX
