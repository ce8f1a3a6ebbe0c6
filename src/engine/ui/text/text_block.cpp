/*
 * Redoes a layout only when its text, style, box or smallest size differs, and remembers the
 * finish and colour last painted.
 */
#include "engine/ui/text/text_block.h"

const TextLayout& TextBlock::Arrange(const std::string& text, const TextStyle& style, const Rect& box, float smallest) {
    const Setting setting{style, box, smallest};
    if (arranged == setting && arrangedText == text) return layout;
    layout.ArrangeToFit(text, style, box, smallest);
    arranged = setting;
    arrangedText = text;
    // The old painting shows the old letters, so it is stale even if finish and colour stay the
    // same.
    painted.reset();
    return layout;
}

bool TextBlock::NeedsPaint(const TextFinish& finish, Color color) const {
    return painted != std::pair(finish, color);
}

void TextBlock::Paint(UiMesh& mesh, const TextFinish& finish, Color color) {
    layout.Paint(mesh, finish, color);
    painted = {finish, color};
}
