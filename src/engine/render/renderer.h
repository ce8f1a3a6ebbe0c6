#pragma once

#include <optional>
#include <span>

#include "engine/render/sortable.h"

class Camera;
class DrawList;
class Material;

/// Base of everything that cameras draw. A subclass describes itself with `type.Base<Renderer>()`, and is drawn while
/// it is running. Drawing may be skipped in any frame, so nothing else may depend on `Draw` being called.
class Renderer : public Sortable {
public:
    static void Describe(Type<Renderer>& type);
    ~Renderer() override;

    /// Every renderer there is, running or not, in no order.
    static std::span<Renderer* const> All();

    /// Adds the triangles. The list already has the node's transform and `material`.
    virtual void Draw(DrawList& list) = 0;
    /// Encloses what `Draw` adds, in the node's space. With none, the renderer counts as in view everywhere.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// Whether that camera may draw it: by default, when the node's layer is in the camera's mask.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// An overlay is drawn by no camera but over them all, with the world's x and y taken as screen pixels.
    virtual bool IsOverlay() const { return false; }

    /// Just the node's position when there are no local bounds.
    Bounds WorldBounds() const;
    /// Whether it is in view of some running camera, drawn or not.
    bool IsVisible() const;

    /// `material`, made or copied first unless this renderer alone has it: changing it changes no other renderer.
    Material& OwnMaterial();

    /// None is the standard one. Clones share it.
    std::shared_ptr<Material> material;

protected:
    Renderer();

private:
    size_t slot;
};
