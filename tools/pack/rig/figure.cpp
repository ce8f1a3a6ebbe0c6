/*
 * Builds the bones and slots of a rig from its source. Bones are added parents first, and then
 * each slot is resolved to the bones that carry it and to its first attachments. `model.slots` and
 * `plans` run in step, so one index serves both, and Attachment can extend a slot's list later.
 */
#include "pack/rig/figure.h"

#include <fmt/core.h>

namespace rigs {
namespace {

constexpr const char* ROOT = "root";

/// Adds a bone after its ancestors, and gives its index.
int AddBone(RigModel& model, const Source& source, const std::string& name, const Value& mention, size_t depth = 0) {
    // A bone may already be here as the parent of an earlier one. This is also how `root` is
    // found, as the source may not define it.
    if (const int known = model.FindBone(name); known >= 0) return known;
    const auto found = source.bones.find(name);
    if (found == source.bones.end()) mention.Fail(fmt::format("unknown bone '{}'", name));
    // Ancestors that all differ cannot outnumber the bones, so going deeper proves a loop. Two
    // bones that are each other's parent fail at depth 3.
    if (depth > source.bones.size()) mention.Fail(fmt::format("the bone '{}' is its own ancestor", name));

    const auto& [definition, placement] = found->second;
    AllowOnly(definition, {"at", "parent", "tip", "keepSize"});
    if (!definition.Find("at")) definition.Fail(fmt::format("the bone '{}' needs `at`", name));
    const Value* parent = definition.Find("parent");
    // The parent is added before this bone is pushed, so its index is always the lower one.
    // Without `parent`, the bone hangs from index 0, the root.
    const int parentIndex = parent ? AddBone(model, source, parent->AsText(), *parent, depth + 1) : 0;
    const Vec2 position = source.ToFigure(placement(ReadPoint(definition["at"])));
    model.bones.push_back({name, parentIndex, position, IsSet(definition["keepSize"])});
    return static_cast<int>(model.bones.size()) - 1;
}

// Where the last bone ends: at its `tip`, or else one more stretch like the one before. Joints at
// (0, 0) and (0, 5) end at (0, 10); a lone joint ends where it starts.
Vec2 ChainEnd(const Source& source, const std::string& lastBone, const std::vector<Vec2>& joints) {
    if (const auto bone = source.bones.find(lastBone); bone != source.bones.end()) {
        const auto& [definition, placement] = bone->second;
        if (const Value* tip = definition.Find("tip")) return source.ToFigure(placement(ReadPoint(*tip)));
    }
    return joints.size() < 2 ? joints.back() : joints.back() * 2.f - joints[joints.size() - 2];
}

// `bend` wins over `bone`, and a slot with neither hangs from the bone that shares its name. The
// constructor has added all bones by now, so AddBone only looks them up. The plan ends with one
// more joint than bones, which the meshes rely on.
SlotPlan PlanSlot(RigModel& model, const Source& source, const Value::Member& slot) {
    SlotPlan plan{.optional = IsSet(slot.value["optional"])};
    const Value& bones = slot.value.Find("bend") ? slot.value["bend"] : slot.value["bone"];
    for (const Value& bone : OneOrMany(bones)) plan.bones.push_back(AddBone(model, source, bone.AsText(), bone));
    if (plan.bones.empty()) plan.bones.push_back(AddBone(model, source, slot.key, slot.value));
    for (const int bone : plan.bones) plan.joints.push_back(model.bones[bone].position);
    plan.joints.push_back(ChainEnd(source, model.bones[plan.bones.back()].name, plan.joints));
    return plan;
}

Vec4 SetupColor(const Value& slot) {
    const Color color = slot.Find("color") ? ReadColor(slot["color"]) : Color::White();
    // `alpha` replaces the colour's own alpha rather than multiplying it.
    return {color.r, color.g, color.b, NumberOr(slot["alpha"], color.a)};
}

int AddAttachment(RigSlot& slot, SlotPlan& plan, const std::string& name, const Value& mention) {
    if (name == "none") return -1;
    const auto index = std::ranges::find(slot.attachments, name) - slot.attachments.begin();
    // A name used again gets its old index. `attachments` and `mentions` grow only here and
    // together, so an index into one fits the other.
    if (index == std::ssize(slot.attachments)) {
        slot.attachments.push_back(name);
        plan.mentions.push_back(mention);
    }
    return static_cast<int>(index);
}

}  // namespace

Figure::Figure(const Source& source) {
    model.fade = source.fade;
    // The root must come first, since bones without a parent point at index 0.
    model.bones.push_back({.name = ROOT});
    for (const auto& [name, bone] : source.bones) {
        if (name == ROOT) bone.definition.Fail("every rig has the bone 'root' already, at its origin");
        AddBone(model, source, name, bone.definition);
    }
    if (source.slots.empty()) source.root.Fail("a rig needs `slots`; the name of a file to include starts with '_'");
    for (const Value::Member& member : source.slots) {
        const auto& [name, definition] = member;
        AllowOnly(definition, {"bone", "bend", "show", "also", "optional", "color", "alpha", "behind"});
        SlotPlan& plan = plans.emplace_back(PlanSlot(model, source, member));
        RigSlot& slot = model.slots.emplace_back(RigSlot{.name = name, .setupColor = SetupColor(definition)});
        const Value* show = definition.Find("show");
        // Without `show`, the slot starts with the attachment of its own name; with `none` it
        // starts empty, at -1.
        slot.setupAttachment = AddAttachment(slot, plan, show ? show->ToText() : name, definition);
        for (const Value& also : OneOrMany(definition["also"])) AddAttachment(slot, plan, also.ToText(), also);
    }
}

int Figure::Attachment(int slot, const Value& name) {
    return AddAttachment(model.slots[slot], plans[slot], name.ToText(), name);
}

}  // namespace rigs
