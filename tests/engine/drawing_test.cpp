/*
 * Draws small scenes into a software canvas and compares single pixels. Frame steps the stage and
 * captures it, and At then draws the captured state and reads one point, so a change shows only
 * after another Frame. Sheets are written to a temporary folder, which lets a test bring its own
 * symbols and skins.
 */
#include "engine/draw/packed_image.h"
#include "engine/draw/renderer.h"
#include "engine/stage.h"
#include "platform/sdl_rasterizer.h"
#include "platform/software_canvas.h"

namespace zomilo {
namespace {

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kBlue = Color::Hex(0x0000ff);
constexpr Color kGreen = Color::Hex(0x00ff00);

// A screen of 160 by 160 pixels, which the play field fills.
class DrawingTest : public testing::Test, protected Stage {
  protected:
    DrawingTest() {
        display.size = {160, 160};
        camera.background = kGreen;
        Spawn({.position = kInterfaceCenter, .scale = {0.8f, 0.8f}}).Add<RenderPlane>(camera);
    }

    // A sheet of the test's own, by a name that leads out of the asset folder.
    Sheet WriteSheet(const std::string& symbols) {
        // The path is absolute, and joining an absolute path to a folder replaces the folder.
        FileSystem().Write(folder.Path() / "sheet.svg", "<svg>" + symbols + "</svg>");
        return Sheet{folder.Path() / "sheet"};
    }
    void Frame() {
        Step();
        renderer.Capture();
    }
    Color At(Vec2 point, float part = 1) {
        // The part says how far the drawing lies between the last two captures, with 1 for the
        // latest.
        renderer.Draw(part);
        // One unit is 20 pixels, the origin is at pixel (80, 80) and rows count downwards: (1.2,
        // 1.2) is column 104, row 56. Points have to stay within 4 units of the origin. The mask
        // drops the top byte, leaving the color.
        return Color::Hex(canvas.Frame().Row(int(80 - point.y * 20))[int(80 + point.x * 20)] & 0xffffff);
    }

    TemporaryFolder folder;
    Camera& camera = Spawn().Add<Camera>();
    SoftwareCanvas canvas;
    SdlRasterizer rasterizer;
    // Declared last, as it is built from the canvas and the rasterizer.
    Renderer renderer{canvas, rasterizer, 2};
};

TEST_F(DrawingTest, SortsByOrderThenDepth) {
    // The lower z lies in front, so red covers blue although it was spawned first. An order of -1
    // then puts it behind, whatever its depth.
    Fill& red = Spawn({.z = -1}).Add<Fill>({.size = {1, 1}, .color = kRed});
    Spawn().Add<Fill>({.size = {1, 1}, .color = kBlue});
    Frame();
    EXPECT_EQ(At({0, 0}), kRed);
    red.order = -1;
    Frame();
    EXPECT_EQ(At({0, 0}), kBlue);
}

TEST_F(DrawingTest, OnlyASolidRectangleHidesWhatLiesWithinItsBounds) {
    Spawn({.position = {1.2f, 1.2f}}).Add<Fill>({.size = {0.2f, 0.2f}, .color = kRed});
    // Reaches 1.4 from the origin and so covers the red square, which ends at 1.3.
    Fill& cover = Spawn({.z = -1}).Add<Fill>({.size = {2.8f, 2.8f}, .color = kBlue});
    const auto corner = [&] { return Frame(), At({1.2f, 1.2f}); };
    EXPECT_EQ(corner(), kBlue);
    cover.color.a = 128;
    // An alpha of 128 lets 127 of the 255 red through, so the square behind must still be drawn.
    EXPECT_NEAR(corner().r, 127, 2);
    cover.color.a = 255;
    // Turned, the cover's corners reach 1.98 along the axes. Its bounds still contain the square,
    // but its edge does not: at (1.2, 1.2) the sum 2.4 is beyond 1.98.
    cover.object().SetRotation(45);
    EXPECT_EQ(corner(), kRed);
}

TEST(PackedImage, ComesBackAsItWasWithRunsOfAnyLength) {
    Image image(401, 400);
    // The places give a run of two, a single pixel, the very last pixel and gaps of over 65535
    // pixels, more than 16 bits can count.
    for (const size_t place : {0, 1, 3, 70'000, 160'399}) image.pixels[place] = 0xff102030;
    const std::vector<PackedImage> levels = PackWithHalves(image);
    EXPECT_EQ(levels[0].Unpack().pixels, image.pixels);
    // Halves are rounded up: 401 becomes 201. The widths go on to 101, 51, 26, 13, 7, 4 and 2,
    // where the levels end.
    EXPECT_EQ(levels[1].Unpack().Size(), Vec2(201, 200));
    EXPECT_EQ(levels.back().Width(), 2);
}

TEST_F(DrawingTest, InterpolatesStepsButNotJumps) {
    Object& dot = Spawn();
    dot.Add<Fill>({.size = {0.2f, 0.2f}, .color = kRed});
    Frame();
    dot.SetX(0.8f);
    Frame();
    // Halfway from 0 to 0.8. The move to -3 is too long to be a step, so the dot is at its new
    // place even at half the part.
    EXPECT_EQ(At({0.4f, 0}, 0.5f), kRed);
    dot.SetX(-3);
    Frame();
    EXPECT_EQ(At({-3, 0}, 0.5f), kRed);
}

TEST_F(DrawingTest, SkinsMasksAndTilesComeOutAsDrawn) {
    // Skin 0 sets no body, so the red comes from the first skin. The cap draws outside its own
    // viewBox, over the upper right quarter of the circle.
    const Sheet sheet = WriteSheet(R"svg(
        <skin id="plain" body="#f00" hat="none"/><skin id="0" hat="#cap"/>
        <symbol id="cap" viewBox="0 0 1 1"><rect y="-16" width="16" height="16" fill="#00f"/></symbol>
        <symbol id="hero" viewBox="-16 -16 32 32"><circle r="16" fill="var(--body)"/><use href="var(--hat)"/></symbol>)svg");
    SpriteRenderer& hero = Spawn().Add<SpriteRenderer>({.sprite = sheet.Skin(0)["hero"], .flipX = true});
    Frame();
    // flipX moves the cap to the upper left. The point (0.9, 0.9) is 1.27 from the center, outside
    // the circle of radius 1, and shows the background.
    EXPECT_EQ(std::tuple(At({-0.5f, 0.5f}), At({0.5f, 0.5f}), At({0.9f, 0.9f})), std::tuple(kBlue, kRed, kGreen));

    Object& window = Spawn({.position = {2, 0}});
    window.Add<SpriteMask>({.sprite = sheet["hero"]});
    auto& tiles = window.Spawn({}).Add<TiledSprite>({.sprite = hero.sprite, .size = {9, 9}});
    // A tile is 2 units wide, so scrolling by 1 moves the pattern by half a tile and the cap's
    // quarter appears on the left. The last point lies among the tiles but outside the round mask,
    // and stays green.
    tiles.Scroll({-1, 0});
    Frame();
    EXPECT_EQ(std::tuple(At({1.5f, 0.5f}), At({2.5f, 0.5f}), At({1.1f, 0.9f})), std::tuple(kBlue, kRed, kGreen));
}

TEST_F(DrawingTest, AFaultyAssetIsNamedWithItsFileAndSymbol) {
    Lines errors;
    const LogSink before = SetLogSink([&](Severity, std::string_view line) { errors.emplace_back(line); });
    const Sheet sheet = WriteSheet(R"(<symbol id="loop" viewBox="0 0 9 9"><use href="#loop"/></symbol>)");
    EXPECT_FALSE(sheet["absent"]);
    Spawn().Add<SpriteRenderer>({.sprite = sheet["loop"]});
    Frame();
    // Called for the drawing alone; the color is not used.
    At({0, 0});
    // The sink refers to the local errors, so the old one has to be back before the test ends.
    SetLogSink(before);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("sheet.svg: symbol \"absent\""),
                                             testing::HasSubstr("sheet.svg: symbol \"loop\"")));
}

}  // namespace
}  // namespace zomilo
