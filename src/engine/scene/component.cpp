#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scene_graph.h"

namespace {

Routine CallLater(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) action();
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

const TypeInfo& Component::Info() const {
    if (!info) info = TypeInfo::Find(typeid(*this));
    return info ? *info : TypeOf<Component>();
}

void Component::SetEnabled(bool on) {
    enabled = on;
    if (created) SceneGraph::Refresh(*this);
}

void Component::Destroy() {
    SceneGraph::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return owner->IsActive() ? RunningRoutine::Start(std::move(routine), *this, routineEpoch) : RoutineHandle();
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return RunningRoutine::Start(CallLater(seconds, std::move(action)), *this, delayedCallEpoch);
}

bool Component::RunAction(std::string_view name, const Value& argument) {
    const ActionInfo* action = Info().FindAction(name);
    if (action) Guarded([&] { action->run(*this, argument); });
    return action != nullptr;
}
