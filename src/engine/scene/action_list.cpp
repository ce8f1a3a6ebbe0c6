#include "engine/scene/action_list.h"

#include "engine/core/logs.h"
#include "engine/scene/scenes.h"

namespace {

Component* ComponentOn(const Node& node, const TypeInfo& type) {
    for (const auto& component : node.Components()) {
        if (type.matches(*component)) return component.get();
    }
    return nullptr;
}

ActionBinding ReadBinding(const Value& value, const Reading& reading) {
    if (!value.IsMap()) return ActionBinding::Parse(value);
    if (!value.Find("on") || !value.Find("do")) value.Fail("a binding needs \"on\" and \"do\"");
    ActionBinding binding = ActionBinding::Parse(value["do"]);
    Node* target = codec::ReadNode(value["on"], reading);
    if (!target || !ComponentOn(*target, *binding.type)) value.Fail("the target has no " + binding.type->name);
    binding.target = target;
    return binding;
}

}  // namespace

ActionBinding ActionBinding::Parse(const Value& text) {
    const std::string& call = text.AsText();
    const size_t dot = call.find('.');
    if (dot == std::string::npos) text.Fail(fmt::format("expected Type.Action, found \"{}\"", call));
    const size_t colon = call.find(':', dot);

    ActionBinding binding{TypeInfo::Find(call.substr(0, dot)), call.substr(dot + 1, colon - dot - 1)};
    if (!binding.type) text.Fail(fmt::format("unknown component \"{}\"", call.substr(0, dot)));
    const ActionInfo* action = binding.type->FindAction(binding.action);
    if (!action) text.Fail(fmt::format("{} has no action \"{}\"", binding.type->name, binding.action));
    if (colon == std::string::npos) return binding;

    binding.argument = call.substr(colon + 1);
    try {
        action->checkArgument(binding.argument);
    } catch (const DataError& error) {
        text.Fail(error.what());
    }
    return binding;
}

std::string ActionBinding::ToText() const {
    return type->name + "." + action + (argument.IsNull() ? "" : ":" + argument.ToText());
}

void ActionBinding::Run(Node& source, const Value& fallbackArgument) const {
    Node* node = target ? target->Get() : scenes::FindNearest(source, [&](Node& n) { return ComponentOn(n, *type); });
    if (Component* component = node ? ComponentOn(*node, *type) : nullptr) {
        component->RunAction(action, argument.IsNull() ? fallbackArgument : argument);
    } else if (!target) {
        logs::Error("{} is bound to {}, but there is no {}", source.FullPath(), ToText(), type->name);
    }
}

void ActionList::Run(Node& source, const Value& fallbackArgument) const {
    for (const ActionBinding& binding : bindings) binding.Run(source, fallbackArgument);
}

void Codec<ActionList>::Read(const Value& value, ActionList& field, const Reading& reading) {
    field.bindings.clear();
    if (value.IsText() || value.IsMap()) {
        field.bindings.push_back(ReadBinding(value, reading));
    } else {
        for (const Value& binding : value.AsList()) field.bindings.push_back(ReadBinding(binding, reading));
    }
}

Value Codec<ActionList>::Write(const ActionList& field, const Writing&) {
    Value::List list;
    for (const ActionBinding& binding : field.bindings) list.emplace_back(binding.ToText());
    return list;
}

void Codec<ActionList>::Redirect(ActionList& field, const Copies& copies) {
    for (ActionBinding& binding : field.bindings) ::Redirect(binding.target, copies);
}
