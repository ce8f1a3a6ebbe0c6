/*
 * Maps the command lines of a playtest to calls on a player. The constructor fills one table of
 * handlers: actions, which answer null, and queries, which may answer with a value. Run picks the
 * handler by the first one or two words and passes it the trimmed rest of the line, which the
 * handler splits further if it needs to. Unknown commands and keys and malformed numbers are
 * thrown as PlayError.
 */
#include "playtest/commands.h"

#include "engine/core/text.h"
#include "playtest/showcase.h"

namespace {

double Number(std::string_view word) {
    const std::optional<double> number = text::ToDouble(word);
    if (!number) throw PlayError(fmt::format("expected a number, found \"{}\"", word));
    return *number;
}

// Ignores case on both sides. The position in the list becomes the key, so Key must count from 0
// in the order of its names.
Key KeyCalled(std::string_view name) {
    const std::vector<std::string>& names = EnumNames<Key>();
    const auto match = std::ranges::find(names, text::Lower(name), text::Lower);
    if (name.empty() || match == names.end()) throw PlayError(fmt::format("there is no key called \"{}\"", name));
    return static_cast<Key>(match - names.begin());
}

/// The first word, and the rest.
std::pair<std::string, std::string> SplitWord(const std::string& line) {
    // Without a space the whole line is the first word and the rest is empty.
    const size_t gap = std::min(line.find(' '), line.size());
    return {line.substr(0, gap), std::string(text::Trim(line.substr(gap)))};
}

Value Describe(const HostCall& call) {
    return Value::Map{{"action", call.action}, {"param", call.param}};
}

Value Describe(const Exhibit& exhibit) {
    return text::Trim(fmt::format("{} {}", exhibit.name, exhibit.arguments));
}

Value Describe(const Spot& spot) {
    return spot.Describe();
}

Value Describe(const LogEntry& entry) {
    return Value::Map{{"level", text::Lower(NameOf(entry.level))}, {"text", entry.text}};
}

Value Describe(const StartedSound& sound) {
    return Value::Map{{"clip", sound.clip}, {"pitch", sound.pitch}, {"volume", sound.volume}, {"loop", sound.loop}};
}

// New overloads of Describe belong above this template, or its call does not see them.
template <class T>
Value DescribeAll(const std::vector<T>& items) {
    Value::List list;
    for (const T& item : items) list.push_back(Describe(item));
    return list;
}

}  // namespace

Commands::Commands(Player& player) : player(player), monkey(player) {
    AddActions();
    AddQueries();
}

// The handlers hold `this`, so those of a copied or moved Commands would go on calling into the
// old one.
void Commands::AddActions() {
    AddAction("wait", [this](auto& seconds) { player.Wait(Number(seconds)); });
    AddAction("until", [this](auto& target) { player.Until(target); });
    AddAction("until scene", [this](auto& name) { player.UntilScene(name); });
    AddAction("skip", [this](auto& minutes) { player.Skip(Number(minutes)); });
    AddAction("tap", [this](auto& target) { player.Tap(target); });
    AddAction("press", [this](auto& target) { player.Press(target); });
    AddAction("move", [this](const std::string& rest) {
        // Split at the last space, as a target may contain spaces: "left stick 0.5" is "left
        // stick" and 0.5. Without a space npos + 1 wraps to 0 and both parts are the whole text,
        // so a lone word fails as a number.
        const size_t gap = rest.rfind(' ');
        player.Move(std::string(text::Trim(rest.substr(0, gap))), Number(rest.substr(gap + 1)));
    });
    AddAction("release", [this](auto&) { player.Release(); });
    AddAction("fingers", [this](auto& rest) {
        // The count comes first, so the target may contain spaces.
        const auto [count, target] = SplitWord(rest);
        player.TapWith(static_cast<int>(Number(count)), target);
    });
    AddAction("key", [this](auto& name) { player.PressKey(KeyCalled(name)); });
    AddAction("type", [this](auto& text) { player.Type(text); });
    AddAction("host answer", [this](auto& rest) {
        const auto [action, answer] = SplitWord(rest);
        player.HostAnswer(static_cast<int>(Number(action)), answer);
    });
    AddAction("host send", [this](auto& message) { player.HostSend(message); });
    AddAction("focus", [this](const std::string& state) {
        if (state != "on" && state != "off") throw PlayError(fmt::format("expected on or off, found \"{}\"", state));
        player.Focus(state == "on");
    });
    AddAction("shot", [this](auto& file) { player.Shot(std::filesystem::absolute(file)); });
    AddAction("monkey", [this](auto& seconds) { monkey.Play(Number(seconds)); });
    AddAction("quit", [this](auto&) { player.Quit(); });
}

void Commands::AddQueries() {
    handlers["find"] = [this](auto& target) { return DescribeAll(player.Find(target)); };
    handlers["saved"] = [this](auto& key) { return player.Saved(key); };
    handlers["pref"] = [this](auto& key) { return player.Pref(key); };
    handlers["log"] = [this](auto&) { return DescribeAll(player.TakeLog()); };
    handlers["sounds"] = [this](auto&) { return DescribeAll(player.TakeSounds()); };
    handlers["host calls"] = [this](auto&) { return DescribeAll(player.TakeHostCalls()); };
    handlers["show"] = [this](auto& rest) {
        // Alone it lists the exhibits; with a name it shows one and answers null.
        if (rest.empty()) return DescribeAll(Showcase());
        const auto [name, arguments] = SplitWord(rest);
        player.Show(name, arguments);
        return Value();
    };
    handlers["stats"] = [this](auto&) { return player.Stats(); };
}

// Wraps an action so that it fits the table, whose handlers return a value.
void Commands::AddAction(const std::string& name, std::function<void(const std::string&)> action) {
    handlers[name] = [action = std::move(action)](const std::string& rest) {
        action(rest);
        return Value();
    };
}

// The result is a view into the given line, and is empty for blank lines and comments.
std::string_view Commands::Strip(std::string_view line) {
    line = text::Trim(line);
    // Only here: further on, the sign belongs to a target or a host message, which may even start with it.
    return line.starts_with('#') ? std::string_view() : line;
}

Value Commands::Run(std::string_view command) {
    // Expects a line without leading spaces, as Strip leaves it; otherwise the first word would be
    // empty.
    const size_t firstGap = std::min(command.find(' '), command.size());
    const size_t secondGap = std::min(command.find(' ', firstGap + 1), command.size());
    // Two words are tried before one, so "until scene Shop" reaches "until scene" with "Shop", not
    // "until" with "scene Shop". "tap Play" matches no two-word name and falls back to "tap". A
    // missing second gap is the end of the line, which lets "host calls" match.
    for (const size_t gap : {secondGap, firstGap}) {
        const auto handler = handlers.find(std::string(command.substr(0, gap)));
        if (handler != handlers.end()) return handler->second(std::string(text::Trim(command.substr(gap))));
    }
    throw PlayError(fmt::format("unknown command \"{}\"", command.substr(0, firstGap)));
}
