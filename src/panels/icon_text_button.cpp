/*
 * Sets a button's picture, label and action in one call, where a null, empty or zero argument
 * leaves that part as it was.
 */
#include "panels/icon_text_button.h"

#include "foundation/extensions/extensions.h"
#include "shell/i18n.h"

void IconTextButton::Describe(Type<IconTextButton>& type) {
    type.Field("btnName", &IconTextButton::btnName).Field("icon", &IconTextButton::icon);
}

void IconTextButton::Set(std::shared_ptr<Sprite> iconSprite, const std::string& nameKey, std::function<void()> onClick,
                         int fontSize) {
    if (iconSprite) icon->sprite = std::move(iconSprite);
    if (!nameKey.empty()) {
        btnName->text = I18N::Get(nameKey);
        btnName->style.font = I18N::Font(true);
        // Reached only with a name key, so a font size given without one has no effect.
        if (fontSize != 0) btnName->style.size = static_cast<float>(fontSize);
    }
    if (onClick) Extensions::OnUpClick(Owner(), [onClick](Node&, const PointerEvent&) { onClick(); });
}
