#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_rect.h"

/// Base of whatever a canvas draws: one to a node, inside the node's `UiRect`.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color color;
    /// Whether it stops touches, even while it is transparent.
    bool raycastTarget = true;
    /// Replaces the standard way of drawing pictures.
    std::shared_ptr<Material> material;

    UiRect& GetRect() const { return UiRect::Of(Owner()); }
    /// The size of its picture, when it has one.
    virtual std::optional<Vec2> NativeSize() const { return std::nullopt; }
    /// Gives the rectangle the picture's size, and stops it stretching.
    void SetNativeSize();

    /// For the canvas: the triangles as of now, and what it multiplies their colours by.
    const UiMesh& Triangles();
    virtual Color Tint() const { return color; }

protected:
    /// Fills an empty mesh, leaving `color` out.
    virtual void Build(UiMesh& mesh) = 0;
    /// A graphic that is costly to build answers false while its last mesh still holds.
    virtual bool NeedsBuild() { return true; }

    void OnLoaded() override;

private:
    UiMesh built;
};
