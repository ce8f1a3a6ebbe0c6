/*
 * Keeps the registry of component types, by name and by C++ type, and carries out the field and
 * action work of a `TypeInfo`. Reading looks up one field by its key, while writing and copying go
 * through the fields in their stored order. `Inherit` and `AddField` decide that order and which
 * of two members with the same name counts.
 */
#include "engine/scene/type_info.h"

#include <fmt/core.h>

namespace {

struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& TheRegistry() {
    // Built on first use, so it is ready even for a call made while other statics are being set
    // up.
    static Registry registry;
    return registry;
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

// Stores the address of `info`, which must therefore outlive the registry's use of it. A repeated
// name or type replaces the earlier entry.
void TypeInfo::Register(const std::type_info& type, const TypeInfo& info) {
    TheRegistry().byName[info.name] = &info;
    TheRegistry().byType[type] = &info;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : found->get();
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
    // From the back, so that a class's action hides its base's.
    const auto found = std::ranges::find(actions.rbegin(), actions.rend(), actionName, &ActionInfo::name);
    return found == actions.rend() ? nullptr : &*found;
}

void TypeInfo::ReadField(void* object, const Value::Member& member, const Reading& reading) const {
    const FieldInfo* field = FindField(member.key);
    // A field that is only watched is treated like an unknown key: an error, or skipped when
    // unknown keys are allowed.
    if (field && field->IsSettable()) {
        field->Read(object, member.value, reading);
    } else if (!reading.allowUnknownKeys) {
        member.value.Fail(fmt::format("{} has no field \"{}\"", name, member.key));
    }
}

Value TypeInfo::Write(const void* object, const Writing& writing) const {
    Value::Map map;
    for (const auto& field : fields) map.push_back({std::string(field->name), field->Write(object, writing)});
    return map;
}

void TypeInfo::Copy(void* object, const void* original, const Copies& copies) const {
    for (const auto& field : fields) field->Copy(object, original, copies);
}

void TypeInfo::AddField(std::unique_ptr<const FieldInfo> field) {
    // A field of the same name is replaced, and the new one goes to the end instead of taking the
    // old place.
    std::erase_if(fields, [&](const auto& other) { return other->name == field->name; });
    fields.push_back(std::move(field));
}

void TypeInfo::Inherit(const TypeInfo& base) {
    for (const auto& field : base.fields) {
        // The type's own field wins over a base field of the same name.
        if (!FindField(field->name)) fields.push_back(field);
    }
    // Base actions go in front because `FindAction` searches from the back.
    actions.insert(actions.begin(), base.actions.begin(), base.actions.end());
    checks.insert(checks.begin(), base.checks.begin(), base.checks.end());
    // An order of 0 counts as not set.
    if (order == 0) order = base.order;
}
