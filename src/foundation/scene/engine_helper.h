#pragma once

#include <span>

#include "engine/scene/component.h"

class MeshCollider;
class Shader;

/// Searches, templates, plane geometry and hues.
namespace YUVEX::EngineHelper {

// Nodes. The searches see inactive nodes too, and answer null for a null parent.

/// Among the direct children.
Node* FindObjectByName(Node* parent, std::string_view name);
/// The direct children first, then in the same way below each of them.
Node* FindObjectByNameInAllChildren(Node* parent, std::string_view name);

template <class T>
T* FindComponent(Node* parent, std::string_view name) {
    Node* found = FindObjectByNameInAllChildren(parent, name);
    return found ? found->Get<T>() : nullptr;
}

/// From the built-in resources. A missing template is logged and gives null.
Node* InstantiateTemplate(std::string_view templateFullPath, Node* parent = nullptr);
Node* InstantiateTemplate(std::string_view templateFullPath, Vec3 position, Quat rotation, Node* parent);
Node* InstantiateDump(std::string_view templateFullPath, Node* parent);

/// Puts the child exactly on its new parent.
Node& AddChild(Node& parent, Node& child, bool layerFollowParent = true);
void SetAllRenderersLayer(Node& node, std::string_view layerName);
/// For every renderer at or below the node that has a material.
void SetShader(Node& node, const std::shared_ptr<Shader>& shader);
/// A name that is no layer stands for the last one.
LayerMask CalcLayer(const std::vector<std::string>& layerNames);
/// Replaces the mesh colliders at and below the target with a single one.
MeshCollider& CombineMeshCollidersToTarget(Node& target, bool destroyRigidbody);
/// The box round the active nodes of a tree and what they draw.
Bounds CalcObjectBoundsInWorld(const Node& node);

// Geometry

/// In degrees; positive only for a counter-clockwise turn.
float CalcIncludedAngle(Vec2 from, Vec2 to);
/// The same on the ground: by x and z.
float CalcIncludedAngle(Vec3 from, Vec3 to);
/// Zero on the line; otherwise its sign tells the side.
float IsPointOnLine(Vec2 point, Vec2 start, Vec2 end);
/// Where the endless lines p1-p2 and p3-p4 cross; not finite when they are parallel.
Vec2 CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
bool IsPointInPoly(Vec2 point, std::span<const Vec2> polygon);
/// Finds the segment's nearest point and its distance; false when that is an end and no perpendicular's foot.
bool ClosestPointOnLine(Vec2 start, Vec2 end, Vec2 point, Vec2& nearest, float& distance);
/// Drops each corner whose triangle with its neighbours has less than half of `optimization` for its area.
std::vector<Vec2> OptimizePolygon(std::vector<Vec2> points, float optimization);
/// Lets a value overshoot softly, by `bufferFactor` of the range at most, which it does from `damping` ranges out.
float Clamp(float value, float min, float max, float bufferFactor, float damping);

/// By whole degrees, to five decimal places.
float HighPerformanceSin(float degrees);
float HighPerformanceCos(float degrees);
/// Within 0.2 %.
float Sqrt(float number);

// Colour

/// The pure colour of a hue in degrees, whose sign does not count.
Color Hue2RGB(int hue, float alpha = 1);
float RGB2Hue(Color color);

}  // namespace YUVEX::EngineHelper
