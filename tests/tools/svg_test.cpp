/*
 * Checks the svg reader from markup to texels: a body is written to a file, a sheet is read from
 * it, a group of that sheet becomes a drawing, and the drawing is rasterised. The density is 1, so
 * a unit of the file is one texel and sample points can be read straight off the markup. Colours,
 * cropping and outlines are checked on the result, and faults by the text they carry.
 */
#include <fmt/core.h>

#include "pack/atlas/outline.h"
#include "pack/svg/sheet.h"
#include "tools/content_folder.h"

namespace {

class Svg : public ContentFolder {
protected:
    svg::Sheet Sheet(std::string_view body, const std::string& name = "a.svg") {
        const auto source = fmt::format("<svg data-density='1' data-colors='coat:#aee0ff'>\n{}</svg>", body);
        return {Write(name, source), {{"pink", "#ff8fb5"}}};
    }

    /// "#rrggbb" at a point of the file.
    static std::string ColorAt(const svg::Drawing& drawing, glm::vec2 point) {
        const svg::Picture picture = svg::Rasterise(drawing);
        // The picture is cropped, so its corner is taken off first: were the corner at -52, the
        // point -46 would be texel 6. A texel has four bytes, of which the first three are
        // compared.
        const glm::ivec2 texel = point - picture.box.corner;
        const uint8_t* color = &picture.texels.at((texel.y * picture.width + texel.x) * 4);
        return fmt::format("#{:02x}{:02x}{:02x}", color[0], color[1], color[2]);
    }
};

// The block is centred on the origin, so its mirror image covers the same area and one set of
// points serves both. Its edges lie at -50 and 50: -51 falls on the outline, while 45 falls in the
// shade.
TEST_F(Svg, AToonShapeIsOutlinedAndShadedAtTheLowerRightEvenWhenMirrored) {
    const auto sheet = Sheet(R"svg(
        <defs><rect id="block" x="-50" y="-50" width="100" height="100" class="toon" fill="#fff"/></defs>
        <g id="plain" data-line="4"><use href="#block"/></g>
        <g id="mirrored" data-line="4"><use href="#block" transform="scale(-1 1)"/></g>)svg");
    for (const char* id : {"plain", "mirrored"}) {
        const svg::Drawing drawing = sheet.Group(id);
        EXPECT_EQ(ColorAt(drawing, {-46, 0}), "#ffffff") << id;
        EXPECT_EQ(ColorAt(drawing, {45, 0}), "#e5dcf2") << id;
        EXPECT_EQ(ColorAt(drawing, {0, 45}), "#e5dcf2") << id;
        EXPECT_EQ(ColorAt(drawing, {-51, 0}), "#a191b2") << id;
    }
}

TEST_F(Svg, ColoursComeFromThePaletteTheRootTheSkinAndEachUse) {
    // The sheet itself is dropped, but its file has to exist before the third use in "dots" can
    // point into it.
    Sheet(R"svg(<defs><rect id="far" width="9" height="9" fill="var(--coat)"/></defs>)svg", "other.svg");
    const auto sheet = Sheet(R"svg(
        <defs><linearGradient id="wash"><stop stop-color="var(--coat)"/></linearGradient>
              <rect id="dot" width="9" height="9" fill="url(#wash)"/></defs>
        <g id="dots"><use href="#dot"/><use x="10" href="#dot" data-colors="coat:var(--pink)"/>
                     <use x="20" href="other.svg#far" data-colors="coat:var(--coat-shade)"/></g>
        <g id="bow"><rect width="9" height="9" fill="var(--pink)"/></g>)svg");
    const svg::Colors skin{{"coat", "#ffffff"}};
    EXPECT_EQ(ColorAt(sheet.Group("dots"), {4, 4}), "#aee0ff");
    EXPECT_EQ(ColorAt(sheet.Group("dots", skin), {4, 4}), "#ffffff");
    // A use's own colours win over the skin: this one turns coat into the palette's pink, and the
    // next into the shade of the skin's white, the same shade that a white toon shape gets.
    EXPECT_EQ(ColorAt(sheet.Group("dots", skin), {14, 4}), "#ff8fb5");
    EXPECT_EQ(ColorAt(sheet.Group("dots", skin), {24, 4}), "#e5dcf2");
    // This is what lets skins share the drawings that they do not recolour.
    EXPECT_EQ(sheet.Group("bow", skin).markup, sheet.Group("bow").markup);
}

TEST_F(Svg, AGroupIsCroppedWhereverItLiesAndItsSolidIslandsAreTraced) {
    const auto sheet = Sheet(R"svg(<g id="islands" transform="translate(-3000 500)">
        <path d="M0 0h20v40h40v20h-60Z M5 45v10h10v-10Z"/><rect x="80" width="20" height="20"/>
        <rect x="70" y="50" width="2" height="2"/></g>)svg");
    const svg::Picture picture = svg::Rasterise(sheet.Group("islands"));
    EXPECT_EQ(picture.box.corner, glm::vec2(-3001, 499));
    EXPECT_EQ(picture.box.size, glm::vec2(102, 62));
    // Loops are in texels with y upward, and count the one empty texel around the picture: the
    // path's bottom at 60 becomes 1 and its top at 0 becomes 61. The hole in the path and the 2 by
    // 2 speck give no loop.
    const Loop corner{{1, 1}, {61, 1}, {61, 21}, {21, 21}, {21, 61}, {1, 61}};
    const Loop square{{81, 41}, {101, 41}, {101, 61}, {81, 61}};
    EXPECT_EQ(TraceOutline(picture), (std::vector{corner, square}));
}

TEST_F(Svg, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<circle r='5' fill='var(--pnik)'/>", "a.svg:3: unknown colour \"pnik\""},
        {"<use href='#nothing'/>", "a.svg:3: unknown reference \"#nothing\""},
        {"<circle r='5' fill='url(#nothing)'/>", "a.svg:3: unknown reference \"#nothing\""},
        {"<circle r='5' class='toon'/>", "a.svg:3: an outline needs a fill"},
        {"<use href='#a'/>", "refers to itself"},
        {"<circle r='5' r='6'/>", "a.svg:3: "},
        {"", "a.svg:2: the picture draws nothing"},
    };
    for (const auto& [body, message] : cases) {
        const auto draw = [&, body = body] {
            svg::Rasterise(Sheet(fmt::format("<g id='a'>\n{}</g>", body)).Group("a"));
        };
        EXPECT_THAT(FaultOf(draw), testing::HasSubstr(message));
    }
}

}  // namespace
