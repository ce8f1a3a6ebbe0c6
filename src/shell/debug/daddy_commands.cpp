/*
 * Carries out developer commands: some act directly on the console window, others answer with a
 * text. A command that can fail runs its body inside Answer, so a helper deep in that body only
 * has to throw and its message becomes the reply. The three preference writers share one path:
 * split the text, parse a number where one is wanted, read the old value, set, save and report the
 * change.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "shell/debug/daddy.h"

namespace EngineToolBag::WhoIsYourDaddy {
namespace {

/// The text that a command answers when it fails.
std::string Failure(std::string_view command, const std::exception& error) {
    return fmt::format(fmt::runtime(Daddy::ERROR), command, error.what());
}

/// Runs a command, answering its failure in place of raising it.
template <class Command>
std::string Answer(std::string_view name, Command command) {
    // Only what derives from std::exception is turned into a text; anything else thrown passes on
    // to the caller.
    try {
        return command();
    } catch (const std::exception& error) {
        return Failure(name, error);
    }
}

std::pair<std::string, std::string> KeyAndValue(const std::string& text) {
    // A text such as "coins,5" gives the key "coins" and the value "5"; parts past the second are
    // not used.
    const std::vector<std::string> parts = text::Split(text, ",");
    if (parts.size() < 2) throw std::invalid_argument(fmt::format("\"{}\" is no key and value", text));
    return {parts[0], parts[1]};
}

template <class T>
T Parsed(std::optional<T> value, const std::string& text) {
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is no number", text));
    return *value;
}

std::string Changed(const std::string& key, const auto& before, const auto& after) {
    return fmt::format(">> {} : {} --> {}", key, before, after);
}

}  // namespace

void DaddyCommands::Register() {
    DaddyCommandAttribute::Mark("Show log window", "DaddyCommands", "ShowLogWindow", &ShowLogWindow);
    DaddyCommandAttribute::Mark("Hide This", "DaddyCommands", "HideMainWindow", &HideMainWindow);
}

void DaddyCommands::ShowLogWindow() {
    if (Daddy* console = Daddy::Instance()) console->isLogWindowOpen = true;
}

void DaddyCommands::HideMainWindow() {
    if (Daddy* console = Daddy::Instance()) console->isOpen = false;
}

std::string DaddyCommands::LoadScene(const std::string& scene) {
    return Answer("LoadScene", [&] {
        // Checked first, so an unknown name comes back as a failure text and no load is begun.
        if (!scenes::Exists(scene)) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", scene));
        scenes::Load(scene);
        return std::string(Daddy::DONE);
    });
}

std::string DaddyCommands::ShowPlayingSound(const std::string&) {
    std::string list = fmt::format(fmt::runtime(Daddy::MSG), "Audios:\n");
    for (const AudioSource* source : scenes::FindAll<AudioSource>()) {
        // The line below takes its name from the clip, so a source without one is left out.
        if (!source->clip) continue;
        const std::string line =
            fmt::format("[ {} ] is {} playing\n", source->clip->Name(), source->IsPlaying() ? "" : " NOT ");
        list += fmt::format(fmt::runtime(Daddy::MSG_1), line);
    }
    return list;
}

std::string DaddyCommands::CheckObjectExist(const std::string&) {
    return Daddy::DONE;
}

std::string DaddyCommands::WriteKeyStringValue(const std::string& keyAndValue) {
    return Answer("WriteKeyStringValue", [&] {
        const auto [key, value] = KeyAndValue(keyAndValue);
        // Read before the write, or the reply would show the new value on both sides of the arrow.
        const std::string before = prefs::GetString(key);
        prefs::SetString(key, value);
        prefs::Save();
        return Changed(key, before, value);
    });
}

std::string DaddyCommands::WriteKeyIntValue(const std::string& keyAndValue) {
    return Answer("WriteKeyIntValue", [&] {
        const auto [key, text] = KeyAndValue(keyAndValue);
        // Parsed before the store is touched, so "coins,abc" throws here and leaves the old number
        // in place.
        const int value = Parsed(text::ToInt(text), text);
        const int before = prefs::GetInt(key);
        prefs::SetInt(key, value);
        prefs::Save();
        return Changed(key, before, value);
    });
}

std::string DaddyCommands::WriteKeyFloatValue(const std::string& keyAndValue) {
    return Answer("WriteKeyFloatValue", [&] {
        const auto [key, text] = KeyAndValue(keyAndValue);
        // The text is read as a double and narrowed to the float that is both stored and reported.
        const auto value = static_cast<float>(Parsed(text::ToDouble(text), text));
        const float before = prefs::GetFloat(key);
        prefs::SetFloat(key, value);
        prefs::Save();
        return Changed(key, before, value);
    });
}

}  // namespace EngineToolBag::WhoIsYourDaddy
