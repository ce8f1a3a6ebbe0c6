#include "foundation/input/runtime_debug.h"

#include "engine/core/logs.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace {

/// By `CommandPosEnum`, as fractions of the screen.
constexpr float ANCHORS[][2] = {{0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.5f}};

bool IsNear(RuntimeDebug::CommandPosEnum position, Vec2 point, int radius) {
    const auto index = static_cast<size_t>(position);
    if (index >= std::size(ANCHORS)) return false;
    const Vec2 anchor = Vec2(ANCHORS[index][0], ANCHORS[index][1]) * screen::Size();
    return glm::distance(point, anchor) <= static_cast<float>(radius);
}

}  // namespace

void RuntimeDebug::Describe(Type<RuntimeDebug>& type) {
    type.Field("areaRatio", &RuntimeDebug::areaRatio)
        .Field("CommandPositions", &RuntimeDebug::CommandPositions)
        .Watch("currentInx", &RuntimeDebug::currentInx)
        .Watch("IsSomethingEnabled", &RuntimeDebug::IsSomethingEnabled);
}

RuntimeDebug& RuntimeDebug::CreateRuntimeCommand(std::string cmdName, std::vector<CommandPosEnum> cmds,
                                                 std::function<void(bool)> onEnableStateChanged) {
    auto& command = Node::Create(std::move(cmdName)).Add<RuntimeDebug>();
    command.CommandPositions = std::move(cmds);
    command.SetOnEnableStateChangedCallback(std::move(onEnableStateChanged));
    return command;
}

void RuntimeDebug::SetOnEnableStateChangedCallback(std::function<void(bool)> callback) {
    OnEnableStateChanged.Add(std::move(callback));
}

void RuntimeDebug::OnStart() {
    Owner().KeepAcrossScenes();
    areaInPixel = static_cast<int>(areaRatio * static_cast<float>(screen::Width()));
}

void RuntimeDebug::OnFrame() {
    if (CommandPositions.empty()) return;
    if (currentInx >= CommandPositions.size()) Toggle();
    if (input::PointerPressed()) JudgeTap(input::PointerPosition());
}

void RuntimeDebug::Toggle() {
    currentInx = 0;
    IsSomethingEnabled = !IsSomethingEnabled;
    OnEnableStateChanged.Fire(IsSomethingEnabled);
    logs::Warning("Succeed: {}enabled {}", Owner().name, IsSomethingEnabled ? "True" : "False");
}

void RuntimeDebug::JudgeTap(Vec2 point) {
    const CommandPosEnum expected = CommandPositions[currentInx];
    if (IsNear(expected, point, areaInPixel)) {
        logs::Info("Passed: {}     {}    <----{}", Owner().name, NameOf(expected), currentInx);
        ++currentInx;
    } else {
        currentInx = 0;
    }
}
