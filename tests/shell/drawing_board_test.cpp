/*
 * Drives a drawing board by touches and by direct calls, then reads back the texels left in its
 * texture. The fixture lets the board fill the main camera's view, so a screen pixel divided by
 * 200 is a texture coordinate, and the expected texels follow from that. Boards come from
 * MakeBoard, which has their settings in place before it switches them on.
 */
#include "engine/physics/3d/mesh_collider.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "shell/capture/zq_drawingboard.h"
#include "shell/shell_test.h"

namespace {

constexpr Color PLUM{0.55f, 0.3f, 0.75f, 1};
constexpr int SCREEN = 200;

/// Paints the board as a finger moves over it, the way a scene's own painter would.
struct FingerPainter : Component {
    static void Describe(Type<FingerPainter>& /*type*/) {}

    void OnFrame() override {
        for (const Touch& touch : input::Touches()) {
            const Vec3 here(touch.position, 0);
            if (touch.phase == TouchPhase::Began) {
                board->DrawPoint(here, PLUM, Vec2(1));
            } else if (touch.delta != Vec2(0)) {
                // The delta leads back to where the finger was before, so joining both places
                // leaves no gap however fast it moves.
                board->DrawLine(here - Vec3(touch.delta, 0), here, PLUM, Vec2(1));
            }
        }
    }

    Ref<ZQDrawingboard> board;
};

/// A board that fills a square screen, with a square brush 16 texels wide.
class DrawingBoard : public ShellTest {
protected:
    DrawingBoard() {
        screen::Resize(SCREEN, SCREEN);
        Node& eye = Node::Create("Eye");
        eye.SetPosition({0, 0, -10});
        Camera& camera = eye.Add<Camera>();
        camera.main = true;
        camera.orthographicSize = 2;
    }

    ZQDrawingboard& MakeBoard(const std::function<void(ZQDrawingboard&)>& setUp = {}) {
        Node& node = Node::Create("Board");
        // Kept inactive until the brush and the test's own settings are in, because the board
        // reads them when it starts up; a TextureWith set later would miss the making of its
        // texture.
        node.SetActive(false);
        node.SetLocalScale({4, 4, 1});
        node.Add<MeshRenderer>();
        node.Add<MeshCollider>();
        ZQDrawingboard& board = node.Add<ZQDrawingboard>();
        board.PaintBrush = std::make_shared<Texture>(Image(16, 16, Pixel{255, 255, 255, 255}));
        if (setUp) setUp(board);
        node.SetActive(true);
        return board;
    }

    static bool IsPainted(const ZQDrawingboard& board, int x, int y) {
        return board.Board()->ReadPixels(Vec2i(x, y), Vec2i(1)).At(0, 0).a > 0;
    }

    /// Where the screen shows a texture coordinate of the board.
    static Vec3 ScreenAt(Vec2 uv) { return Vec3(uv * static_cast<float>(SCREEN), 0); }
};

}  // namespace

TEST_F(DrawingBoard, AFingerPaintsItsStrokeAndTheBoardShowsIt) {
    ZQDrawingboard& board = MakeBoard();
    board.Owner().Add<FingerPainter>().board = board;
    RunFrames();
    EXPECT_FALSE(IsPainted(board, 128, 128));

    input::Push(InputEvent::Press({40, 100}));
    // Each event gets a frame of its own: the first pass runs the press, later ones a move of 20
    // pixels, and the frame after the loop the last move, to 160.
    for (int x = 60; x <= 160; x += 20) {
        RunFrames();
        input::Push(InputEvent::Move({static_cast<float>(x), 100}));
    }
    RunFrames();
    input::Push(InputEvent::Release({160, 100}));
    RunFrames();

    // From 40 to 160 of 200 pixels across, at mid height: a stroke from texel 51 to 205 of 256.
    for (int x : {56, 100, 150, 200}) EXPECT_TRUE(IsPainted(board, x, 128)) << x;
    // The brush reaches 8 texels to each side, so the stroke covers rows 120 to 136 and begins
    // near texel 43.
    EXPECT_FALSE(IsPainted(board, 128, 100));
    EXPECT_FALSE(IsPainted(board, 30, 128));
    const Pixel paint = board.Board()->ReadPixels(Vec2i(100, 128), Vec2i(1)).At(0, 0);
    EXPECT_EQ(paint, Pixel::From(PLUM));
    EXPECT_GT(board.PaintedTiles(), 4);

    // The mesh shows what was painted.
    EXPECT_EQ(render::Screenshot().At(80, 100), Pixel::From(PLUM));

    board.Clear();
    EXPECT_FALSE(IsPainted(board, 100, 128));
    EXPECT_EQ(board.PaintedTiles(), 0);
}

TEST_F(DrawingBoard, TheBrushStaysInsideItsLimits) {
    ZQDrawingboard& framed = MakeBoard();
    EXPECT_TRUE(framed.DrawPoint(Vec3(1, 1, 0), PLUM, Vec2(1)));
    // Texture coordinate 0.06 of 256 texels.
    EXPECT_TRUE(IsPainted(framed, 15, 15));
    EXPECT_FALSE(IsPainted(framed, 4, 4));
    EXPECT_FALSE(framed.DrawPoint(Vec3(-20, 100, 0), PLUM, Vec2(1)));

    // The point is drawn in along the diagonal to the circle round the middle: 0.5 - 0.25 * 0.707
    // = 0.323, or about texel 83 of 256.
    ZQDrawingboard& round = MakeBoard([](ZQDrawingboard& board) {
        board.IsCircleLimit = true;
        board.CircleLimitRadius = 0.25f;
    });
    round.DrawPoint(Vec3(1, 1, 0), PLUM, Vec2(1));
    EXPECT_TRUE(IsPainted(round, 83, 83));
    EXPECT_FALSE(IsPainted(round, 15, 15));

    // Pixel 1 of 200 is about texel 1, so the brush hangs some 7 texels over the left edge, and
    // that part must come back at the right, from about texel 249.
    ZQDrawingboard& seamless = MakeBoard([](ZQDrawingboard& board) {
        board.IsSeamless = true;
        board.LimitRange = Vec2(1);
    });
    seamless.DrawPoint(Vec3(1, 100, 0), PLUM, Vec2(1));
    EXPECT_TRUE(IsPainted(seamless, 253, 128));
    EXPECT_TRUE(IsPainted(seamless, 3, 128));
}

TEST_F(DrawingBoard, HalfTheTilesFinishHalfTheDrawing) {
    ZQDrawingboard& board = MakeBoard([](ZQDrawingboard& board) { board.LimitRange = Vec2(1); });
    for (int tile = 0; tile < 50; ++tile) {
        EXPECT_FALSE(board.IsFinishDraw(0.5f));
        const int column = tile % 10;
        const int row = tile / 10;
        const Vec2 uv((static_cast<float>(column) + 0.5f) / 10, (static_cast<float>(row) + 0.5f) / 10);
        // Drawn twice on purpose: a tile counts once however often it is painted. The 50 points
        // fill five rows of ten, half of 100 tiles.
        board.DrawPoint(ScreenAt(uv), PLUM, Vec2(0.1f));
        board.DrawPoint(ScreenAt(uv), PLUM, Vec2(0.1f));
    }
    EXPECT_EQ(board.PaintedTiles(), 50);
    EXPECT_TRUE(board.IsFinishDraw(0.5f));
    EXPECT_FALSE(board.IsFinishDraw(0.51f));
}

TEST_F(DrawingBoard, ALineTakesItsStepsAndAGapOfNoneIsItsEnd) {
    // Pairs of a gap and the points DrawLine makes with it: 8 steps have 9 points with both ends,
    // 1 step has 2, and zero or less leaves only the end. The points lie far enough apart to fall
    // on different tiles of the 100 by 100, so the tile count is the point count.
    const std::pair<int, int> cases[] = {{8, 9}, {1, 2}, {0, 1}, {-3, 1}};
    for (const auto& [gap, points] : cases) {
        ZQDrawingboard& board = MakeBoard([gap = gap](ZQDrawingboard& board) {
            board.LimitRange = Vec2(1);
            board.FillTileNum = 100;
            board.Linegap = gap;
        });
        board.DrawLine(Vec3(20, 100, 0), Vec3(100, 100, 0), PLUM, Vec2(0.1f));
        EXPECT_EQ(board.PaintedTiles(), points) << gap;
        // A segment's stamps lie a gap apart, at least a texel, from its start to its end.
        board.RenderToTexture(Vec2(10.5f, 30.5f), Vec2(60.5f, 30.5f), PLUM, Vec2(0.05f));
        // Here the same setting is a distance in texels: with 8, the 50 texels hold 6 whole steps
        // and the last stamp is at 10 + 48 = 58, while texel 11 stays bare.
        const int step = std::max(gap, 1);
        EXPECT_TRUE(IsPainted(board, 10 + 50 / step * step, 30)) << gap;
        EXPECT_EQ(IsPainted(board, 11, 30), step == 1) << gap;
        board.Owner().Destroy();
    }
}

TEST_F(DrawingBoard, ANewBoardIsCleanAndHasSaneSizes) {
    ZQDrawingboard& board = MakeBoard([](ZQDrawingboard& board) {
        // Sizes below one are raised, so the texture is one texel wide and a single point finishes
        // the board; a missing brush does not stop DrawPoint from succeeding.
        board.TextureWith = 0;
        board.FillTileNum = -2;
        board.PaintBrush = nullptr;
    });
    EXPECT_EQ(board.Board()->Width(), 1);
    EXPECT_TRUE(board.DrawPoint(ScreenAt(Vec2(0.5f)), PLUM, Vec2(1)));
    EXPECT_TRUE(board.IsFinishDraw(1));
    EXPECT_FALSE(IsPainted(MakeBoard(), 128, 128));
}
