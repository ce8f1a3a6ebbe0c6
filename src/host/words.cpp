/*
 * Finds a key in the host_words table and takes its words in the channel's language, else in the
 * device's.
 */
#include "host/words.h"

#include "engine/assets/assets.h"
#include "engine/assets/plain_assets.h"
#include "host/answers.h"
#include "host/native_action.h"

namespace host {

std::optional<Words> WordsFor(std::string_view key) {
    const auto table = assets::Load<DataAsset>("host_words");
    const Value* entry = table ? table->data.Find(key) : nullptr;
    if (!entry) return std::nullopt;
    const Value* words = entry->Find(AnswerTo(NativeAction::CHANNEL_LANGUAGE, "").value_or(""));
    // The last resort, so an entry needs words under both of `DeviceLanguage`'s values.
    if (!words) words = entry->Find(DeviceLanguage());
    const Value& body = (*words)["body"];
    return Words{(*words)["title"].AsText(), body.IsNull() ? "" : body.AsText()};
}

}  // namespace host
