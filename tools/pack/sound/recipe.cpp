/*
 * Turns a recipe's YAML into finished mono clips, one for each variant. RenderRecipe mixes the
 * recipe's own layers and then the variant's, and passes the mix through room, band, ends and
 * level in that order. One Dice runs through all the layers of a clip, so the order in which
 * soundings are rendered decides what each of them rolls.
 */
#include "pack/sound/recipe.h"

#include <fmt/format.h>

#include "pack/sound/layers.h"
#include "pack/sound/mastering.h"
#include "pack/sound/source_text.h"

namespace sound {
namespace {

constexpr double ROOM_SECONDS = 0.7;
constexpr double USUAL_ROOM = 0.12;
constexpr double LOWEST_HERTZ = 50;
constexpr double HIGHEST_HERTZ = 8500;

struct LayerKind {
    std::string key;
    Signal (*render)(const YAML::Node&, Take);
    std::vector<std::string_view> settings;
};

// The order matters when a layer holds the keys of two kinds: KindOf settles on the first that it
// finds here, and the other key is then not among those allowed.
const std::vector<LayerKind> LAYER_KINDS{
    {"tone", RenderTone, {"length", "shape", "vibrato", "flutter", "harmonics"}},
    {"noise", RenderNoise, {"length", "shape", "vibrato", "flutter", "focus"}},
    {"voice", RenderVoice, {"length", "shape", "vibrato", "flutter", "pitch"}},
    {"strike", RenderStrike, {"notes", "step", "ring"}},
    {"play", RenderPlay, {"notes", "step", "ring"}},
    {"say", RenderSpeech, {"speaker", "pace"}},
};

const LayerKind& KindOf(const YAML::Node& layer) {
    for (const LayerKind& kind : LAYER_KINDS) {
        if (!layer.IsMap() || !layer[kind.key]) continue;
        std::vector<std::string_view> keys = kind.settings;
        keys.insert(keys.end(), {kind.key, "at", "level", "transpose", "repeat", "every", "scatter", "spread", "fade"});
        AllowKeys(layer, keys);
        return kind;
    }
    Reject(layer, "a layer must be a tone, noise, voice, strike, play or say");
}

/// When a layer sounds, in seconds.
std::vector<double> Starts(const YAML::Node& layer, Dice& dice) {
    const double every = Number(layer, "every", 0);
    const double scatter = Number(layer, "scatter", 0);
    std::vector<double> starts;
    for (int round = 0; round < Positive(layer, "repeat", 1); ++round) {
        for (double at : Numbers(layer, "at", {0})) {
            // The first start is never scattered, so a layer begins exactly where `at` says. With
            // `at` [0, 0.1], `repeat` 2 and `every` 0.5, the unscattered starts are 0, 0.1, 0.5
            // and 0.6.
            starts.push_back(at + round * every + (starts.empty() ? 0 : scatter * dice.Roll()));
        }
    }
    return starts;
}

void AddLayer(Signal& mix, const YAML::Node& layer, Take take) {
    const LayerKind& kind = KindOf(layer);
    const std::vector<double> transpositions = Numbers(layer, "transpose", {0});
    double level = Number(layer, "level", 0);
    std::size_t index = 0;
    for (double start : Starts(layer, take.dice)) {
        Take sounding = take;
        // The list is reused from its beginning when there are more starts than transpositions:
        // [0, 4, 7] over four starts gives 0, 4, 7, 0.
        sounding.semitones += transpositions[index++ % transpositions.size()];
        sounding.semitones += Number(layer, "spread", 0) * take.dice.Roll();
        const Signal signal = kind.render(layer, sounding);
        if (!(Peak(signal) > 0)) Reject(layer, "the layer is silent");
        // Dividing by the peak makes `level` mean the same for every kind of layer, which is why a
        // silent one is refused first. A `fade` of 3 brings successive soundings to 0, -3 and -6
        // dB.
        Add(mix, signal, Samples(start * take.stretch), Gain(level) / Peak(signal));
        level -= Number(layer, "fade", 0);
    }
}

}  // namespace

std::vector<std::string> ClipNames(const std::string& name, const YAML::Node& recipe) {
    AllowKeys(recipe, {"layers", "variants", "loop", "room", "level"});
    if (!recipe["variants"]) return {name};
    std::vector<std::string> names;
    for (const YAML::Node& variant : recipe["variants"]) {
        AllowKeys(variant, {"layers", "transpose", "stretch"});
        names.push_back(fmt::format("{}_{}", name, names.size() + 1));
    }
    return names;
}

Signal RenderRecipe(const YAML::Node& recipe, std::size_t variant) {
    const YAML::Node changes = recipe["variants"] ? recipe["variants"][variant] : YAML::Node(YAML::NodeType::Map);
    // Seeding with the variant's index gives each variant its own rolls, and the same ones at
    // every rendering.
    Dice dice(static_cast<std::uint32_t>(variant));
    const Take take{Number(changes, "transpose", 0), Positive(changes, "stretch", 1), dice};
    Signal mix;
    for (const YAML::Node& owner : {recipe, changes}) {
        for (const YAML::Node& layer : owner["layers"]) AddLayer(mix, layer, take);
    }
    if (mix.empty()) Reject(recipe, "the recipe has no layers");

    // The echoes come before the loop is closed, so that their tail is folded over the seam too.
    // Levelling comes last, because filtering and folding both change the loudness.
    Add(mix, Echoes(mix, ROOM_SECONDS), 0, Number(recipe, "room", USUAL_ROOM));
    KeepBand(mix, LOWEST_HERTZ, HIGHEST_HERTZ);
    if (recipe["loop"]) {
        CloseLoop(mix, Samples(Positive(recipe, "loop") * take.stretch));
    } else {
        TidyEnds(mix);
    }
    LevelEffect(mix, Number(recipe, "level", 0));
    return mix;
}

}  // namespace sound
