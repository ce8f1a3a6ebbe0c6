/*
 * Uploads the textures that draw lists need and turns their batches into GL draw calls. `Draw`
 * first has `PrepareTextures` measure how finely textures are shown and send them, then streams
 * the vertices through one shared pair of buffers and sets shader, stencil, textures, blend and
 * clip batch by batch. Objects let go of wait in a garbage list until the next preparation or
 * `CollectGarbage` deletes them. Whatever calls GL needs a context current on the calling thread.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <time.h>

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <ranges>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace gpu {
namespace {

double driverSeconds = 0;

/// GL takes an offset into the bound buffer as a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

double ThreadSeconds() {
    timespec now{};
    // This clock runs only while the thread does, so time spent asleep or waiting is not counted.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Adds the processor time of this thread in its scope to `driverSeconds`.
class DriverTime {
public:
    DriverTime() : start(ThreadSeconds()) {}
    ~DriverTime() { driverSeconds += ThreadSeconds() - start; }
    // A copy would add the same span of time twice.
    DriverTime(const DriverTime&) = delete;
    DriverTime& operator=(const DriverTime&) = delete;

private:
    double start;
};

struct Discarded {
    Resource kind;
    GLuint name;
};

std::vector<Discarded>& Garbage() {
    // Never destroyed, since statics add to it while the process ends.
    static auto& garbage = *new std::vector<Discarded>;
    return garbage;
}

/// By framebuffer: stencils are given only to the textures that masks are drawn into.
std::map<GLuint, GLuint>& StencilBuffers() {
    static auto& buffers = *new std::map<GLuint, GLuint>;
    return buffers;
}

void DeleteGarbage() {
    for (const auto& [kind, name] : Garbage()) {
        switch (kind) {
            case Resource::Texture: glDeleteTextures(1, &name); break;
            case Resource::Framebuffer:
                glDeleteFramebuffers(1, &name);
                // The stencil goes with its framebuffer. Its entry must go too: GL may hand out
                // the same name again, and `EnsureStencil` would then take the new framebuffer for
                // one that already has a stencil.
                if (const auto stencil = StencilBuffers().find(name); stencil != StencilBuffers().end()) {
                    glDeleteRenderbuffers(1, &stencil->second);
                    StencilBuffers().erase(stencil);
                }
                break;
            case Resource::Program: glDeleteProgram(name); break;
        }
    }
    Garbage().clear();
}

/// The one pair of buffers that every draw list passes through.
class VertexStream {
public:
    // Calls GL, so it needs a current context; `Draw` makes the one instance when it meets its
    // first list that is not empty.
    VertexStream() {
        using Packed = DrawList::PackedVertex;
        glGenVertexArrays(1, &layout);
        glGenBuffers(1, &vertices);
        glGenBuffers(1, &indices);
        // Bound first, because the vertex array records the attributes and the index buffer set
        // below. It does not record the `GL_ARRAY_BUFFER` binding, which is why `Fill` binds the
        // vertices again.
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        Describe(0, 2, GL_FLOAT, offsetof(Packed, position));
        Describe(1, 2, GL_FLOAT, offsetof(Packed, uv));
        Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
        glEnableVertexAttribArray(3);
        // The `I` variant hands the page to the shader as an integer; the plain one would convert
        // it to a float.
        glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(Packed), BufferOffset(offsetof(Packed, page)));
    }

    void Fill(const DrawList& list) const {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    }

private:
    static void Describe(GLuint attribute, int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawList::PackedVertex),
                              BufferOffset(offset));
    }

    GLuint layout = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
};

void BindSurface(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.size.x, surface.size.y);
}

void ApplyBlend(Blend blend) {
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source's factor is one. `Normal` and `Add` share these
    // factors: a colour whose alpha is 0 leaves all of what is below and is simply added. For
    // `Multiply`, a channel of 0.5 at alpha 0.5 arrives as 0.25; over 0.8 it gives 0.25 * 0.8 +
    // 0.8 * 0.5 = 0.6, halfway between 0.8 and the full product 0.4.
    glBlendFuncSeparate(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyClip(const Rect& world, const Surface& surface, const Mat4& worldToClip) {
    const Bounds clip = Bounds{Vec3(world.Min(), 0), Vec3(world.Max(), 0)}.Transformed(worldToClip);
    const auto toPixels = [&](Vec2 point) {
        // Clip space runs from -1 to 1, so on a surface 800 wide -0.5 becomes pixel 200 and 0.5
        // becomes 600. Clamping keeps the rectangle on the surface.
        return Vec2i(glm::round(glm::clamp(point * 0.5f + 0.5f, 0.0f, 1.0f) * Vec2(surface.size)));
    };
    const Vec2i corner = toPixels(clip.min);
    // The size is the difference of rounded edges, so rectangles that share an edge neither
    // overlap nor leave a gap. An empty or inverted rectangle hides everything; GL rejects
    // negative sizes.
    const Vec2i size = world.width > 0 && world.height > 0 ? toPixels(clip.max) - corner : Vec2i(0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

/// The window has its own.
void EnsureStencil(const Surface& surface) {
    // The surface must be bound already, as the stencil is attached to the current framebuffer. It
    // is made once, at the size the surface has then.
    if (surface.framebuffer == 0 || StencilBuffers().contains(surface.framebuffer)) return;
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, surface.size.x, surface.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer);
    StencilBuffers().emplace(surface.framebuffer, buffer);
}

void ApplyStencil(const Stencil& stencil, const Shader& shader) {
    // A mask marks only where it is mostly opaque, not its whole quad.
    constexpr float MASK_CUTOFF = 0.5f;
    // Uniforms go to the program in use, so `shader` must be the current one.
    glUniform1f(shader.UniformLocation("maskCutoff"), stencil.write ? MASK_CUTOFF : 0);
    const GLboolean paints = stencil.write ? GL_FALSE : GL_TRUE;
    glColorMask(paints, paints, paints, paints);
    if (!stencil.IsUsed()) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Needed even for a mask that compares nothing, because GL writes no marks while the test is
    // off.
    glEnable(GL_STENCIL_TEST);
    // The comparisons follow GL's own order, from GL_NEVER on.
    const GLenum compare =
        stencil.compare == StencilCompare::Disabled ? GL_ALWAYS : GL_NEVER + static_cast<GLenum>(stencil.compare) - 1;
    // `LessEqual` is 4 in the enum, so it becomes `GL_NEVER` + 3, which is `GL_LEQUAL`.
    glStencilFunc(compare, stencil.reference, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, stencil.write ? GL_REPLACE : GL_KEEP);
}

void BindTexture(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Handle());
}

void ApplyProperties(const Material& material) {
    // Unit 0 is left for the batch's own page, which `Draw` binds there.
    int nextUnit = 1;
    for (const auto& [name, value] : material.Properties()) {
        const int location = material.shader->UniformLocation(name);
        // A property that the shader does not use is skipped and takes up no texture unit.
        if (location < 0) continue;
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* vector = std::get_if<Vec4>(&value)) {
            glUniform4fv(location, 1, glm::value_ptr(*vector));
        } else if (const auto* matrix = std::get_if<Mat4>(&value)) {
            glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(*matrix));
        } else {
            const auto& texture = std::get<std::shared_ptr<Texture>>(value);
            BindTexture(nextUnit, texture ? *texture : *Texture::White());
            glUniform1i(location, nextUnit++);
        }
    }
}

/// A material's own shader, else the standard one for as many textures as the batch has.
const Shader& ShaderOf(const DrawList::Batch& batch) {
    if (batch.material) return *batch.material->shader;
    return batch.pageCount == 1 ? Shader::OnePage() : Shader::Standard();
}

const Shader& ApplyShader(const DrawList::Batch& batch, const Mat4& worldToClip) {
    const Shader& shader = ShaderOf(batch);
    const Material* material = batch.material;
    // Must come before the uniforms, which GL sets on the program in use.
    shader.Use();
    glUniformMatrix4fv(shader.UniformLocation("worldToClip"), 1, GL_FALSE, glm::value_ptr(worldToClip));
    if (material) ApplyProperties(*material);
    return shader;
}

/// Tells the textures that may go to GL without their finest levels how fine this picture draws them.
void MeasureDetail(const Picture& picture) {
    const std::span<const DrawList::Batch> batches = picture.list->Batches();
    const std::span<const DrawList::PackedVertex> vertices = picture.list->Vertices();
    const std::span<const uint32_t> indices = picture.list->Indices();
    const Vec2 halfPixels = Vec2(picture.pixels) * 0.5f;
    // Pixels from the picture's centre; the offset does not matter, as only differences between
    // corners are used.
    const auto toPixels = [&](Vec2 world) {
        const Vec4 clip = picture.worldToClip * Vec4(world, 0, 1);
        return Vec2(clip) / clip.w * halfPixels;
    };
    for (size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const auto pages = std::span(batch.pages).first(batch.pageCount);
        if (batch.material || std::ranges::none_of(pages, &Texture::IsMeasured)) continue;
        const size_t end = index + 1 < batches.size() ? batches[index + 1].firstIndex : indices.size();
        for (size_t corner = batch.firstIndex; corner + 2 < end; corner += 3) {
            const DrawList::PackedVertex& first = vertices[indices[corner]];
            // The first corner's page stands for the whole triangle, since triangles are added
            // with one texture.
            const Texture& texture = *pages[first.page];
            if (!texture.IsMeasured()) continue;
            const DrawList::PackedVertex& second = vertices[indices[corner + 1]];
            const DrawList::PackedVertex& third = vertices[indices[corner + 2]];
            const Vec2 origin = toPixels(first.position);
            // The columns are two edges of the triangle in pixels. The determinant is twice its
            // area, and near 0 the matrix could not be inverted below.
            const glm::mat2 onScreen(toPixels(second.position) - origin, toPixels(third.position) - origin);
            // A triangle that covers no pixel samples nothing.
            if (std::abs(glm::determinant(onScreen)) < 1e-6f) continue;
            const Vec2 texels(texture.Width(), texture.Height());
            const glm::mat2 inTexture((second.uv - first.uv) * texels, (third.uv - first.uv) * texels);
            // Its columns are the texels that a step of a pixel rightwards and upwards spans.
            const glm::mat2 texelsAPixel = inTexture * glm::inverse(onScreen);
            // The longer step counts, as it does when GL chooses a mipmap level. A texture of 100
            // by 100 texels on a square of 50 by 50 pixels has steps of 2 texels both ways, so it
            // is drawn at 2.
            texture.DrawnAt(std::max(glm::length(texelsAPixel[0]), glm::length(texelsAPixel[1])));
        }
    }
}

}  // namespace

Mat4 PixelsToClip(Vec2i size) {
    return glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y));
}

void Clear(const Surface& surface, Color color) {
    const DriverTime timed;
    BindSurface(surface);
    // Premultiplied like the vertices: pure red at alpha 0.5 clears to 0.5, 0, 0, 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void PrepareTextures(std::span<const Picture> pictures) {
    static std::vector<const Texture*> textures;
    textures.clear();
    for (const Picture& picture : pictures) {
        for (const DrawList::Batch& batch : picture.list->Batches()) {
            textures.insert(textures.end(), batch.pages.begin(), batch.pages.begin() + batch.pageCount);
        }
    }
    // A texture may appear in several batches and pictures, so measuring is started for all of
    // them before any triangle is measured.
    for (const Texture* texture : textures) texture->StartMeasuring();
    for (const Picture& picture : pictures) MeasureDetail(picture);
    for (const Picture& picture : pictures) {
        for (const DrawList::Batch& batch : picture.list->Batches()) {
            if (!batch.material) continue;
            // A material's own shader may sample its textures anywhere.
            for (const Texture* page : std::span(batch.pages).first(batch.pageCount)) page->DrawnAt(0);
            for (const auto& uniform : batch.material->Properties()) {
                // Textures among the properties are not pages of the batch, so they are added here
                // to be sent with the rest.
                const auto* texture = std::get_if<std::shared_ptr<Texture>>(&uniform.second);
                if (!texture || !*texture) continue;
                (*texture)->StartMeasuring();
                (*texture)->DrawnAt(0);
                textures.push_back(texture->get());
            }
        }
    }
    const DriverTime timed;
    // What was let go of leaves GL before anything new is made there.
    DeleteGarbage();
    Texture::Prepare(textures);
}

int Draw(const Surface& surface, const DrawList& list, const Mat4& worldToClip) {
    const std::span<const DrawList::Batch> batches = list.Batches();
    // An empty list touches nothing in GL, so the surface keeps what it shows.
    if (batches.empty()) return 0;
    const Picture drawn[] = {{&list, worldToClip, surface.size}};
    PrepareTextures(drawn);

    // Starts after `PrepareTextures`, which times itself; overlapping scopes would count the same
    // time twice.
    const DriverTime timed;
    static const VertexStream stream;
    stream.Fill(list);
    BindSurface(surface);
    const bool masks = std::ranges::any_of(batches, [](const auto& batch) { return batch.stencil.IsUsed(); });
    if (masks) {
        // Comes after `BindSurface`, since both the attachment and the clearing act on the bound
        // framebuffer.
        EnsureStencil(surface);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    const Shader* shader = nullptr;
    for (size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        // Comparing shaders alone is not enough, as two materials may share one and differ in
        // properties. Returning to a material after a standard batch also applies it again, which
        // matters because a second page takes unit 1, where the material's first texture was.
        if (index == 0 || &ShaderOf(batch) != shader || batch.material != batches[index - 1].material)
            shader = &ApplyShader(batch, worldToClip);
        ApplyStencil(batch.stencil, *shader);
        for (int page = 0; page < batch.pageCount; ++page) BindTexture(page, *batch.pages[page]);
        ApplyBlend(batch.blend);
        if (batch.clip) ApplyClip(list.Clips()[batch.clip - 1], surface, worldToClip);

        const size_t end = index + 1 < batches.size() ? batches[index + 1].firstIndex : list.Indices().size();
        // The offset is in bytes: a batch that starts at index 6 starts 24 bytes in.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - batch.firstIndex), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(uint32_t)));
        // Left on, the scissor would also cut later batches without a clip, and the next `Clear`.
        if (batch.clip) glDisable(GL_SCISSOR_TEST);
    }
    // Turns colour writing back on and the test off, or a mask drawn last would keep the next
    // `Clear` from painting. `shader` is set, as there was at least one batch.
    if (masks) ApplyStencil({}, *shader);
    return static_cast<int>(batches.size());
}

// The sum is never reset, so the cost of a stretch of work is the difference of two readings.
double DriverSeconds() {
    return driverSeconds;
}

void Discard(Resource kind, unsigned name) {
    // Only notes the name and calls no GL, so it works without a context. A name of 0 stands for
    // no object and is ignored.
    if (name) Garbage().push_back({kind, name});
}

void CollectGarbage() {
    if (Garbage().empty()) return;
    const DriverTime timed;
    DeleteGarbage();
}

}  // namespace gpu
