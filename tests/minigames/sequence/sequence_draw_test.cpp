/*
 * Runs DrawSequence over many seeds, as its picks are random, and checks the rules it keeps. Each
 * pick lies between 0 and the number of animals less one, differs from the pick before it, and
 * differs from the last sequence at the same place. With two creatures only the alternation is
 * asked for, and with one even that gives way.
 */
#include "minigames/sequence/sequence_draw.h"

#include <gtest/gtest.h>

#include "engine/core/rng.h"

namespace {

struct Draw {
    int length;
    int animals;
    std::vector<int> last;
};

}  // namespace

TEST(SequenceDraw, NoCreatureHopsTwiceInARowNorWhereItStoodLastTime) {
    // Three animals are the fewest that leave a pick at every place, since the two rules can rule
    // out two of them. In the final case the last sequence has one entry, so only the first place
    // is compared with it.
    const Draw draws[] = {{2, 3, {}}, {4, 3, {0, 1, 2, 0}}, {8, 4, {3, 2, 1, 0, 1, 2, 3, 0}}, {3, 4, {1}}};
    for (const Draw& draw : draws) {
        for (uint64_t seed = 0; seed < 200; ++seed) {
            // Seeding before each draw makes a failure repeatable from the seed in its message.
            rng::Seed(seed);
            const std::vector<int> sequence = DrawSequence(draw.length, draw.animals, draw.last);
            ASSERT_EQ(std::ssize(sequence), draw.length);
            for (int i = 0; i < draw.length; ++i) {
                ASSERT_GE(sequence[i], 0);
                ASSERT_LT(sequence[i], draw.animals);
                if (i > 0) {
                    ASSERT_NE(sequence[i], sequence[i - 1]) << "seed " << seed;
                }
                if (i < std::ssize(draw.last)) {
                    ASSERT_NE(sequence[i], draw.last[i]) << "seed " << seed;
                }
            }
        }
    }
}

TEST(SequenceDraw, TwoCreaturesAfterALongSequenceStillAlternate) {
    // After 0 1 0 1, the only pick that keeps both rules at the second place is 0 again: it must give way.
    for (uint64_t seed = 0; seed < 50; ++seed) {
        rng::Seed(seed);
        const std::vector<int> sequence = DrawSequence(5, 2, {0, 1, 0, 1, 0});
        ASSERT_EQ(sequence.size(), 5u);
        for (size_t i = 1; i < sequence.size(); ++i) {
            ASSERT_NE(sequence[i], sequence[i - 1]);
        }
    }
    rng::Seed(1);
    EXPECT_EQ(DrawSequence(3, 1, {}), (std::vector<int>{0, 0, 0})) << "one creature can only hop again";
}
