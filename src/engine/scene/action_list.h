#pragma once

#include "engine/scene/type.h"

/// One described action to call. In content: "World.StartGame", "ShopController.Buy:SmallMint" with an argument, or
/// `{on: ../Shop, do: ShopController.Refresh}`. Without `on`, the nearest component of that type is called.
struct ActionBinding {
    const TypeInfo* type = nullptr;
    std::string action;
    /// Null when there is none.
    Value argument;
    std::optional<Ref<Node>> target;

    /// Throws `DataError` on an unknown type or action.
    static ActionBinding Parse(const Value& text);
    std::string ToText() const;
    /// Searches from `source`. An action bound without an argument is given `fallbackArgument`.
    void Run(Node& source, const Value& fallbackArgument = {}) const;
};

/// What a button or a clip's event does. In content: one binding or a list of them.
struct ActionList {
    std::vector<ActionBinding> bindings;

    void Run(Node& source, const Value& fallbackArgument = {}) const;
};

template <>
struct Codec<ActionList> {
    static void Read(const Value& value, ActionList& field, const Reading& reading);
    static Value Write(const ActionList& field, const Writing& writing);
    static void Redirect(ActionList& field, const Copies& copies);
};
