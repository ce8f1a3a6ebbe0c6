#pragma once

#include "creatures/animation/rig_animations_controller.h"

/// An entry of an animation list as content spells it: `{asset: idle, weight: 3, playInToy: false}`.
struct WeightedAsset {
    static void Describe(Type<WeightedAsset>& type);

    RigAnimationRef asset;
    int weight = 1;
    bool playInToy = true;
};

struct WeightedAnim {
    RigAni animation;
    int weight = 1;
    bool playInToy = true;
};

/// Animations that can stand in for each other. Asking for one that it does not have throws.
class WeightedAnimList {
public:
    static constexpr int RANDOM = -1;

    WeightedAnimList() = default;
    WeightedAnimList(const std::vector<WeightedAsset>& assets, int track);
    /// The entries as content spells them.
    std::vector<WeightedAsset> Assets() const;

    int Count() const { return static_cast<int>(anims.size()); }
    WeightedAnim& operator[](int index) { return anims.at(index); }
    void Add(RigAni anim, int weight, bool playInToy) { anims.push_back({std::move(anim), weight, playInToy}); }

    const RigAni& Anim(int index) const { return index == RANDOM ? RandomAnim() : SpecificAnim(index); }
    const RigAni& SpecificAnim(int index) const { return anims.at(index).animation; }
    /// By weight; the first entry has one chance more than its weight.
    const RigAni& RandomAnim(bool isInToy = false) const;
    /// Weights play no part; the first and the last that may play in a toy have half the chance of the others.
    const RigAni& RandomInToyOnlyAnim() const;
    /// With the first entry's extra chance.
    int GetSumOfWeights() const;
    /// The other's entries, then this one's.
    WeightedAnimList Chain(const WeightedAnimList& other) const;

    std::vector<WeightedAnim> anims;
};
