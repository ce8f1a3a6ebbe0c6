#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/render/draw_list.h"
#include "engine/scene/codec.h"

class Shader;

/// How triangles are painted. In content it is a map: see content/shaders/README.md.
class Material {
public:
    using Property = std::variant<float, Vec4, Mat4, std::shared_ptr<Texture>>;
    using PropertyMap = std::map<std::string, Property, std::less<>>;

    /// None is the standard one: the texture times the colour.
    std::shared_ptr<Shader> shader;
    /// The shader's "_MainTex", for triangles that bring no texture of their own.
    std::shared_ptr<Texture> texture;
    Color color;
    Blend blend = Blend::Normal;
    Stencil stencil;

    /// Sets a uniform of the shader. Set all that it uses: one left out keeps what another material gave it.
    void Set(std::string_view uniform, Property value);
    /// The shader sees a `vec4` with straight alpha.
    void Set(std::string_view uniform, Color value) { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    /// Null when the uniform is not set, or not to a `T`.
    template <class T>
    const T* Get(std::string_view uniform) const {
        const auto found = properties.find(uniform);
        return found == properties.end() ? nullptr : std::get_if<T>(&found->second);
    }
    const PropertyMap& Properties() const { return properties; }

private:
    PropertyMap properties;
};

template <>
struct Codec<std::shared_ptr<Material>> {
    static void Read(const Value& value, std::shared_ptr<Material>& field, const Reading& reading);
    static Value Write(const std::shared_ptr<Material>& field, const Writing& writing);
};
