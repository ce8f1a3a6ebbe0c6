/*
 * Turns content maps into materials and back, and stores the uniforms that a material hands to its
 * shader. Reading sends the fixed keys to the material's own fields and the other keys that start
 * with an underscore through `Material::Set`, so content and code fill the same property map.
 * Writing walks the fields and then that map.
 */
#include "engine/render/material.h"

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {

constexpr std::string_view MAIN_TEXTURE = "_MainTex";

template <class T>
T ReadAs(const Value& value, const Reading& reading) {
    T result{};
    Codec<T>::Read(value, result, reading);
    return result;
}

// The form of the value picks the uniform's type: 0.5 becomes a float, a list or a text such as
// "#ff0000" a colour, and any other text a texture. The number test comes first, since the later
// tests ask for a list or a text.
void ReadUniform(Material& material, const std::string& uniform, const Value& value, const Reading& reading) {
    if (value.IsNumber()) {
        material.Set(uniform, value.AsFloat());
    } else if (value.IsList() || value.AsText().starts_with('#')) {
        material.Set(uniform, ReadAs<Color>(value, reading));
    } else {
        material.Set(uniform, ReadAs<std::shared_ptr<Texture>>(value, reading));
    }
}

// Members that the map leaves out keep the values that the stencil already has.
void ReadStencil(Stencil& stencil, const Value& value, const Reading& reading) {
    for (const auto& [key, member] : value.AsMap()) {
        if (key == "compare") {
            stencil.compare = ReadAs<StencilCompare>(member, reading);
        } else if (key == "reference") {
            stencil.reference = ReadAs<int>(member, reading);
        } else if (key == "write") {
            stencil.write = ReadAs<bool>(member, reading);
        } else {
            member.Fail("a stencil has compare, reference and write, and no \"" + key + "\"");
        }
    }
}

}  // namespace

// "_MainTex" goes to the `texture` field and never into `properties`, so the two cannot disagree.
// Giving it anything but a texture throws `std::bad_variant_access`. For other names, the lookup
// by view builds a string only when the uniform is new.
void Material::Set(std::string_view uniform, Property value) {
    if (uniform == MAIN_TEXTURE) {
        texture = std::get<std::shared_ptr<Texture>>(std::move(value));
    } else if (const auto known = properties.find(uniform); known != properties.end()) {
        known->second = std::move(value);
    } else {
        properties.emplace(uniform, std::move(value));
    }
}

void Codec<std::shared_ptr<Material>>::Read(const Value& value, std::shared_ptr<Material>& field,
                                            const Reading& reading) {
    // A new material is made instead of changing the one in `field`, which others may share.
    field = value.IsNull() ? nullptr : std::make_shared<Material>();
    for (const auto& [key, member] : value.AsMap()) {
        // "_MainTex" has to be matched before the test for a leading underscore, which would also
        // accept it. Both of its spellings fill the same field.
        if (key == "shader") {
            field->shader = ReadAs<std::shared_ptr<Shader>>(member, reading);
        } else if (key == "texture" || key == MAIN_TEXTURE) {
            field->texture = ReadAs<std::shared_ptr<Texture>>(member, reading);
        } else if (key == "color") {
            field->color = ReadAs<Color>(member, reading);
        } else if (key == "blend") {
            field->blend = ReadAs<Blend>(member, reading);
        } else if (key == "stencil") {
            ReadStencil(field->stencil, member, reading);
        } else if (key.starts_with('_')) {
            ReadUniform(*field, key, member, reading);
        } else {
            member.Fail("a material has no \"" + key + "\"; the names of uniforms start with _");
        }
    }
}

Value Codec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& field, const Writing& writing) {
    if (!field) return {};
    Value map =
        Value::Map{{"shader", Codec<std::shared_ptr<Shader>>::Write(field->shader, writing)},
                   {"texture", Codec<std::shared_ptr<Texture>>::Write(field->texture, writing)},
                   {"color", codec::Write(field->color)},
                   {"blend", Codec<Blend>::Write(field->blend, writing)},
                   {"stencil", Value::Map{{"compare", Codec<StencilCompare>::Write(field->stencil.compare, writing)},
                                          {"reference", field->stencil.reference},
                                          {"write", field->stencil.write}}}};
    // `get_if` gives null for a type that the variant does not hold, so at most one of the two
    // lines writes an entry. The property map is sorted, so uniforms come out in order of name.
    for (const auto& [uniform, value] : field->Properties()) {
        if (const auto* number = std::get_if<float>(&value)) map.Set(uniform, *number);
        if (const auto* vector = std::get_if<Vec4>(&value)) map.Set(uniform, codec::Write(*vector));
    }
    return map;
}
