#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout_step.h"
#include "engine/ui/text/text_block.h"

/// Words on a canvas, in English or Chinese, crisp at any scale. Unlike other graphics it lets touches through
/// unless `raycastTarget` is set.
class Text : public Graphic, public ILayoutStep {
public:
    /// `Shrink` makes the letters smaller until they fit the rectangle. The others size the rectangle to the text.
    enum class Fit { None, Shrink, Width, Height, Both };

    static void Describe(Type<Text>& type);
    Text();

    /// UTF-8.
    std::string text;
    TextStyle style;
    TextFinish finish;
    Fit fit = Fit::Shrink;
    /// Where shrinking stops.
    float minSize = 12;
    /// For an input field: draws a caret behind this many letters.
    std::optional<int> caret;

    /// The letters as they are placed now, in the node's space.
    const TextLayout& Arranged();

    Color Tint() const override { return Color::White().WithAlpha(color.a); }
    void OnLayout() override;

private:
    bool NeedsBuild() override;
    void Build(UiMesh& mesh) override;

    TextBlock block;
    std::optional<int> builtCaret;
};
