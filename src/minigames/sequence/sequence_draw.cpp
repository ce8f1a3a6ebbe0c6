/*
 * Builds the hop order place by place, picking at random among the creatures that the rules still
 * allow there.
 */
#include "minigames/sequence/sequence_draw.h"

#include "engine/core/rng.h"

std::vector<int> DrawSequence(int length, int animalCount, const std::vector<int>& lastSequence) {
    std::vector<int> sequence;
    sequence.reserve(std::max(length, 0));
    std::vector<int> allowed;
    for (int i = 0; i < length; ++i) {
        const auto fits = [&](int animal, bool againstLast) {
            if (i > 0 && animal == sequence[i - 1]) return false;
            return !againstLast || i >= std::ssize(lastSequence) || animal != lastSequence[i];
        };
        // With 2 creatures and a last sequence of 0, 2, 1 the draw starts 1, 0; the third place
        // then bars both, so the second pass drops the older rule and takes 1.
        for (const bool againstLast : {true, false}) {
            allowed.clear();
            for (int animal = 0; animal < animalCount; ++animal) {
                if (fits(animal, againstLast)) allowed.push_back(animal);
            }
            if (!allowed.empty()) break;
        }
        // A single creature can only hop again.
        sequence.push_back(allowed.empty() ? 0 : rng::Pick(allowed));
    }
    return sequence;
}
