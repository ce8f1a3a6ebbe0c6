/*
 * Puts pictures into a figure's slots with the simpler RigAttachmentChange and compares rendered
 * pixels with a second, undressed figure.
 */
#include "shell/rig/rig_attachment_change.h"
#include "rig_dressing.h"

namespace {

constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

class SwapTest : public RigDressing {
protected:
    SwapTest() {
        other = MakeUnicorn(2);
        for (Rig* figure : {rig.Get(), other.Get()}) figure->SetSkin("smallpinky");
    }

    RigAttachmentChange& swap = rig->Owner().Add<RigAttachmentChange>();
    Ref<Rig> other;
};

TEST_F(SwapTest, APictureTakesTheSlotsPlaceOnThatFigureUntilItIsTakenAway) {
    const Vec2 bow = Middle("trim");
    const Pixel ribbon = At(bow);
    swap.ChangeTexture(rig.Get(), rig->Owner().Get<RigRenderer>(), "trim", Plain(GREEN));
    EXPECT_EQ(At(bow), GREEN);
    EXPECT_EQ(At(bow, OTHER), ribbon);
    EXPECT_EQ(rig->Attachment("trim"), other->Attachment("trim"));

    // Null arguments fall back on the figure of the call before. The unknown slot is ignored and
    // leaves no entry in m_slotDict.
    swap.ChangeTexture(nullptr, nullptr, "trim", Plain(BLUE));
    swap.ChangeTexture(nullptr, nullptr, "no such slot", Plain(GREEN));
    EXPECT_EQ(At(bow), BLUE);
    EXPECT_EQ(swap.m_slotDict.size(), 1);

    swap.ChangeTexture(nullptr, nullptr, "trim", nullptr);
    EXPECT_EQ(At(bow), ribbon);
    EXPECT_TRUE(swap.m_slotDict.empty());
}

TEST_F(SwapTest, TakingAwayWhatWasNeverGivenShowsNoCloth) {
    const Vec2 horn = Middle("horn");
    const std::vector<std::string> slots{"horn", "trim"};
    swap.ChangeTexture(rig.Get(), nullptr, slots, {nullptr, Sprite::FromTexture(Plain(GREEN))});
    // Clearing a slot that was never swapped hides its cloth: the pixel is the same once the
    // attachment itself is removed, and differs from the other figure's.
    const Pixel undressed = At(horn);
    EXPECT_EQ(At(Middle("trim")), GREEN);
    rig->SetAttachment("horn", "");
    EXPECT_EQ(At(horn), undressed);
    EXPECT_NE(At(horn, OTHER), undressed);
    // Slots and sprites are matched by position, so two names with one sprite are refused.
    EXPECT_THROW(swap.ChangeTexture(nullptr, nullptr, slots, {nullptr}), std::invalid_argument);
}

}  // namespace
