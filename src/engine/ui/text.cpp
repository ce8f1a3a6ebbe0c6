/*
 * Keeps a text's letters arranged for its rectangle and rebuilds its mesh only when something
 * visible has changed.
 */
#include "engine/ui/text.h"

#include "engine/ui/text/describe_text.h"

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>().Field("fit", &Text::fit).Field("minSize", &Text::minSize);
    DescribeText(type);
}

Text::Text() {
    color = TEXT_INK;
    raycastTarget = false;
}

const TextLayout& Text::Arranged() {
    TextStyle used = style;
    // The width is to come from the text here, so the present width must not break lines.
    if (fit == Fit::Width || fit == Fit::Both) used.wrap = false;
    return block.Arrange(text, used, GetRect().Area(), fit == Fit::Shrink ? minSize : style.size);
}

void Text::OnLayout() {
    if (fit == Fit::None || fit == Fit::Shrink) return;
    UiRect& rect = GetRect();
    const Vec2 wanted = Arranged().Size();
    rect.SetSize({fit == Fit::Height ? rect.Width() : wanted.x, fit == Fit::Width ? rect.Height() : wanted.y});
}

bool Text::NeedsBuild() {
    // Arranging comes first: a changed layout makes the block forget its last painting, which
    // `NeedsPaint` then reports. Alpha is left out because `Tint` carries it, so fading needs no
    // rebuild.
    Arranged();
    return builtCaret != caret || block.NeedsPaint(finish, color.WithAlpha(1));
}

void Text::Build(UiMesh& mesh) {
    block.Paint(mesh, finish, color.WithAlpha(1));
    if (caret) mesh.AddQuad({}, Arranged().CaretAfter(static_cast<size_t>(*caret)), {}, color.WithAlpha(1));
    builtCaret = caret;
}
