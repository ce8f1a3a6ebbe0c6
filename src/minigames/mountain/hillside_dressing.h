#pragma once

#include "engine/scene/component.h"

class MountainGenerator;
class Sprite;
struct Template;

/// What grows and stands on the mountain runner's hillside, and what floats above it: each chunk, as it is made, is
/// dressed along its top with a stretch of one kind of country, and everything moves back with the world.
class HillsideDressing : public Component {
public:
    /// One kind of country: what stands on its grass, and how far apart.
    struct Country {
        std::vector<std::shared_ptr<Sprite>> standing;
        Vec2 gap{1, 3};

        static void Describe(Type<Country>& type);
    };

    static void Describe(Type<HillsideDressing>& type);

private:
    void OnCreate() override;

    void Dress(int slot);
    void Undress(int slot);
    void Shift(float x);
    /// A picture at `at` on the line, in front of the slope by `order`.
    Node& Place(int slot, const std::shared_ptr<Sprite>& picture, Vec2 at, int order, float scale);

    Ref<MountainGenerator> generator;
    std::vector<Country> countries;
    /// Stones in the soil under the grass.
    std::vector<std::shared_ptr<Sprite>> pebbles;
    Vec2 pebbleGap{1.5f, 4};
    Vec2 pebbleDepth{0.6f, 2.6f};
    /// Stands where each chunk begins.
    std::shared_ptr<Sprite> milestone;
    /// Floats over the slope for the runner to burst.
    std::shared_ptr<Template> bubble;
    Vec2 bubbleGap{14, 26};
    Vec2 bubbleHeight{2.2f, 4.2f};

    std::vector<std::vector<Ref<Node>>> placed;
};
