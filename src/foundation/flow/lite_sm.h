#pragma once

#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "foundation/delegates.h"

namespace YUVEX {

class LiteSM;

class LiteState {
public:
    using Callback = ED_1Param<LiteState&>;

    virtual ~LiteState() = default;
    virtual void OnNotifyUpdate();
    virtual void OnNotifyEnter();
    virtual void OnNotifyExit();

    std::string Name;
    /// The state that was left for this one.
    std::string LastState;
    /// Seconds and updates since it was entered.
    float TickTime = 0;
    int LoopTimes = 0;
    LiteSM* Performer = nullptr;
    Callback OnUpdate;
    Callback OnEnter;
    Callback OnExit;
};

/// A state machine with named states and a bag of named parameters. A change of state takes the next `Update`.
class LiteSM {
public:
    /// The name of no state.
    static constexpr const char* NONE = "None";

    LiteSM() = default;
    LiteSM(const LiteSM&) = delete;

    /// Throws when the name is taken.
    LiteState& Add(const std::string& name, std::shared_ptr<LiteState> state);
    LiteState& Add(const std::string& name, LiteState::Callback onEnter, LiteState::Callback onUpdate,
                   LiteState::Callback onExit);
    void Clear();

    LiteState* CurState() const { return mCurState.get(); }
    const std::string& NextState() const { return mNextState; }
    /// The current state's name cancels a pending change; `NONE` leaves the current state at once. A name that no
    /// state has is dropped at the next `Update`, with a logged error.
    void SetNextState(const std::string& name);
    void Update(float deltaTime);

    /// While set, `SetNextState` is ignored.
    bool StateLocked = false;

    // Each kind of parameter has names of its own. A setter answers the value.

    using Name = const std::string&;
    int SetIntParam(Name name, int value) { return mIntParams[name] = value; }
    float SetFloatParam(Name name, float value) { return mFloatParams[name] = value; }
    int64_t SetLongParam(Name name, int64_t value) { return mLongParams[name] = value; }
    bool SetBoolParam(Name name, bool value) { return mBoolParams[name] = value; }
    std::string SetStringParam(Name name, const std::string& value) { return mStringParams[name] = value; }
    Vec3 SetVec3Param(Name name, Vec3 value) { return mVec3Params[name] = value; }
    Ref<Object> SetObjParam(Name name, Ref<Object> value) { return mObjectParams[name] = value; }

    int GetIntParam(Name name, int fallback) const { return Get(mIntParams, name, fallback); }
    float GetFloatParam(Name name, float fallback) const { return Get(mFloatParams, name, fallback); }
    int64_t GetLongParam(Name name, int64_t fallback) const { return Get(mLongParams, name, fallback); }
    bool GetBoolParam(Name name, bool fallback) const { return Get(mBoolParams, name, fallback); }
    std::string GetStringParam(Name name, std::string fallback) const { return Get(mStringParams, name, fallback); }
    Vec3 GetVec3Param(Name name, Vec3 fallback = {}) const { return Get(mVec3Params, name, fallback); }
    Ref<Object> GetObjParam(Name name, Ref<Object> fallback = {}) const { return Get(mObjectParams, name, fallback); }

private:
    template <class T>
    using ByName = std::map<std::string, T>;

    template <class T>
    static T Get(const ByName<T>& params, Name name, T fallback) {
        const auto found = params.find(name);
        return found != params.end() ? found->second : fallback;
    }

    void EnterNextState();

    /// Shared, since a state's callback may clear the machine.
    ByName<std::shared_ptr<LiteState>> mStates;
    ByName<int> mIntParams;
    ByName<float> mFloatParams;
    ByName<int64_t> mLongParams;
    ByName<bool> mBoolParams;
    ByName<std::string> mStringParams;
    ByName<Vec3> mVec3Params;
    ByName<Ref<Object>> mObjectParams;
    std::shared_ptr<LiteState> mCurState;
    std::string mNextState = NONE;
};

}  // namespace YUVEX
