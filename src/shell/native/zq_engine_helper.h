#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/value.h"
#include "engine/physics/3d/physics.h"
#include "foundation/files/encoding.h"

class Camera;

namespace ZQNative::Core {

/// Small tools of the bridges that need no host: texts, vectors in text, screen density, ray tests against 3D
/// colliders, native text buffers, nested dictionaries and folder walks.
class ZQEngineHelper {
public:
    using Names = std::vector<std::string>;

    // Files and times

    /// A path with "://" in it is fetched, waiting 10 s at most. A missing file is logged and reads as empty.
    static std::string ReadFileAllText(const std::string& fullPath, Encoding encoding = Encoding::Utf8);
    /// The local time, as "yyyyMMddHHmmss" and "yyyyMMdd".
    static std::string GetSystemYMDHMS();
    static std::string GetSystemYMD();
    /// From 0 to `count` - 1; 0 when `count` is not positive.
    static int RandomInt(int count);
    /// Lets a click of the key through when more than `t` real seconds have passed since the last one it let through.
    static bool CanClick(const std::string& key, float t);
    static bool CanClick(float t) { return CanClick("_default_", t); }

    // Vectors in text. A part that is no number reads as 0, and a text without its commas as all zeros.

    /// "(12.5,40)", as the host gives sizes.
    static Vec2 ParsePositionString(std::string_view str);
    /// "(12.5, 40)".
    static Vec2 ParseVector2String(std::string_view str);
    /// "(1, 2, 3)".
    static Vec3 ParseVector3String(std::string_view str);

    // Density-independent units: 160 to the inch. Unchanged on a screen that tells no density.

    static float Dp2Pixel(float dp);
    static Vec2 Dp2Pixel(Vec2 dp);
    static Vec3 Dp2Pixel(Vec3 dp);
    static float Pixel2Dp(float pixel);
    static Vec2 Pixel2Dp(Vec2 pixel);
    static Vec3 Pixel2Dp(Vec3 pixel);

    // Rays against 3D colliders. No camera means the main one. A hit draws a red debug line to its point.

    /// The nearest hit along the screen point's ray.
    static bool ScreenPointRaycastClosestPoint(Vec3 screenPt, RayHit& hitInfo, LayerMask layerMask, float distance,
                                               const Camera* camera = nullptr);
    /// Whether the screen point's ray hits a collider of `go`: first of all, or anywhere along it with `rayCastAll`.
    static bool IsScreenPointHitObject(Vec3 screenPt, const Node& go, const Camera* camera, RayHit* hitInfo,
                                       bool rayCastAll);
    static bool IsScreenPointHitObject(Vec3 screenPt, const Node& go, const Camera& camera, bool rayCastAll = false);
    static bool IsScreenPointHitObject(Vec3 screenPt, const Node& go, bool rayCastAll);
    static bool IsScreenPointHitObject(Vec3 screenPt, const Node& go, RayHit& hitInfo, bool rayCastAll);
    /// The same along the ray from the camera's position through the world point.
    static bool IsWorldPointHitObject(Vec3 worldPoint, const Node& go, const Camera* camera, RayHit* hitInfo,
                                      bool rayCastAll);
    static bool IsWorldPointHitObject(Vec3 worldPoint, const Node& go, const Camera& camera, bool rayCastAll = false);
    static bool IsWorldPointHitObject(Vec3 worldPoint, const Node& go, bool rayCastAll);
    static bool IsWorldPointHitObject(Vec3 worldPoint, const Node& go, RayHit& hitInfo, bool rayCastAll);
    static void DebugDrawBounds(const Bounds& box, Color color = Color::White());

    // Zero-terminated 8-bit texts for native functions

    /// The copy is the caller's, to be given back to `ReleaseAnsi`.
    static char* CreateAnsi(std::string_view str);
    static void ReleaseAnsi(char* ptr);
    /// Empty for null.
    static std::string AnsiToStr(const char* ptr);

    // Nested dictionaries

    /// The value at the path of keys through maps; null when a key is missing or a step is no map.
    static const Value* ReadDictObjectByKeys(const Value& o, std::span<const std::string> keys);
    /// None when the path is missing. These throw `DataError` for a value of another kind.
    static std::optional<std::string> ReadDictStringByKeys(const Value& o, std::span<const std::string> keys);
    /// Throw `DataError` when the path is missing too.
    static float ReadDictFloatByKeys(const Value& o, std::span<const std::string> keys);
    static int ReadDictIntByKeys(const Value& o, std::span<const std::string> keys);

    /// Every file below the folder, each folder's files before its subfolders. ".meta" files are left out, or with
    /// `needMeta` only those that describe a folder. A folder whose path ends in an excluded text is skipped whole.
    /// Each call empties and refills the same list.
    static const Names& QueryAllFilePaths(const Path& rootDir, bool needMeta, const Names& excludeDir = {});

private:
    static inline Names s_filePaths;
};

/// Fills `paths` as `ZQEngineHelper::QueryAllFilePaths` does, for each bridge's own list.
void CollectFilePaths(std::vector<std::string>& paths, const Path& rootDir, bool needMeta,
                      const std::vector<std::string>& excludeDir);
/// Whether a collider of the hit belongs to the node itself.
bool IsHitOf(const RayHit& hit, const Node& node);

}  // namespace ZQNative::Core
