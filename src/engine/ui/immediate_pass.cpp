// The immediate-mode interface's frame: its library's context, fonts and input, and its picture as an overlay.

#include <imgui.h>
#include <imgui_internal.h>

#include <climits>
#include <cstdarg>
#include <cstring>

#include "engine/core/folders.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/immediate.h"

namespace immediate {
namespace {

/// Up to this screen height an interface pixel is a screen pixel.
constexpr float REFERENCE_HEIGHT = 720;
/// The height of the letters, in interface pixels.
constexpr float FONT_PIXELS = 18;

/// Draws what the last pass described, over everything else.
class Layer : public Renderer {
public:
    Layer() {
        SetSortingLayer("Top");
        sortingOrder = INT_MAX;
    }

    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override;

    /// Whether the last pass left a picture.
    bool isCurrent = false;
    float scale = 1;

private:
    void DrawCommands(DrawList& list, const ImDrawList& commands);

    std::vector<Vertex> corners;
    std::vector<uint16_t> triangles;
};

struct Backend {
    Backend() : context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Nothing is written, and the game's own log has every message.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        ApplySkin(ImGui::GetStyle());
    }
    ~Backend() { ImGui::DestroyContext(context); }

    static void ApplySkin(ImGuiStyle& style);

    ImGuiContext* context;
    float fontScale = 0;
    std::shared_ptr<Texture> fontTexture;
    Ref<Layer> layer;
    std::unique_ptr<InputCapture> capture;
};

Backend& TheBackend() {
    static Backend backend;
    return backend;
}

float ScaleOf(Vec2 screenSize) {
    return std::max(1.0f, screenSize.y / REFERENCE_HEIGHT);
}

void Backend::ApplySkin(ImGuiStyle& style) {
    const ImVec4 INK{0.29f, 0.173f, 0.42f, 1};
    const ImVec4 LILAC{0.62f, 0.47f, 0.82f, 1};
    const ImVec4 PINK{0.93f, 0.55f, 0.75f, 1};
    style.WindowRounding = 0;
    style.WindowBorderSize = 0;
    style.ChildBorderSize = 0;
    style.FrameRounding = 10;
    style.FramePadding = {8, 6};
    style.ItemSpacing = {6, 6};
    style.ScrollbarSize = 16;
    style.ScrollbarRounding = 8;
    style.DisabledAlpha = 0.85f;
    ImVec4* colors = style.Colors;
    colors[ImGuiCol_Text] = {1, 1, 1, 1};
    colors[ImGuiCol_Button] = INK;
    colors[ImGuiCol_ButtonHovered] = LILAC;
    colors[ImGuiCol_ButtonActive] = PINK;
    colors[ImGuiCol_Header] = PINK;
    colors[ImGuiCol_HeaderHovered] = LILAC;
    colors[ImGuiCol_HeaderActive] = PINK;
    colors[ImGuiCol_ScrollbarBg] = {0, 0, 0, 0.2f};
    colors[ImGuiCol_ScrollbarGrab] = LILAC;
    colors[ImGuiCol_ScrollbarGrabHovered] = PINK;
    colors[ImGuiCol_ScrollbarGrabActive] = PINK;
}

/// The regular weight with the Chinese letters that the game's texts use, then the bold one, which has Latin letters
/// only: a bold run of other letters takes the regular weight.
void LoadFonts(ImFontAtlas& atlas, float scale, const Path& folder) {
    atlas.Clear();
    const float pixels = FONT_PIXELS * scale;
    const Path regular = folder / "Quicksand-Medium.ttf";
    const Path bold = folder / "Quicksand-Bold.ttf";
    const Path chinese = folder / "wqy-microhei.ttc";
    if (!exists(regular) || !exists(bold) || !exists(chinese)) {
        // Without the package the letters are plainer, but all there.
        ImFontConfig plain;
        plain.SizePixels = pixels;
        atlas.AddFontDefault(&plain);
        return;
    }
    atlas.AddFontFromFileTTF(regular.c_str(), pixels);
    ImFontConfig merged;
    merged.MergeMode = true;
    merged.OversampleH = 1;
    merged.PixelSnapH = true;
    atlas.AddFontFromFileTTF(chinese.c_str(), pixels, &merged, atlas.GetGlyphRangesChineseSimplifiedCommon());
    atlas.AddFontFromFileTTF(bold.c_str(), pixels);
}

/// Rasterises the fonts for the screen's size, so that letters stay sharp on a tall screen.
void FitFonts(Backend& backend, float scale) {
    if (backend.fontScale == scale) return;
    backend.fontScale = scale;
    ImGuiIO& io = ImGui::GetIO();
    LoadFonts(*io.Fonts, scale, folders::Package() / "fonts");
    io.FontGlobalScale = 1 / scale;

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image atlas(width, height);
    std::memcpy(atlas.pixels.data(), pixels, atlas.pixels.size() * sizeof(Pixel));
    atlas.FlipRows();
    backend.fontTexture = std::make_shared<Texture>(std::move(atlas), Sampling{.mipmaps = false});
    io.Fonts->SetTexID(backend.fontTexture.get());
    io.Fonts->ClearTexData();
}

void FeedInput(ImGuiIO& io, float scale) {
    const InputState& device = input::Device();
    const Vec2 pointer = device.PointerPosition();
    io.DisplaySize = {screen::Width() / scale, screen::Height() / scale};
    io.DisplayFramebufferScale = {scale, scale};
    io.DeltaTime = std::max(frame::UnscaledDelta(), 1e-4f);
    io.MousePos = {pointer.x / scale, (screen::Height() - pointer.y) / scale};
    io.MouseDown[0] = device.PointerHeld() || device.PointerPressed();
    io.MouseWheel = device.Scroll().y;
    io.MouseWheelH = device.Scroll().x;
}

/// Whether this pass drew anything. A finger on a touch screen comes down without hovering first, so what lies over the
/// game takes all input while it shows, and not only where the pointer is.
bool IsAnythingShown() {
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    return std::ranges::any_of(context.Windows, [](const ImGuiWindow* window) {
        return window->Active && !window->Hidden && window->ParentWindow == nullptr;
    });
}

void LogMisuse(void*, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    logs::Error("The immediate interface was left unfinished: {}", text);
}

Layer& LayerOf(Backend& backend) {
    if (!backend.layer) {
        Node& node = Node::Create("ImmediateInterface");
        node.KeepAcrossScenes();
        backend.layer = node.Add<Layer>();
    }
    return *backend.layer;
}

}  // namespace

Event<>& Pass() {
    static Event<> pass;
    return pass;
}

void RunPass() {
    static bool isStarted = false;
    if (Pass().IsEmpty()) {
        // Nothing listens: nothing drawn, nothing hidden from the game, and no library woken.
        if (isStarted && TheBackend().layer) TheBackend().layer->isCurrent = false;
        if (isStarted) TheBackend().capture.reset();
        return;
    }
    isStarted = true;
    Backend& backend = TheBackend();
    const float scale = ScaleOf(screen::Size());
    FitFonts(backend, scale);
    ImGuiIO& io = ImGui::GetIO();
    FeedInput(io, scale);

    ImGui::NewFrame();
    Pass().Fire();
    // A listener that threw midway leaves its boxes open.
    ImGui::ErrorCheckEndFrameRecover(LogMisuse);
    ImGui::Render();

    Layer& layer = LayerOf(backend);
    layer.isCurrent = true;
    layer.scale = scale;
    if (IsAnythingShown()) {
        if (!backend.capture) backend.capture = std::make_unique<InputCapture>();
    } else {
        backend.capture.reset();
    }
}

void Layer::Draw(DrawList& list) {
    const ImDrawData* picture = ImGui::GetCurrentContext() ? ImGui::GetDrawData() : nullptr;
    if (!isCurrent || !picture) return;
    for (int index = 0; index < picture->CmdListsCount; ++index) DrawCommands(list, *picture->CmdLists[index]);
    list.SetClip(std::nullopt);
}

void Layer::DrawCommands(DrawList& list, const ImDrawList& commands) {
    const auto height = static_cast<float>(screen::Height());
    const auto toScreen = [&](ImVec2 point) { return Vec2(point.x * scale, height - point.y * scale); };
    for (const ImDrawCmd& command : commands.CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        if (command.UserCallback || command.ElemCount == 0 || clip.z <= clip.x || clip.w <= clip.y) continue;
        const ImDrawIdx* first = commands.IdxBuffer.Data + command.IdxOffset;
        const auto [lowest, highest] = std::minmax_element(first, first + command.ElemCount);
        const unsigned from = command.VtxOffset + *lowest;
        corners.clear();
        for (unsigned vertex = from; vertex <= command.VtxOffset + *highest; ++vertex) {
            const ImDrawVert& source = commands.VtxBuffer[static_cast<int>(vertex)];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(source.col);
            corners.push_back(
                {toScreen(source.pos), {source.uv.x, 1 - source.uv.y}, {color.x, color.y, color.z, color.w}});
        }
        triangles.clear();
        for (unsigned element = 0; element < command.ElemCount; ++element) {
            triangles.push_back(static_cast<uint16_t>(first[element] - *lowest));
        }
        const Vec2 clipTopLeft = toScreen({clip.x, clip.y});
        const Vec2 clipBottomRight = toScreen({clip.z, clip.w});
        list.SetClip(Rect::FromCorners({clipTopLeft.x, clipBottomRight.y}, {clipBottomRight.x, clipTopLeft.y}));
        list.AddTriangles(static_cast<const Texture*>(command.GetTexID()), corners, triangles);
    }
}

}  // namespace immediate
