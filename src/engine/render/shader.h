#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"

/// A piece of GLSL ES 3 that colours fragments: see content/shaders/README.md. It is compiled when first drawn with;
/// one that does not compile is logged and draws like the standard shader.
class Shader : public Asset {
public:
    static constexpr const char* KIND = "shader";
    static std::string FileName(std::string_view name);
    static std::shared_ptr<Shader> Decode(const AssetEntry& entry);

    explicit Shader(std::string source);
    ~Shader() override;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    static std::shared_ptr<Shader> FromSource(std::string source);
    /// The texture times the tint.
    static const Shader& Standard();
    /// The same for triangles that all sample the first texture, at half the lookups.
    static const Shader& OnePage();

    /// Makes this the current GL program.
    void Use() const;
    /// -1 when the shader has no such uniform, or does not use it.
    int UniformLocation(std::string_view uniform) const;

private:
    void Compile() const;

    std::string source;
    mutable unsigned program = 0;
    mutable std::map<std::string, int, std::less<>> locations;
};
