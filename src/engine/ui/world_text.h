#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_mesh.h"

/// Words among the sprites. Sizes are picture pixels, 100 to the world unit; `align` says which point of the text
/// sits on the node.
class WorldText : public Renderer {
public:
    static void Describe(Type<WorldText>& type);

    /// UTF-8.
    std::string text;
    TextStyle style;
    TextFinish finish;
    Color color = TEXT_INK;
    /// Where lines wrap; 0 for nowhere.
    float width = 0;

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

private:
    const UiMesh& Triangles() const;

    mutable TextBlock block;
    mutable UiMesh mesh;
};
