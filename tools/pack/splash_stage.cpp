#include "engine/core/image.h"
#include "pack/packer.h"
#include "pack/stages.h"

namespace {

/// The shown pixel for a premultiplied texel.
Pixel Straight(const uint8_t* texel) {
    const auto undo = [alpha = texel[3]](uint8_t channel) {
        return alpha == 0 ? uint8_t{0} : static_cast<uint8_t>(std::min(255, channel * 255 / alpha));
    };
    return {undo(texel[0]), undo(texel[1]), undo(texel[2]), texel[3]};
}

}  // namespace

// Splash pictures are read before any bundle opens, so they are plain PNG files of one pixel to a unit.
void PackSplashes(Packer& packer) {
    ForEachInParallel(packer.Sources("splash", ".svg"), [&](const SourceFile& source) {
        svg::Drawing drawing = svg::Sheet(source.path, packer.Palette()).Whole();
        drawing.density = 1;
        const svg::Picture picture = packer.Rasterise(drawing);
        Image image(picture.width, picture.height);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The texels run from the top row, the image from the bottom one.
                image.At(x, picture.height - 1 - y) = Straight(&picture.texels[(size_t(y) * picture.width + x) * 4]);
            }
        }
        packer.AddLoose("splash/" + source.name + ".png", image.EncodePng());
    });
}
