/*
 * Loads the bundle plan, refuses names and needs that could not be carried out, and finds the
 * claimed folder in which an asset lies. The checks run in the constructor, so code that holds a
 * plan can look up a needed bundle without testing for it.
 */
#include "pack/bundles/bundle_plan.h"

#include <fmt/core.h>

#include "pack/yaml.h"

namespace {

/// The store empties a bundle's folder before it copies the bundle there.
void CheckName(const Value::Member& bundle, const Value::Map& all) {
    const std::string folder = Path(bundle.key).parent_path();
    if (!files::IsSafeRelative(bundle.key) || !folder.starts_with(BundlePlan::PACK)) {
        bundle.value.Fail(fmt::format("a bundle must lie in a folder whose name starts with \"{}\"", BundlePlan::PACK));
    }
    // Folders below count too: "mainapp/sky/far/night" may not exist beside "mainapp/sky/day",
    // since emptying "mainapp/sky" would take it along. Addresses tell the bundle from the others,
    // so it must be an element of `all`.
    for (const auto& other : all) {
        if (&other != &bundle && IsAtOrBelow(other.key, folder)) {
            bundle.value.Fail(fmt::format("this bundle shares its folder with \"{}\"", other.key));
        }
    }
}

}  // namespace

bool IsAtOrBelow(std::string_view name, std::string_view folder) {
    constexpr std::string_view RIG_DRAWINGS = "rigs/";
    if (name.starts_with(RIG_DRAWINGS)) name.remove_prefix(RIG_DRAWINGS.size());
    // The slash keeps "kites" from matching "kitesurf/board", while "rigs/kites/wing" is compared
    // as "kites/wing" and matches.
    return name.starts_with(folder) && (name.size() == folder.size() || name[folder.size()] == '/');
}

BundlePlan::BundlePlan(const Path& content) : plan(LoadYamlIfPresent(content / "bundles.yaml")) {
    AllowOnlyKeys(plan, {"bundles", "packages"});
    for (const auto& bundle : Bundles()) {
        CheckName(bundle, Bundles());
        AllowOnlyKeys(bundle.value, {"assets", "folders", "needs", "loadOrder", "embedded"});
        for (const Value& needed : bundle.value["needs"].AsList()) {
            if (!plan["bundles"].Find(needed.AsText())) needed.Fail(fmt::format("unknown bundle {}", needed.ToJson()));
        }
    }
}

std::optional<std::string> BundlePlan::ClaimedFolderOf(std::string_view asset) const {
    // The first claim found wins, even if a later one names a deeper folder.
    for (const auto& bundle : Bundles()) {
        for (const Value& folder : bundle.value["folders"].AsList()) {
            if (IsAtOrBelow(asset, folder.AsText())) return folder.AsText();
        }
    }
    return std::nullopt;
}
