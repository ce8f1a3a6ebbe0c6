/*
 * Draws an animation from a list, by weight in general or by position among those allowed in a
 * toy. Assets converts the entries back to the form content uses, without their track.
 */
#include "creatures/animation/weighted_anim_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/rng.h"

void WeightedAsset::Describe(Type<WeightedAsset>& type) {
    type.Field("asset", &WeightedAsset::asset)
        .Field("weight", &WeightedAsset::weight)
        .Field("playInToy", &WeightedAsset::playInToy);
}

WeightedAnimList::WeightedAnimList(const std::vector<WeightedAsset>& assets, int track) {
    for (const WeightedAsset& entry : assets) Add({entry.asset, track}, entry.weight, entry.playInToy);
}

std::vector<WeightedAsset> WeightedAnimList::Assets() const {
    std::vector<WeightedAsset> assets;
    for (const WeightedAnim& anim : anims)
        assets.push_back({anim.animation.referenceAnimation, anim.weight, anim.playInToy});
    return assets;
}

const RigAni& WeightedAnimList::RandomAnim(bool isInToy) const {
    if (isInToy) return RandomInToyOnlyAnim();
    // With weights 3 and 2 the sum is 6 and the draw 0 to 5: 0 to 3 take the first entry, 4 and 5
    // the second.
    int draw = rng::Int(0, GetSumOfWeights());
    for (const WeightedAnim& anim : anims) {
        draw -= anim.weight;
        if (draw <= 0) return anim.animation;
    }
    // Reached with an empty list, where it throws.
    return SpecificAnim(0);
}

const RigAni& WeightedAnimList::RandomInToyOnlyAnim() const {
    const auto allowed = std::ranges::count_if(anims, &WeightedAnim::playInToy);
    // Rounding narrows the ends: with three allowed, the chances are a quarter, a half and a
    // quarter.
    long position = std::lrint(rng::Real(0, static_cast<float>(allowed - 1)));
    for (const WeightedAnim& anim : anims) {
        // The countdown moves only on allowed entries, since && skips it for the rest.
        if (anim.playInToy && position-- == 0) return anim.animation;
    }
    throw std::out_of_range("no animation of the list may play in a toy");
}

int WeightedAnimList::GetSumOfWeights() const {
    int sum = 1;
    for (const WeightedAnim& anim : anims) sum += anim.weight;
    return sum;
}

WeightedAnimList WeightedAnimList::Chain(const WeightedAnimList& other) const {
    WeightedAnimList chained = other;
    chained.anims.insert(chained.anims.end(), anims.begin(), anims.end());
    return chained;
}
