/*
 * Fits the outermost canvas to the screen or a camera's view, and answers for the canvases inside
 * it. Camera, pixel size and scale all come from that root, so nested canvases agree with it.
 * Fitting first sizes the rectangle in canvas units, then scales the node until that size fills
 * the view. Enabling adds a canvas to the shared list of running ones, and disabling takes it out.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_painter.h"

namespace {

std::vector<Canvas*> runningCanvases;

// Takes a world scale and divides it by the parent's to get the local one. Values are written only
// when they differ.
void PlaceInWorld(Node& node, Vec3 position, Quat rotation, float scale) {
    const Vec3 localScale = node.Parent() ? scale / node.Parent()->Scale() : Vec3(scale);
    if (node.Position() != position) node.SetPosition(position);
    if (node.Rotation() != rotation) node.SetRotation(rotation);
    // A parent scaled to zero makes the quotient infinite; the old scale then stays.
    if (node.LocalScale() != localScale && !glm::any(glm::isinf(localScale))) node.SetLocalScale(localScale);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>()
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("match", &Canvas::match)
        .Field("fit", &Canvas::fit)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("modal", &Canvas::modal);
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Canvas* Canvas::Above(const Node& node) {
    // Asks the parents first, so a canvas on the node itself counts only when there is none above.
    Canvas* outer = node.Parent() ? Above(*node.Parent()) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

std::span<Canvas* const> Canvas::Running() {
    return runningCanvases;
}

bool Canvas::ContinuesInto(const Node& child) {
    if (!child.IsActive()) return false;
    const Canvas* inner = child.Get<Canvas>();
    // A nested canvas that is not running hides its whole branch; one that overrides sorting is
    // left to draw itself.
    return !inner || (inner->IsRunning() && !inner->overrideSorting);
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.mode == Mode::Screen) return nullptr;
    return root.camera ? root.camera.Get() : Camera::Main();
}

Vec2 Canvas::PixelSize() const {
    const Camera* viewer = ViewCamera();
    return viewer ? viewer->PixelSize() : screen::Size();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root.referenceSize.x <= 0 || root.referenceSize.y <= 0) return 1;
    const Vec2 ratio = PixelSize() / root.referenceSize;
    if (root.fit) return std::min(ratio.x, ratio.y);
    // A weighted geometric mean. For 1920x720 pixels and a reference of 1280x720 the ratios are
    // 1.5 and 1: match 0 gives 1.5, match 1 gives 1, and 0.5 about 1.22.
    return std::pow(ratio.x, 1 - root.match) * std::pow(ratio.y, root.match);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    const Camera* viewer = ViewCamera();
    return viewer ? viewer->WorldToScreen(world) : Vec2(world);
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Camera* viewer = ViewCamera();
    return {viewer ? Vec2(viewer->ScreenToWorld(screenPoint)) : screenPoint, Owner().Position().z};
}

void Canvas::FitToView() {
    if (mode == Mode::World || &Root() != this) return;
    UiRect& rect = GetRect();
    const Vec2 size = PixelSize() / ScaleFactor();
    // The node is placed at the middle of the view, so the pivot has to be in the middle too.
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(size);
    if (const Camera* viewer = ViewCamera()) {
        const Node& eye = viewer->Owner();
        // The scale makes the canvas as high as twice the orthographic size: with 5 and 720 units,
        // a unit is 10 / 720 in the world.
        PlaceInWorld(Owner(), eye.Position() + Vec3(0, 0, planeDistance), eye.Rotation(),
                     2 * viewer->orthographicSize / size.y);
    } else {
        // Centred at half the pixel size, the canvas has its lower-left corner at the origin,
        // which makes world positions equal pixels.
        PlaceInWorld(Owner(), Vec3(PixelSize() / 2.0f, 0), Quat(1, 0, 0, 0), ScaleFactor());
    }
}

bool Canvas::SortsItself() const {
    return overrideSorting || &Root() == this;
}

void Canvas::Draw(DrawList& list) {
    // One painter serves all canvases; Paint clears what the one before left in it.
    static CanvasPainter painter;
    painter.Paint(*this, list);
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    if (!SortsItself() || !Root().IsRunning()) return false;
    // A Screen canvas has no view camera, so it matches no viewer here and counts as an overlay
    // instead.
    return Root().mode == Mode::World ? Renderer::IsSeenBy(viewer) : ViewCamera() == &viewer;
}

bool Canvas::IsOverlay() const {
    return SortsItself() && Root().IsRunning() && !ViewCamera();
}

void Canvas::OnLoaded() {
    if (!Owner().Get<UiRect>() && &Root() != this) {
        GetRect().SetAnchor(Anchor::Stretch);
        GetRect().SetSizeDelta(Vec2(0));
    }
    FitToView();
}

void Canvas::OnEnable() {
    runningCanvases.push_back(this);
    // The capture is held from enabling to disabling, for as long as the canvas is in the running
    // list.
    if (modal) capture = std::make_unique<InputCapture>();
    FitToView();
}

void Canvas::OnDisable() {
    std::erase(runningCanvases, this);
    capture.reset();
}
