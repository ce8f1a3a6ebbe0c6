#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

/// A tree of nodes from content/templates, to be instantiated any number of times.
struct Template : Asset {
    static constexpr const char* KIND = "template";
    static std::string FileName(std::string_view name) { return std::string(name) + ".template"; }
    static std::shared_ptr<Template> Decode(const AssetEntry& entry);

    /// {name, active, layer, tags, position, rotation, scale, components, children}, all optional.
    Value root;
    std::shared_ptr<Bundle> bundle;
};

// These make the nodes under `parent`, or at the root of the active scene, and run their `OnCreate` and `OnEnable`.
// They throw when there is no template.

/// With the template's own local pose.
Node& Instantiate(const std::shared_ptr<Template>& source, Node* parent = nullptr);
/// At a place in the world.
Node& Instantiate(const std::shared_ptr<Template>& source, Vec3 position, Node* parent = nullptr);
Node& Instantiate(const std::shared_ptr<Template>& source, Vec3 position, Quat rotation, Node* parent = nullptr);

/// Copies a living tree with its local pose and described fields. References within it point into the copy.
Node& Clone(Node& original, Node* parent = nullptr);
