/*
 * Renders a small known scene and checks captures by size and by the colour of chosen pixels.
 * ZQCaptureHelper and QVUtils offer much the same functions, and a table of callables lets some
 * tests run against both. Each keeps a last screenshot that later calls clip, save, watermark or
 * release, so a capture or a loaded file has to come first. The rest covers layers, fixed sizes,
 * album files with the messages sent to the host, and the watermark, which is finished over
 * several frames.
 */
#include "engine/core/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "shell/capture/zq_capture_helper.h"
#include "shell/native/zq_native_android.h"
#include "shell/shell_test.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The three colours are opaque and far apart, so a single pixel tells which thing was drawn there.
constexpr Pixel SKY{40, 60, 200, 255};
constexpr Pixel PINK{250, 120, 180, 255};
constexpr Pixel MINT{120, 230, 170, 255};

/// A camera over a sky, with a pink square of 2 by 2 units in the middle of a view 4 units high.
class Capture : public ShellTest {
protected:
    // At 160 by 120 a unit is 30 pixels, so the square covers x 50 to 110 and y 30 to 90. The
    // pixel positions used in the tests below rely on this.
    Capture() {
        screen::Resize(160, 120);
        Node& eye = Node::Create("Eye");
        eye.SetPosition({0, 0, -10});
        camera = eye.Add<Camera>();
        camera->main = true;
        camera->orthographicSize = 2;
        camera->background = SKY.ToColor();
        AddSquare(PINK, Vec2(2), 0);
    }

    // The camera looks along z from -10, so a square with a smaller z lies in front: one at -1
    // covers the pink one at 0.
    static SpriteRenderer& AddSquare(Pixel color, Vec2 size, float z) {
        auto& square = Node::Create("Square").Add<SpriteRenderer>();
        square.sprite = Sprite::FromTexture(Texture::White());
        square.size = size;
        square.color = color.ToColor();
        square.Owner().SetPosition({0, 0, z});
        return square;
    }

    static Pixel Middle(const Texture& picture) {
        const Image pixels = picture.ReadPixels();
        return pixels.At(pixels.width / 2, pixels.height / 2);
    }

    static Pixel Corner(const Texture& picture) { return picture.ReadPixels().At(1, 1); }

    // A file that is missing or no picture gives an empty image, so the caller's comparison fails
    // instead of the read.
    static Image ReadPng(const Path& file) { return Image::Decode(files::Read(file).value_or("")).value_or(Image()); }

    Path InData(std::string_view name) const { return folders::Data() / name; }

    Ref<Camera> camera;
};

// One set of capture functions behind common signatures, so that a test can loop over the
// variants; the name goes into each failure message.
struct Capturer {
    const char* name;
    std::function<std::shared_ptr<Texture>()> capture;
    std::function<std::shared_ptr<Texture>()> last;
    std::function<bool(const std::string&)> save;
    std::function<std::shared_ptr<Texture>(const std::string&)> fromFile;
    std::function<void()> release;
};

// Lambdas wrap the functions that are called here with fewer arguments than they take, because
// default arguments are not part of a function's type and would be lost in a std::function.
const Capturer CAPTURERS[] = {
    {"ZQCaptureHelper", [] { return ZQCaptureHelper::CaptureScreen(); }, ZQCaptureHelper::GetLastScreenshotTexture2D,
     [](const std::string& path) { return ZQCaptureHelper::SaveLastScreenshot(path); },
     ZQCaptureHelper::CaptureScreenFromFile, ZQCaptureHelper::ReleaseLastScreenshot},
    {"QVUtils", [] { return QVUtils::CaptureScreen(); }, QVUtils::GetLastScreenshotTexture2D,
     [](const std::string& path) { return QVUtils::SaveLastScreenshot(path); }, QVUtils::CaptureScreenFromFile,
     QVUtils::ReleaseLastScreenshot},
};

}  // namespace

TEST_F(Capture, TakesWhatTheCameraSeesAndKeepsTheShapeOfTheScreenAfterItTurns) {
    for (const Capturer& capturer : CAPTURERS) {
        screen::Resize(160, 120);
        const std::shared_ptr<Texture> first = capturer.capture();
        ASSERT_TRUE(first) << capturer.name;
        EXPECT_EQ(Middle(*first), PINK) << capturer.name;
        EXPECT_EQ(Corner(*first), SKY) << capturer.name;
        // As long as the size stays the same, a new capture reuses the texture, so a picture held
        // from before shows the newer content.
        EXPECT_EQ(capturer.capture(), first) << capturer.name;

        screen::Resize(90, 160);
        const std::shared_ptr<Texture> turned = capturer.capture();
        EXPECT_EQ(Vec2i(turned->Width(), turned->Height()), Vec2i(90, 160)) << capturer.name;
        EXPECT_EQ(Middle(*turned), PINK) << capturer.name;
        // The square is 2 units of a view 4 units high: 80 of the 90 pixels across, and half the height.
        const Image pixels = turned->ReadPixels();
        // At 40 pixels to a unit the square covers x 5 to 85 and y 40 to 120. These three points
        // lie just below it, just inside its left edge and just outside, so a stretched picture
        // would fail.
        EXPECT_EQ(pixels.At(45, 30), SKY) << capturer.name;
        EXPECT_EQ(pixels.At(6, 80), PINK) << capturer.name;
        EXPECT_EQ(pixels.At(2, 80), SKY) << capturer.name;
        EXPECT_EQ(capturer.last(), turned) << capturer.name;
        // Releasing empties the last screenshot, and the next variant in the table starts without
        // one.
        capturer.release();
        EXPECT_FALSE(capturer.last()) << capturer.name;
    }
}

TEST_F(Capture, NoMainCameraMeansNoCapture) {
    camera->Owner().Destroy();
    // Lets a frame pass so that the destroyed camera is gone before a capture looks for it.
    RunFrames();
    EXPECT_FALSE(ZQCaptureHelper::CaptureScreen());
    EXPECT_FALSE(QVUtils::CaptureScreen());
    // Both variants log the same text, so it appears twice.
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("QVUtils CaptureScreen: not found the mainCamera.",
                                                     "QVUtils CaptureScreen: not found the mainCamera."));
}

TEST_F(Capture, OnlyTheLayersAskedForAreTaken) {
    // The mint square lies in front of the pink one but on layer 3, which the camera's mask leaves
    // out.
    AddSquare(MINT, Vec2(1), -1).Owner().layer = 3;
    camera->layerMask = {1u << 0};
    // The helper keeps the camera's own layers for -1, the bridge shows all of them.
    EXPECT_EQ(Middle(*ZQCaptureHelper::CaptureScreen(false, -1)), PINK);
    EXPECT_EQ(Middle(*QVUtils::CaptureScreen(false, -1)), MINT);
    // An explicit mask replaces the camera's own for this capture: with only bit 3 set, mint is
    // drawn although the camera itself would not show it.
    EXPECT_EQ(Middle(*ZQCaptureHelper::CaptureScreen(false, 1 << 3)), MINT);
    // The mask is changed on the camera for the capture only and must be put back afterwards.
    EXPECT_EQ(camera->layerMask.bits, 1u << 0);
}

TEST_F(Capture, AFixedSizeCaptureIsThatSize) {
    // Fractions are cut off, not rounded: 64.7 becomes 64. The setting holds for later captures
    // too, so the test has to switch back to the screen's size.
    ZQCaptureHelper::SetCaptureScreenParm(false, {64.7f, 32.2f});
    const std::shared_ptr<Texture> picture = ZQCaptureHelper::CaptureScreen();
    EXPECT_EQ(Vec2i(picture->Width(), picture->Height()), Vec2i(64, 32));
    ZQCaptureHelper::SetCaptureScreenParm(true, {});
    EXPECT_EQ(ZQCaptureHelper::CaptureScreen()->Width(), 160);
}

TEST_F(Capture, ACutOutIsWhatLayThereAndStaysInsideTheCapture) {
    // Clipping works on the last capture; without one it returns null and logs an error.
    EXPECT_FALSE(QVUtils::ClipCaptureScreenTexture(0, 0, 10, 10));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Please use CaptureScreen before call me!"));
    QVUtils::CaptureScreen(true);
    // The final true makes the cut-out the new last screenshot, as the pointer comparison shows.
    // Its pixel (0, 0) was (70, 50) in the capture, well inside the square.
    const std::shared_ptr<Texture> middle = QVUtils::ClipCaptureScreenTexture(70, 50, 20, 20, true);
    EXPECT_EQ(Vec2i(middle->Width(), middle->Height()), Vec2i(20, 20));
    EXPECT_EQ(middle->ReadPixels().At(0, 0), PINK);
    EXPECT_EQ(QVUtils::GetLastScreenshotTexture2D(), middle);

    ZQCaptureHelper::CaptureScreen();
    // The rectangle is trimmed to the capture: from x 150 only 10 of 40 columns remain before 160,
    // and from y -5 only 15 of 20 rows lie above 0.
    const std::shared_ptr<Texture> edge = ZQCaptureHelper::ClipCaptureScreenTexture(150, -5, 40, 20);
    ASSERT_TRUE(edge);
    EXPECT_EQ(Vec2i(edge->Width(), edge->Height()), Vec2i(10, 15));
    // Nothing is left of a rectangle that starts beyond the right edge or has no width, and the
    // result is null, not an empty texture.
    EXPECT_FALSE(ZQCaptureHelper::ClipCaptureScreenTexture(200, 0, 10, 10));
    EXPECT_FALSE(ZQCaptureHelper::ClipCaptureScreenTexture(10, 10, 0, 10));
}

TEST_F(Capture, APictureFileIsSavedAsItIsUntilTheCameraTakesTheNext) {
    const std::string png = Image(8, 4, MINT).EncodePng();
    files::Replace(InData("mint.png"), png);
    for (const Capturer& capturer : CAPTURERS) {
        const std::shared_ptr<Texture> loaded = capturer.fromFile(InData("mint.png").string());
        ASSERT_TRUE(loaded) << capturer.name;
        EXPECT_EQ(loaded->Width(), 8) << capturer.name;
        ASSERT_TRUE(capturer.save(InData("copy.png").string())) << capturer.name;
        // The saved copy equals the source byte for byte, so a loaded file is not encoded again.
        EXPECT_EQ(files::Read(InData("copy.png")), png) << capturer.name;

        // A camera capture must displace the loaded bytes; if they lingered, the file saved next
        // would still be 8 pixels wide, not 160.
        capturer.capture();
        ASSERT_TRUE(capturer.save(InData("after.png").string())) << capturer.name;
        EXPECT_EQ(ReadPng(InData("after.png")).width, 160) << capturer.name;

        capturer.release();
        EXPECT_FALSE(capturer.save(InData("none.png").string())) << capturer.name;
        // A failed load leaves nothing to save either, and a refused save must not create a file.
        EXPECT_FALSE(capturer.fromFile(InData("missing.png").string())) << capturer.name;
        EXPECT_FALSE(capturer.save(InData("none.png").string())) << capturer.name;
        EXPECT_FALSE(files::Exists(InData("none.png"))) << capturer.name;
    }
}

TEST_F(Capture, PicturesReachTheAlbumOfTheDataFolderAndTheHostHearsOfThem) {
    QVUtils::CaptureScreen();
    // Forgets the messages sent up to here, so that only those of the three saves are counted.
    TakeCalls();
    const std::optional<Path> first = QVUtils::SaveLastScreenshotToSystemAlbum("Glimmerhoof");
    const std::optional<Path> second =
        QVUtils::SaveTextureToSystemAlbum(*QVUtils::GetLastScreenshotTexture2D(), "Glimmerhoof");
    ZQNative::Core::ZQNative_Android android;
    ZQCaptureHelper::CaptureScreen();
    const std::optional<Path> third = android.SaveLastScreenshotToSystemAlbum("Glimmerhoof");
    for (const std::optional<Path>& file : {first, second, third}) {
        ASSERT_TRUE(file);
        EXPECT_EQ(file->parent_path(), folders::Data() / "Album" / "Glimmerhoof");
        EXPECT_EQ(Middle(Texture(ReadPng(*file))), PINK);
    }
    // Two saves to the same album in quick succession need different file names, or the second
    // would overwrite the first.
    EXPECT_NE(first, second);
    const std::vector<std::string> calls = TakeCalls();
    // Each save sends three messages: the album name, the path of the written file and a closing
    // one without text.
    ASSERT_THAT(calls, SizeIs(9));
    EXPECT_EQ(calls[0], "5:Glimmerhoof");
    EXPECT_EQ(calls[1], "17:" + first->string());
    EXPECT_EQ(calls[2], "34:");

    // Only the last part of the album name is used, so the folder stays directly under "Album"
    // whatever path the name spells.
    EXPECT_EQ(QVUtils::SaveTextureToSystemAlbum(Texture(Image(2, 2)), "../../outside")->parent_path(),
              folders::Data() / "Album" / "outside");
    // Message 5 is the one that carries the album name. The host's answer to it decides whether
    // the save goes ahead, and with this answer no path comes back.
    host::SetAnswer(5, "");
    EXPECT_FALSE(QVUtils::SaveLastScreenshotToSystemAlbum("Glimmerhoof"));
}

TEST_F(Capture, AWatermarkIsTakenOverTheCaptureAndTheCameraGetsItsDepthBack) {
    Node& mark = AddSquare(MINT, Vec2(1), -1).Owner();
    mark.SetActive(false);
    camera->depth = 4;
    // Without a capture the request is refused before anything changes: the mark stays hidden.
    QVUtils::AppendWatermarkTemplate(mark, {}, 1, 10);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Please use CaptureScreen before call me!"));
    EXPECT_FALSE(mark.IsActiveSelf());

    QVUtils::CaptureScreen();
    std::vector<Pixel> marked;
    // This callback must never run; if it did, its PINK would show up in the list compared below.
    QVUtils::AppendWatermarkTemplate(
        mark, [&](const std::shared_ptr<Texture>&) { marked.push_back(PINK); }, 1, 10);
    // A second request replaces the first, and still knows the camera's depth from before either.
    QVUtils::AppendWatermarkTemplate(
        mark, [&](const std::shared_ptr<Texture>& picture) { marked.push_back(Middle(*picture)); }, 0.5f, 12);
    EXPECT_TRUE(mark.IsActiveSelf());
    // The last argument is the camera's depth while the mark is being taken, here that of the
    // second request.
    EXPECT_EQ(camera->depth, 12);
    // The mark is not taken within the request: LateUpdateAppendWatermark has to be called frame
    // by frame until the callback comes. The limit of 60 frames turns a callback that never comes
    // into a failure instead of an endless loop.
    for (int frame = 0; frame < 60 && marked.empty(); ++frame) {
        RunFrames();
        QVUtils::LateUpdateAppendWatermark();
    }
    EXPECT_THAT(marked, ElementsAre(MINT));
    // Back to the 4 from before both requests, not to the 10 or 12 they asked for.
    EXPECT_EQ(camera->depth, 4);
    EXPECT_FALSE(mark.IsActiveSelf());
    // The marked picture also replaces the last screenshot, so a later save includes the mark.
    EXPECT_EQ(Middle(*QVUtils::GetLastScreenshotTexture2D()), MINT);
}

TEST_F(Capture, TheWatermarksPictureIsFoundInItsTemplate) {
    Node& watermark = Make(R"({"children": [{"name": "Plain"}, {"name": "Texture", "components": {"RawImage": {}}},
                                            {"name": "Logo", "components": {"UiImage": {}}}]})");
    EXPECT_EQ(QVUtils::GetWatermarkTemplateTexture(&watermark)->name, "Texture");
    EXPECT_TRUE(QVUtils::GetWatermarkTemplateTexture<RawImage>(&watermark));
    // "Logo" has a UiImage, yet it is not found: the search settles on the child "Texture" and
    // does not look for the first matching component.
    EXPECT_FALSE(QVUtils::GetWatermarkTemplateTexture<UiImage>(&watermark));
    EXPECT_FALSE(QVUtils::GetWatermarkTemplateTexture(nullptr));
    // Only one of the two failed lookups above logs an error.
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Error Watermark Template!"));
}
