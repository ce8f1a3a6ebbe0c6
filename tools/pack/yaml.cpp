/*
 * Converts YAML text, parsed by yaml-cpp, into values that carry the file and line they came from.
 * A recursive walk builds lists and maps, and turns plain scalars into booleans, numbers or text.
 * Syntax errors of yaml-cpp are rethrown as DataError in the same "file:line: message" form.
 */
#include "pack/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace {

// An alias may point to a node that encloses it; this bound ends the walk, and also refuses plain
// nesting beyond 100 levels.
constexpr int MAX_DEPTH = 100;

Value Scalar(const YAML::Node& node) {
    const std::string& spelling = node.Scalar();
    // yaml-cpp tags quoted scalars with "!", so a 12 in quotes stays text.
    const bool quoted = node.Tag() == "!";
    if (quoted) return spelling;
    if (spelling == "true" || spelling == "false") return spelling == "true";
    // Whole numbers are tried first, so 3 does not become a real.
    if (const auto whole = text::ToInt64(spelling)) return *whole;
    if (const auto real = text::ToDouble(spelling)) return *real;
    return spelling;
}

Value Convert(const YAML::Node& node, const std::string& file, const YAML::Mark& mark, int depth) {
    Value value;
    if (node.IsScalar()) value = Scalar(node);
    if (node.IsSequence()) value = Value::List();
    if (node.IsMap()) value = Value::Map();
    value.SetOrigin(file, std::max(mark.line, 0) + 1);
    if (depth > MAX_DEPTH) value.Fail("this contains itself");

    for (const auto& item : node) {
        if (node.IsSequence()) {
            value.AsList().push_back(Convert(item, file, item.Mark(), depth + 1));
            continue;
        }
        // A member is reported at its key, where a reader looks for it.
        Value member = Convert(item.second, file, item.first.Mark(), depth + 1);
        const std::string& key = item.first.Scalar();
        // yaml-cpp keeps both members of a repeated key, so this has to be checked here.
        if (value.Find(key)) member.Fail(fmt::format("\"{}\" is given twice", key));
        value.Set(key, std::move(member));
    }
    return value;
}

}  // namespace

Value ParseYaml(const std::string& source, const std::string& fileName) {
    try {
        const YAML::Node root = YAML::Load(source);
        return Convert(root, fileName, root.Mark(), 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Value LoadYaml(const std::filesystem::path& file) {
    const auto source = files::Read(file);
    if (!source) throw DataError(fmt::format("{}: cannot be read", file.string()));
    return ParseYaml(*source, file);
}

Value LoadYamlIfPresent(const std::filesystem::path& file) {
    // A file that exists but cannot be read still throws.
    return files::Exists(file) ? LoadYaml(file) : Value();
}

Value Located(Value value, const Value& origin) {
    const std::string where = origin.Origin();
    // The last colon, as the path may hold one itself: "C:/a.yaml:12" gives "C:/a.yaml" and 12.
    const size_t colon = where.rfind(':');
    if (colon != where.npos) value.SetOrigin(where.substr(0, colon), std::stoi(where.substr(colon + 1)));
    return value;
}

void AllowOnlyKeys(const Value& map, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : map.AsMap()) {
        if (std::ranges::find(keys, key) == keys.end()) value.Fail(fmt::format("unknown key \"{}\"", key));
    }
}
