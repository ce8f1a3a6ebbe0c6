#pragma once

#include <optional>

#include "engine/core/files.h"
#include "engine/core/value.h"

/// Whether a name is `folder` itself or lies below it. A rig's drawings, "rigs/<rig>/...", lie where the rig does.
bool IsAtOrBelow(std::string_view name, std::string_view folder);

/// `content/bundles.yaml`: what leaves the built-in resources for the bundles of the main pack.
class BundlePlan {
public:
    static constexpr std::string_view PACK = "mainapp";

    explicit BundlePlan(const Path& content);

    /// Each bundle's description, by its name.
    const Value::Map& Bundles() const { return plan["bundles"].AsMap(); }
    const Value::Map& Packages() const { return plan["packages"].AsMap(); }
    /// The folder, among those that bundles take, in which an asset lies.
    std::optional<std::string> ClaimedFolderOf(std::string_view asset) const;

private:
    Value plan;
};
