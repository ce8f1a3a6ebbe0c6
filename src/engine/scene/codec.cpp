#include "engine/scene/codec.h"

#include <fmt/core.h>

#include <span>

#include "engine/core/image.h"
#include "engine/core/text.h"
#include "engine/scene/node_address.h"

namespace codec {
namespace {

void ReadNumbers(const Value& value, std::span<float> numbers, size_t least) {
    if (value.IsNumber()) {
        std::ranges::fill(numbers, value.AsFloat());
        return;
    }
    const Value::List& list = value.AsList();
    if (list.size() < least || list.size() > numbers.size()) {
        value.Fail(fmt::format("expected {} numbers, found {}", numbers.size(), list.size()));
    }
    std::ranges::transform(list, numbers.begin(), &Value::AsFloat);
}

}  // namespace

void Read(const Value& value, bool& field) {
    field = value.AsBool();
}

void Read(const Value& value, float& field) {
    field = value.AsFloat();
}

void Read(const Value& value, double& field) {
    field = value.AsDouble();
}

void Read(const Value& value, std::string& field) {
    field = value.IsNull() ? "" : value.IsNumber() ? value.ToText() : value.AsText();
}

void Read(const Value& value, Value& field) {
    field = value;
}

void Read(const Value& value, Vec2& field) {
    ReadNumbers(value, {&field.x, 2}, 2);
}

void Read(const Value& value, Vec3& field) {
    ReadNumbers(value, {&field.x, 3}, 2);
}

void Read(const Value& value, Vec4& field) {
    ReadNumbers(value, {&field.x, 4}, 4);
}

void Read(const Value& value, Vec2i& field) {
    Vec2 pair;
    Read(value, pair);
    field = glm::round(pair);
}

void Read(const Value& value, Rect& field) {
    Vec4 numbers;
    Read(value, numbers);
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Read(const Value& value, Color& field) {
    if (value.IsList()) {
        float channels[4] = {1, 1, 1, 1};
        ReadNumbers(value, channels, 3);
        field = {channels[0], channels[1], channels[2], channels[3]};
    } else if (const auto color = Color::FromHex(value.ToText())) {
        field = *color;
    } else {
        value.Fail("expected a colour such as \"#ff88aa\", in quotes, found " + value.ToText());
    }
}

void Read(const Value& value, Curve& field) {
    if (value.IsNumber()) {
        field.keys = {{0, value.AsFloat()}};
        return;
    }
    Codec<std::vector<Vec2>>::Read(value, field.keys, {});
    const bool inOrder = std::ranges::is_sorted(field.keys, {}, [](Vec2 key) { return key.x; });
    if (!inOrder) value.Fail("a curve's keys must be in order of time");
}

void Read(const Value& value, LayerMask& field) {
    const Value* except = value.Find("except");
    field.bits = 0;
    for (const Value& name : (except ? *except : value).AsList()) field.bits |= LayerMask::Only(name.AsText()).bits;
    if (except) field.bits = ~field.bits;
}

Value Write(const Vec2& field) {
    return Value::List{field.x, field.y};
}

Value Write(const Vec3& field) {
    return Value::List{field.x, field.y, field.z};
}

Value Write(const Vec4& field) {
    return Value::List{field.x, field.y, field.z, field.w};
}

Value Write(const Vec2i& field) {
    return Value::List{field.x, field.y};
}

Value Write(Rect field) {
    return Value::List{field.x, field.y, field.width, field.height};
}

Value Write(Color field) {
    const Pixel pixel = Pixel::From(field);
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

Value Write(const Curve& field) {
    return Codec<std::vector<Vec2>>::Write(field.keys, {});
}

Value Write(LayerMask field) {
    Value::List names;
    for (int layer = 0; layer < layers::COUNT; ++layer) {
        if (field.Has(layer) && !layers::NameOf(layer).empty()) names.emplace_back(layers::NameOf(layer));
    }
    return names;
}

int ReadEnum(const Value& value, const std::vector<std::string>& names) {
    if (value.IsNumber()) return value.AsInt();
    const auto found = std::ranges::find(names, value.AsText());
    if (found == names.end()) value.Fail(fmt::format("\"{}\" is none of {}", value.AsText(), text::Join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

Node* ReadNode(const Value& path, const Reading& reading) {
    const bool isMessage = path.IsList() && !reading.node;
    if (path.IsNull() || isMessage) return NodeAt(path);
    Node* node = reading.node ? reading.node->Find(path.AsText()) : nullptr;
    if (!node) path.Fail(fmt::format("unknown node \"{}\"", path.AsText()));
    return node;
}

std::shared_ptr<Asset> ReadAsset(const Value& name, const AssetType& type, const Reading& reading) {
    if (name.IsNull()) return nullptr;
    auto asset = assets::Resolve(type, name.AsText(), reading.bundle);
    if (!asset) name.Fail(fmt::format("unknown {} \"{}\"", type.kind, name.AsText()));
    return asset;
}

}  // namespace codec
