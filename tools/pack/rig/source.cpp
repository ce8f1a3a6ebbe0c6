/*
 * Loads a rig's file and folds everything it includes into one Source. Fold calls itself on the
 * includes before it reads the file's own entries, so the including file has the last word.
 * Placements combine on the way down and are stored with the bones and sheets they apply to.
 */
#include "pack/rig/source.h"

#include <fmt/core.h>

#include "pack/yaml.h"

namespace rigs {
namespace {

// Files that include each other would recurse without end; this depth is taken as proof of it.
constexpr int DEEPEST_INCLUDE = 16;

float ReadScale(const Value& value) {
    const float scale = NumberOr(value, 1);
    if (scale <= 0) value.Fail("a scale must be above 0");
    return scale;
}

/// An item of `include` or `sheets`: a file's name, or a map that also places it.
Source::Sheet ReadPlacedFile(const Value& item, const Path& folder, Placement outer) {
    Placement own;
    if (item.IsMap()) {
        AllowOnly(item, {"file", "move", "scale", "about"});
        if (!item.Find("file")) item.Fail("`file` is missing");
        own.scale = ReadScale(item["scale"]);
        // This shift keeps `about` in place while the rest scales round it: with [10, 0] and a
        // scale of 0.5 it is 5, and 10 * 0.5 + 5 = 10 again.
        if (const Value* about = item.Find("about")) own.shift = ReadPoint(*about) * (1 - own.scale);
        if (const Value* move = item.Find("move")) own.shift += ReadPoint(*move);
    }
    const std::string& name = (item.IsMap() ? item["file"] : item).AsText();
    // Names are relative to the folder of the file that mentions them, not to the top one.
    const Path file = (folder / name).lexically_normal();
    if (!files::Exists(file)) item.Fail(fmt::format("there is no file '{}'", name));
    // The item's own placement applies first and the outer one after it, so the outer one also
    // scales the item's shift.
    return {file, {outer.scale * own.scale, outer(own.shift)}};
}

}  // namespace

Source::Source(const Path& file) : root(LoadYaml(file)) {
    Fold(root, file.parent_path(), {}, 0);
}

void Source::Fold(const Value& part, const Path& folder, Placement placement, int depth) {
    AllowOnly(part, {"include", "sheets", "origin", "scale", "fade", "bones", "slots", "looks", "skins", "animations",
                     "stills", "absent"});
    for (const Value& item : OneOrMany(part["include"])) {
        if (depth == DEEPEST_INCLUDE) item.Fail("this file includes itself");
        const Sheet included = ReadPlacedFile(item, folder, placement);
        Fold(LoadYaml(included.file), included.file.parent_path(), included.placement, depth + 1);
    }
    for (const Value& item : OneOrMany(part["sheets"])) sheets.push_back(ReadPlacedFile(item, folder, placement));
    for (const Value& name : OneOrMany(part["absent"])) absent.insert(name.AsText());

    // Single settings change only where a file gives them. `skins` and `stills` are replaced
    // whole, while bones, looks and animations merge by name, a later entry replacing all of an
    // earlier one.
    if (const Value* value = part.Find("origin")) origin = ReadPoint(*value);
    if (const Value* value = part.Find("scale")) scale = ReadScale(*value);
    if (const Value* value = part.Find("fade")) fade = value->AsFloat();
    if (const Value* value = part.Find("skins")) skins = *value;
    if (const Value* value = part.Find("stills")) stills = *value;

    for (const auto& [name, bone] : part["bones"].AsMap()) bones[name] = {bone, placement};
    for (const auto& slot : part["slots"].AsMap()) AddSlot(slot);
    for (const auto& [name, look] : part["looks"].AsMap()) looks.Set(name, look);
    for (const auto& [name, animation] : part["animations"].AsMap()) animations.Set(name, animation);
}

void Source::AddSlot(const Value::Member& slot) {
    auto place = std::ranges::find(slots, slot.key, &Value::Member::key);
    // Erasing yields the next slot, so a slot defined again goes back to its old place unless
    // `behind` moves it. With a, b and c listed, a new b lands between a and c. A new name goes to
    // the end.
    if (place != slots.end()) place = slots.erase(place);
    if (const Value* behind = slot.value.Find("behind")) {
        // Searched after the erasing, which made older iterators invalid; a slot that names itself
        // is therefore not found and fails.
        place = std::ranges::find(slots, behind->AsText(), &Value::Member::key);
        if (place == slots.end()) behind->Fail(fmt::format("no slot '{}' has been listed yet", behind->AsText()));
    }
    slots.insert(place, slot);
}

}  // namespace rigs
