/*
 * Scatters pictures and bubbles along each chunk of the hillside, driven by two events of the
 * generator on the same node. When a chunk is made, Dress clears that slot and walks along its new
 * line, setting things down at random gaps. When the world shifts, Shift moves them all back by
 * the same distance. Both rely on the placed list, which holds the nodes of each slot, so anything
 * set down has to be entered there.
 */
#include "minigames/mountain/hillside_dressing.h"

#include "engine/core/rng.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "minigames/mountain/mountain_generator.h"

namespace {

/// Pictures stand on their pivot: sunk this far, their foot sits in the grass and not on its rim.
constexpr float SUNK = 0.06f;
/// In front of the slope and its rim, behind the runner.
constexpr int STANDING_ORDER = 3;
constexpr int SOIL_ORDER = 1;
const Vec2 SIZE_SPREAD{0.85f, 1.15f};

/// The point of the line at `x`, which rises to the right.
Vec2 OnLine(const std::vector<Vec2>& line, float x) {
    // Finds the first point not left of `x` and blends it with the one before. Between (2, 10) and
    // (4, 12), an `x` of 3 lies halfway and gives height 11. Beyond either end, the end point
    // itself is returned.
    const auto after = std::ranges::lower_bound(line, x, {}, &Vec2::x);
    if (after == line.begin()) return line.front();
    if (after == line.end()) return line.back();
    const Vec2 before = *(after - 1);
    const float span = after->x - before.x;
    return span <= 0 ? before : glm::mix(before, *after, (x - before.x) / span);
}

float Draw(Vec2 range) {
    return rng::Real(range.x, range.y);
}

}  // namespace

void HillsideDressing::Country::Describe(Type<Country>& type) {
    type.Field("standing", &Country::standing).Field("gap", &Country::gap);
}

void HillsideDressing::Describe(Type<HillsideDressing>& type) {
    using Self = HillsideDressing;
    type.Field("countries", &Self::countries)
        .Field("pebbles", &Self::pebbles)
        .Field("pebbleGap", &Self::pebbleGap)
        .Field("pebbleDepth", &Self::pebbleDepth)
        .Field("milestone", &Self::milestone)
        .Field("bubble", &Self::bubble)
        .Field("bubbleGap", &Self::bubbleGap)
        .Field("bubbleHeight", &Self::bubbleHeight)
        .Check([](const Self& self) {
            // Dress picks from these lists without looking, so they may not be empty.
            if (self.countries.empty()) throw DataError("the hillside needs at least one country");
            for (const Country& country : self.countries) {
                if (country.standing.empty()) throw DataError("a country needs something standing in it");
                if (country.gap.x <= 0 || country.gap.y < country.gap.x) throw DataError("a country's gap must grow");
            }
            // Dress steps forward by a drawn gap until it passes the chunk's end; a gap of 0 would
            // keep it on the spot for ever.
            if (self.pebbleGap.x <= 0 || self.bubbleGap.x <= 0) throw DataError("gaps must be above 0");
        });
}

void HillsideDressing::OnCreate() {
    // Before anyone's start, so that the first chunks are heard being made.
    generator = Owner().Get<MountainGenerator>();
    if (!generator) throw DataError("the hillside's dressing belongs beside its generator");
    generator->chunkMade.Add(*this, [this](int slot) { Dress(slot); });
    generator->worldShifted.Add(*this, [this](float x) { Shift(x); });
}

Node& HillsideDressing::Place(int slot, const std::shared_ptr<Sprite>& picture, Vec2 at, int order, float scale) {
    Node& node = Node::Create(picture->Name(), &Owner());
    node.layer = Owner().layer;
    node.SetPosition({at, 0});
    node.SetLocalScale(Vec3(scale, scale, 1));
    auto& look = node.Add<SpriteRenderer>();
    look.sprite = picture;
    look.sortingOrder = order;
    // Entered under its slot, so that Undress can remove it and Shift can move it.
    placed[slot].push_back(&node);
    return node;
}

void HillsideDressing::Undress(int slot) {
    // The list grows as slots are first heard of, since the number of chunks is not known here.
    if (slot >= static_cast<int>(placed.size())) placed.resize(slot + 1);
    for (const Ref<Node>& node : placed[slot]) {
        // A bubble may have burst and gone since it was placed.
        if (node) node->Destroy();
    }
    placed[slot].clear();
}

void HillsideDressing::Dress(int slot) {
    // The slot is used again and again, so the things of its former chunk go first. The generator
    // fires chunkMade before it shifts the world, so new things are placed at the unshifted line
    // and then move back with the rest.
    Undress(slot);
    const std::vector<Vec2>& line = generator->Line(slot);
    const float start = line.front().x;
    const float end = line.back().x;
    const Country& country = rng::Pick(countries);

    if (milestone) Place(slot, milestone, OnLine(line, start + 1) - Vec2(0, SUNK), STANDING_ORDER + 1, 1);
    // The first gap is drawn too, so nothing stands right on the seam: with a start of 10 and gaps
    // of 1 to 3, the first thing stands between 11 and 13.
    for (float x = start + Draw(country.gap); x < end; x += Draw(country.gap)) {
        const bool mirrored = rng::Chance();
        Node& thing = Place(slot, rng::Pick(country.standing), OnLine(line, x) - Vec2(0, SUNK), STANDING_ORDER,
                            Draw(SIZE_SPREAD));
        // Turning only the sign of the x scale mirrors the picture and keeps its drawn size.
        if (mirrored) thing.SetLocalScale(thing.LocalScale() * Vec3(-1, 1, 1));
    }
    if (!pebbles.empty()) {
        for (float x = start + Draw(pebbleGap); x < end; x += Draw(pebbleGap)) {
            Place(slot, rng::Pick(pebbles), OnLine(line, x) - Vec2(0, Draw(pebbleDepth)), SOIL_ORDER,
                  Draw(SIZE_SPREAD));
        }
    }
    if (bubble) {
        for (float x = start + Draw(bubbleGap); x < end; x += Draw(bubbleGap)) {
            Node& floating = Instantiate(bubble, Vec3(OnLine(line, x) + Vec2(0, Draw(bubbleHeight)), 0), &Owner());
            // Bubbles do not go through Place, so they are entered here.
            placed[slot].push_back(&floating);
        }
    }
}

void HillsideDressing::Shift(float x) {
    for (auto& slot : placed) {
        for (const Ref<Node>& node : slot) {
            if (node) node->SetPosition(node->Position() - Vec3(x, 0, 0));
        }
    }
}
