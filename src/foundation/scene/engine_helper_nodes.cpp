/*
 * Searches, builds and changes trees of scene nodes. Lookups and template loading answer null when
 * nothing is found, so callers must test the pointer, while functions that take a node by
 * reference work on it in place. The name search and the bounds calculation recurse through the
 * tree; the collider merge appends one mesh at a time to a growing one.
 */
#include "engine/core/logs.h"
#include "engine/physics/3d/mesh_collider.h"
#include "engine/physics/3d/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "foundation/scene/engine_helper.h"

namespace YUVEX::EngineHelper {
namespace {

std::shared_ptr<Template> LoadTemplate(std::string_view name) {
    auto source = assets::Load<Template>(name);
    if (!source) logs::Error("There is no template \"{}\"", name);
    return source;
}

void Append(CollisionMesh& combined, const MeshCollider& collider, const Node& target) {
    const CollisionMesh& part = collider.Triangles();
    // Taken before this part's vertices are added, since it is the shift for the part's indices:
    // with 4 vertices already combined, a triangle 0, 1, 2 becomes 4, 5, 6.
    const int first = static_cast<int>(combined.vertices.size());
    for (const int index : part.triangles) combined.triangles.push_back(first + index);
    for (const Vec3& vertex : part.vertices) {
        combined.vertices.push_back(target.ToLocal(collider.Owner().ToWorld(vertex)));
    }
    combined.uvs.insert(combined.uvs.end(), part.uvs.begin(), part.uvs.end());
    // A part may bring fewer uvs than vertices; filling up with default ones keeps uv i beside
    // vertex i when the next part is appended.
    combined.uvs.resize(combined.vertices.size());
}

}  // namespace

Node* FindObjectByName(Node* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (const auto& child : parent->Children()) {
        if (child->name == name) return child.get();
    }
    return nullptr;
}

// Direct children are tried before deeper nodes, but then one child's subtree is finished before
// the next: under A and B, a match among A's grandchildren wins over one among B's children.
Node* FindObjectByNameInAllChildren(Node* parent, std::string_view name) {
    Node* found = FindObjectByName(parent, name);
    for (int index = 0; !found && parent && index < parent->ChildCount(); ++index) {
        found = FindObjectByNameInAllChildren(&parent->Child(index), name);
    }
    return found;
}

Node* InstantiateTemplate(std::string_view templateFullPath, Node* parent) {
    const auto source = LoadTemplate(templateFullPath);
    return source ? &Instantiate(source, parent) : nullptr;
}

Node* InstantiateTemplate(std::string_view templateFullPath, Vec3 position, Quat rotation, Node* parent) {
    const auto source = LoadTemplate(templateFullPath);
    return source ? &Instantiate(source, position, rotation, parent) : nullptr;
}

Node* InstantiateDump(std::string_view templateFullPath, Node* parent) {
    return InstantiateTemplate(templateFullPath, parent);
}

Node& AddChild(Node& parent, Node& child, bool layerFollowParent) {
    if (layerFollowParent) child.layer = parent.layer;
    child.SetParent(&parent);
    child.SetLocalScale(1);
    child.SetLocalRotation(Quat(1, 0, 0, 0));
    child.SetLocalPosition(Vec3(0));
    return child;
}

void SetAllRenderersLayer(Node& node, std::string_view layerName) {
    for (Renderer* renderer : node.GetAllInChildren<Renderer>()) renderer->Owner().layer = layers::Named(layerName);
}

void SetShader(Node& node, const std::shared_ptr<Shader>& shader) {
    for (Renderer* renderer : node.GetAllInChildren<Renderer>(true)) {
        if (renderer->material) renderer->OwnMaterial().shader = shader;
    }
}

LayerMask CalcLayer(const std::vector<std::string>& layerNames) {
    LayerMask mask{0};
    for (const std::string& name : layerNames) mask.bits |= 1u << Modulo(layers::Find(name), layers::COUNT);
    return mask;
}

MeshCollider& CombineMeshCollidersToTarget(Node& target, bool destroyRigidbody) {
    CollisionMesh combined;
    for (MeshCollider* collider : target.GetAllInChildren<MeshCollider>()) {
        Append(combined, *collider, target);
        collider->Destroy();
        if (auto* body = collider->Owner().Get<RigidBody>(); body && destroyRigidbody) body->Destroy();
    }
    // Added after the loop, so the new collider is not among those merged and destroyed.
    auto& single = target.Add<MeshCollider>();
    single.SetTriangles(std::move(combined));
    return single;
}

Bounds CalcObjectBoundsInWorld(const Node& node) {
    if (!node.IsActive()) return {};
    const Renderer* renderer = node.Get<Renderer>();
    // Without a renderer the box starts as a point at the node's position, so an empty node still
    // stretches the result: at x = 0 with a child spanning 2 to 3, x runs from 0 to 3.
    Bounds bounds = renderer ? renderer->WorldBounds() : Bounds{node.Position(), node.Position()};
    for (const auto& child : node.Children()) {
        // An inactive child would answer with default Bounds, whose corners would then be enclosed
        // as if they were real.
        if (!child->IsActive()) continue;
        const Bounds below = CalcObjectBoundsInWorld(*child);
        bounds.Enclose(below.min);
        bounds.Enclose(below.max);
    }
    return bounds;
}

}  // namespace YUVEX::EngineHelper
