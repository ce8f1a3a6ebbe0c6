#include "shell/native/zq_engine_helper.h"

#include <fmt/ranges.h>
#include <cstdlib>
#include <cstring>

#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "engine/core/text.h"
#include "engine/core/wallclock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/per_run.h"
#include "foundation/files/file_helper.h"
#include "shell/native/click_throttle.h"

namespace ZQNative::Core {
namespace {

constexpr float DP_PER_INCH = 160;
constexpr Color HIT_LINE = {1, 0, 0, 1};
constexpr std::string_view META = ".meta";

/// Its times are the run's real time.
PerRun<ClickThrottle> clicks;

/// The characters from `from` up to `to`, as far as the text reaches.
std::string_view Between(std::string_view str, size_t from, size_t to) {
    to = std::min(to, str.size());
    return from < to ? str.substr(from, to - from) : std::string_view();
}

float Number(std::string_view str) {
    return static_cast<float>(text::ToDouble(str).value_or(0));
}

/// The last character, which closes the brackets, is no part of the numbers.
size_t End(std::string_view str) {
    return str.empty() ? 0 : str.size() - 1;
}

float DensityScale() {
    return screen::Dpi() / DP_PER_INCH;
}

template <class T>
T ToPixels(T dp) {
    return screen::Dpi() == 0 ? dp : dp * DensityScale();
}

template <class T>
T ToDp(T pixel) {
    return screen::Dpi() == 0 ? pixel : pixel / DensityScale();
}

const Camera* CameraOrMain(const Camera* camera) {
    return camera ? camera : Camera::Main();
}

/// Casts the ray as a hit test does: everything along it, or only what it meets first.
bool HitsObject(const Ray& ray, const Node& go, RayHit* hitInfo, bool rayCastAll) {
    if (hitInfo) *hitInfo = {};
    std::optional<RayHit> found;
    if (rayCastAll) {
        for (RayHit& hit : physics::RaycastAll(ray.origin, ray.direction)) {
            if (IsHitOf(hit, go)) {
                found = std::move(hit);
                break;
            }
        }
    } else {
        found = physics::Raycast(ray.origin, ray.direction);
    }
    if (!found) return false;
    debug_lines::Draw(ray.origin, found->point, HIT_LINE);
    const bool isHit = IsHitOf(*found, go);
    if (hitInfo) *hitInfo = std::move(*found);
    return isHit;
}

Ray RayToWorldPoint(const Camera& camera, Vec3 worldPoint) {
    const Vec3 origin = camera.Owner().Position();
    const Vec3 way = worldPoint - origin;
    return {origin, glm::length(way) > 0 ? glm::normalize(way) : Vec3(0, 0, 1)};
}

std::string LocalNow(const char* format) {
    const LocalTime now = wallclock::ToLocal(wallclock::Now());
    return fmt::format(fmt::runtime(format), now.year, now.month, now.day, now.hour, now.minute, now.second);
}

bool IsExcluded(const Path& dir, const std::vector<std::string>& excludeDir) {
    const std::string path = dir.string();
    return std::ranges::any_of(excludeDir, [&](const std::string& end) { return path.ends_with(end); });
}

bool IsListed(const Path& file, bool needMeta) {
    const std::string path = file.string();
    if (!path.ends_with(META)) return true;
    return needMeta && !std::filesystem::is_directory(path.substr(0, path.size() - META.size()));
}

}  // namespace

bool IsHitOf(const RayHit& hit, const Node& node) {
    return hit.collider && &hit.collider->Owner() == &node;
}

std::string ZQEngineHelper::ReadFileAllText(const std::string& fullPath, Encoding encoding) {
    return FileHelper::ReadFileAllText(fullPath, encoding);
}

std::string ZQEngineHelper::GetSystemYMDHMS() {
    return LocalNow("{:04}{:02}{:02}{:02}{:02}{:02}");
}

std::string ZQEngineHelper::GetSystemYMD() {
    return LocalNow("{:04}{:02}{:02}");
}

int ZQEngineHelper::RandomInt(int count) {
    return count > 0 ? rng::Int(0, count) : 0;
}

bool ZQEngineHelper::CanClick(const std::string& key, float t) {
    return clicks->CanClick(key, t);
}

Vec2 ZQEngineHelper::ParsePositionString(std::string_view str) {
    const size_t comma = str.find(',');
    if (comma == 0 || comma == std::string_view::npos) return Vec2(0);
    return {Number(Between(str, 1, comma)), Number(Between(str, comma + 1, End(str)))};
}

Vec2 ZQEngineHelper::ParseVector2String(std::string_view str) {
    const size_t comma = str.find(',');
    if (comma == std::string_view::npos) return Vec2(0);
    return {Number(Between(str, 1, comma)), Number(Between(str, comma + 2, End(str)))};
}

Vec3 ZQEngineHelper::ParseVector3String(std::string_view str) {
    const size_t first = str.find(',');
    const size_t second = first == std::string_view::npos ? first : str.find(',', first + 1);
    if (second == std::string_view::npos) return Vec3(0);
    return {Number(Between(str, 1, first)), Number(Between(str, first + 2, second)),
            Number(Between(str, second + 2, End(str)))};
}

float ZQEngineHelper::Dp2Pixel(float dp) {
    return ToPixels(dp);
}

Vec2 ZQEngineHelper::Dp2Pixel(Vec2 dp) {
    return ToPixels(dp);
}

Vec3 ZQEngineHelper::Dp2Pixel(Vec3 dp) {
    return ToPixels(dp);
}

float ZQEngineHelper::Pixel2Dp(float pixel) {
    return ToDp(pixel);
}

Vec2 ZQEngineHelper::Pixel2Dp(Vec2 pixel) {
    return ToDp(pixel);
}

Vec3 ZQEngineHelper::Pixel2Dp(Vec3 pixel) {
    return ToDp(pixel);
}

bool ZQEngineHelper::ScreenPointRaycastClosestPoint(Vec3 screenPt, RayHit& hitInfo, LayerMask layerMask, float distance,
                                                    const Camera* camera) {
    hitInfo = {};
    camera = CameraOrMain(camera);
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(Vec2(screenPt));
    std::vector<RayHit> hits = physics::RaycastAll(ray.origin, ray.direction, distance, layerMask);
    if (hits.empty()) return false;
    hitInfo = std::move(hits.front());
    return true;
}

bool ZQEngineHelper::IsScreenPointHitObject(Vec3 screenPt, const Node& go, const Camera* camera, RayHit* hitInfo,
                                            bool rayCastAll) {
    if (hitInfo) *hitInfo = {};
    if (!camera) return false;
    return HitsObject(camera->ScreenPointToRay(Vec2(screenPt)), go, hitInfo, rayCastAll);
}

bool ZQEngineHelper::IsScreenPointHitObject(Vec3 screenPt, const Node& go, const Camera& camera, bool rayCastAll) {
    return IsScreenPointHitObject(screenPt, go, &camera, nullptr, rayCastAll);
}

bool ZQEngineHelper::IsScreenPointHitObject(Vec3 screenPt, const Node& go, bool rayCastAll) {
    return IsScreenPointHitObject(screenPt, go, Camera::Main(), nullptr, rayCastAll);
}

bool ZQEngineHelper::IsScreenPointHitObject(Vec3 screenPt, const Node& go, RayHit& hitInfo, bool rayCastAll) {
    return IsScreenPointHitObject(screenPt, go, Camera::Main(), &hitInfo, rayCastAll);
}

bool ZQEngineHelper::IsWorldPointHitObject(Vec3 worldPoint, const Node& go, const Camera* camera, RayHit* hitInfo,
                                           bool rayCastAll) {
    if (hitInfo) *hitInfo = {};
    if (!camera) return false;
    return HitsObject(RayToWorldPoint(*camera, worldPoint), go, hitInfo, rayCastAll);
}

bool ZQEngineHelper::IsWorldPointHitObject(Vec3 worldPoint, const Node& go, const Camera& camera, bool rayCastAll) {
    return IsWorldPointHitObject(worldPoint, go, &camera, nullptr, rayCastAll);
}

bool ZQEngineHelper::IsWorldPointHitObject(Vec3 worldPoint, const Node& go, bool rayCastAll) {
    return IsWorldPointHitObject(worldPoint, go, Camera::Main(), nullptr, rayCastAll);
}

bool ZQEngineHelper::IsWorldPointHitObject(Vec3 worldPoint, const Node& go, RayHit& hitInfo, bool rayCastAll) {
    return IsWorldPointHitObject(worldPoint, go, Camera::Main(), &hitInfo, rayCastAll);
}

void ZQEngineHelper::DebugDrawBounds(const Bounds& box, Color color) {
    debug_lines::DrawBox(box, color);
}

char* ZQEngineHelper::CreateAnsi(std::string_view str) {
    char* copy = static_cast<char*>(std::malloc(str.size() + 1));
    if (!copy) return nullptr;
    std::memcpy(copy, str.data(), str.size());
    copy[str.size()] = '\0';
    return copy;
}

void ZQEngineHelper::ReleaseAnsi(char* ptr) {
    std::free(ptr);
}

std::string ZQEngineHelper::AnsiToStr(const char* ptr) {
    return ptr ? std::string(ptr) : std::string();
}

const Value* ZQEngineHelper::ReadDictObjectByKeys(const Value& o, std::span<const std::string> keys) {
    const Value* current = &o;
    for (const std::string& key : keys) {
        current = current->Find(key);
        if (!current) return nullptr;
    }
    return current;
}

std::optional<std::string> ZQEngineHelper::ReadDictStringByKeys(const Value& o, std::span<const std::string> keys) {
    const Value* found = ReadDictObjectByKeys(o, keys);
    if (!found || found->IsNull()) return std::nullopt;
    return found->AsText();
}

float ZQEngineHelper::ReadDictFloatByKeys(const Value& o, std::span<const std::string> keys) {
    const Value* found = ReadDictObjectByKeys(o, keys);
    if (!found) throw DataError(fmt::format("No value at {}", fmt::join(keys, ".")));
    return found->AsFloat();
}

int ZQEngineHelper::ReadDictIntByKeys(const Value& o, std::span<const std::string> keys) {
    const Value* found = ReadDictObjectByKeys(o, keys);
    if (!found) throw DataError(fmt::format("No value at {}", fmt::join(keys, ".")));
    return found->AsInt();
}

const ZQEngineHelper::Names& ZQEngineHelper::QueryAllFilePaths(const Path& rootDir, bool needMeta,
                                                               const Names& excludeDir) {
    CollectFilePaths(s_filePaths, rootDir, needMeta, excludeDir);
    return s_filePaths;
}

void CollectFilePaths(std::vector<std::string>& paths, const Path& rootDir, bool needMeta,
                      const std::vector<std::string>& excludeDir) {
    paths.clear();
    const auto walk = [&](const auto& self, const Path& dir) -> void {
        std::error_code failure;
        if (!std::filesystem::is_directory(dir, failure) || IsExcluded(dir, excludeDir)) return;
        std::vector<Path> folders;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path());
            } else if (IsListed(entry.path(), needMeta)) {
                paths.push_back(entry.path().string());
            }
        }
        for (const Path& folder : folders) self(self, folder);
    };
    walk(walk, rootDir);
}

}  // namespace ZQNative::Core
