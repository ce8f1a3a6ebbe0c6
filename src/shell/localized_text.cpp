/*
 * Looks up its key once, on creation; a later change of language does not reach it.
 */
#include "shell/localized_text.h"

#include "engine/ui/text.h"
#include "shell/i18n.h"

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Field("key", &LocalizedText::key);
}

void LocalizedText::OnCreate() {
    Owner().Require<Text>().text = I18N::Get(key);
}
