/*
 * Plays the room, takes a screenshot through each of the two capture helpers and reads the
 * resulting files back from disk. The whole-screen picture goes to the album and is checked for
 * folder, size and variety of colour. It is then the reference for the clipped one, so the scene
 * must look the same in both captures.
 */
#include "engine/core/folders.h"
#include "journeys/journey.h"
#include "playtest/steps.h"
#include "shell/capture/zq_capture_helper.h"
#include "shell/native/qv_utils.h"

namespace {

using Captures = Journey;

/// How many different colours a picture has, counted coarsely.
size_t Colours(const Image& picture) {
    std::set<int> seen;
    // Each channel drops to 0..7 and gets three bits of the key: (200, 100, 50) becomes 6, 3, 1,
    // which is 409.
    for (const Pixel& pixel : picture.pixels) seen.insert((pixel.r / 32) << 6 | (pixel.g / 32) << 3 | (pixel.b / 32));
    return seen.size();
}

}  // namespace

TEST_F(Captures, ThePlayersRoomLandsInTheAlbumAsTheMainCameraSeesIt) {
    EnterRoom(player);
    player.Wait(1);
    ASSERT_TRUE(QVUtils::CaptureScreen());
    const std::optional<Path> file = QVUtils::SaveLastScreenshotToSystemAlbum("Glimmerhoof");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), DataFolder() / "Album" / "Glimmerhoof");
    const std::optional<Image> picture = Image::Decode(files::Read(*file).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(Vec2i(picture->width, picture->height), Vec2i(1280, 720));
    EXPECT_GT(Colours(*picture), 20u);

    // A cut-out of the middle, saved to disk, is that part of the same picture.
    ASSERT_TRUE(ZQCaptureHelper::CaptureScreen());
    const std::shared_ptr<Texture> middle = ZQCaptureHelper::ClipCaptureScreenTexture(320, 180, 640, 360);
    ASSERT_TRUE(middle);
    const Path saved = ZQCaptureHelper::SaveTextureToDisk(*middle, (DataFolder() / "middle.png").string());
    const Image part = Image::Decode(files::Read(saved).value_or("")).value();
    // The clip starts at (320, 180), so its (10, 10) is the screen's (330, 190).
    EXPECT_EQ(part.At(10, 10), picture->At(330, 190));
    EXPECT_EQ(part.At(600, 300), picture->At(920, 480));
}
