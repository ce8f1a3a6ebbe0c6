#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <utility>

#include "engine/core/logs.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"

namespace {

constexpr const char* VERTEX_STAGE = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in uint vertexPage;
uniform mat4 worldToClip;
out vec2 position;
out vec2 uv;
out vec4 tint;
flat out uint page;
void main() {
    position = vertexPosition;
    uv = vertexUv;
    tint = vertexColor;
    page = vertexPage;
    gl_Position = vec4((worldToClip * vec4(vertexPosition, 0.0, 1.0)).xy, 0.0, 1.0);
}
)";

// The bias keeps a mipmap level until it is shrunk by half. That is as crisp as blending two levels, at half the cost.
constexpr const char* FRAGMENT_FRAME = R"(#version 300 es
precision highp float;
in vec2 position;
in vec2 uv;
in vec4 tint;
uniform sampler2D _MainTex;
uniform float maskCutoff;
out vec4 fragment;
vec4 Sample(sampler2D picture, vec2 at) { return texture(picture, at, -0.5); }
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Shade();
void main() {
    fragment = Shade();
    if (fragment.a < maskCutoff) discard;
}
#line 1
)";

// The standard shader samples whichever of a batch's two pages the triangle uses. Both are sampled, so that the
// derivatives are the same across a block of pixels that straddles triangles of both pages.
constexpr const char* STANDARD_SOURCE = R"(flat in uint page;
uniform sampler2D _Page1;
vec4 Shade() {
    vec4 first = Sample(_MainTex, uv);
    vec4 second = Sample(_Page1, uv);
    return (page == 0u ? first : second) * tint;
}
)";

// A batch of one texture samples it once: software GL pays for each lookup in every pixel that it fills.
constexpr const char* ONE_PAGE_SOURCE = R"(vec4 Shade() {
    return Sample(_MainTex, uv) * tint;
}
)";

void AttachStage(GLuint program, GLenum kind, const std::string& source, std::string& errors) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    std::array<char, 1024> report{};
    glGetShaderInfoLog(stage, report.size(), nullptr, report.data());
    errors += report.data();
    glAttachShader(program, stage);
    glDeleteShader(stage);
}

/// 0 on failure.
GLuint BuildProgram(const std::string& source, std::string& errors) {
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, VERTEX_STAGE, errors);
    AttachStage(program, GL_FRAGMENT_SHADER, FRAGMENT_FRAME + source, errors);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) {
        // A batch's pages sit in the texture units of their numbers; `_MainTex` is page 0.
        glUseProgram(program);
        for (int page = 1; page < DrawList::MAX_PAGES; ++page) {
            const GLint location = glGetUniformLocation(program, fmt::format("_Page{}", page).c_str());
            if (location >= 0) glUniform1i(location, page);
        }
        return program;
    }

    std::array<char, 1024> report{};
    glGetProgramInfoLog(program, report.size(), nullptr, report.data());
    errors += report.data();
    glDeleteProgram(program);
    return 0;
}

}  // namespace

std::string Shader::FileName(std::string_view name) {
    return fmt::format("shaders/{}.glsl", name);
}

std::shared_ptr<Shader> Shader::Decode(const AssetEntry& entry) {
    return FromSource(entry.Read());
}

Shader::Shader(std::string source) : source(std::move(source)) {}

Shader::~Shader() {
    gpu::Discard(gpu::Resource::Program, program);
}

std::shared_ptr<Shader> Shader::FromSource(std::string source) {
    return std::make_shared<Shader>(std::move(source));
}

const Shader& Shader::Standard() {
    static const Shader standard(STANDARD_SOURCE);
    return standard;
}

const Shader& Shader::OnePage() {
    static const Shader onePage(ONE_PAGE_SOURCE);
    return onePage;
}

void Shader::Use() const {
    if (!program) Compile();
    glUseProgram(program);
}

int Shader::UniformLocation(std::string_view uniform) const {
    auto found = locations.find(uniform);
    if (found == locations.end()) {
        const std::string key(uniform);
        found = locations.emplace(key, glGetUniformLocation(program, key.c_str())).first;
    }
    return found->second;
}

void Shader::Compile() const {
    std::string errors;
    program = BuildProgram(source, errors);
    if (program) return;
    logs::Error("Shader {} does not compile: {}", Name(), errors);
    program = BuildProgram(STANDARD_SOURCE, errors);
}
