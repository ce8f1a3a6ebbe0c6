#pragma once

#include <functional>

#include "engine/scene/codec.h"

/// One described member of a component or record. `object` is a `Component*`, or a pointer to the record.
class FieldInfo {
public:
    explicit FieldInfo(const char* name) : name(name) {}
    virtual ~FieldInfo() = default;

    /// False for state that is only watched.
    virtual bool IsSettable() const { return true; }
    virtual Value Write(const void* object, const Writing& writing) const = 0;
    virtual void Read(void* /*object*/, const Value&, const Reading&) const {}
    virtual void Copy(void* /*object*/, const void* /*original*/, const Copies&) const {}

    const std::string_view name;
};

struct ActionInfo {
    std::string_view name;
    std::function<void(Component&, const Value& argument)> run;
    /// Throws `DataError` unless the action can take this argument.
    void (*checkArgument)(const Value&);
};

/// What `Describe` said of a component or record.
class TypeInfo {
public:
    /// A registered component type, or null.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    static void Register(const std::type_info& type, const TypeInfo& info);

    const FieldInfo* FindField(std::string_view fieldName) const;
    const ActionInfo* FindAction(std::string_view actionName) const;

    /// Sets the field that `member` names; throws `DataError`.
    void ReadField(void* object, const Value::Member& member, const Reading& reading) const;
    Value Write(const void* object, const Writing& writing = {}) const;
    void Copy(void* object, const void* original, const Copies& copies) const;

    void AddField(std::unique_ptr<const FieldInfo> field);
    void Inherit(const TypeInfo& base);

    std::string name;
    int order = 0;
    std::vector<std::shared_ptr<const FieldInfo>> fields;
    std::vector<ActionInfo> actions;
    std::vector<std::function<void(Component&)>> checks;
    /// Null for an abstract component.
    std::unique_ptr<Component> (*create)() = nullptr;
    /// Whether a component is of this type or derived from it.
    bool (*matches)(const Component&) = nullptr;
};
