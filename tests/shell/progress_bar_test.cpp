/*
 * Sets values on a progress bar and checks its text, its image's fill and its notices, which the
 * fixture gathers in changes and dones.
 */
#include "shell/intro/progress_bar.h"
#include "shell/register.h"
#include "support/engine_test.h"

namespace {

class Bar : public EngineTest {
protected:
    Bar() {
        RegisterShell();
        const Ref<Node> node = Node::Create("Bar");
        image = node->Add<UiImage>();
        const Ref<Node> words = Node::Create("Percent");
        words->SetParent(node.Get());
        text = words->Add<Text>();
        bar = node->Add<ProgressBar>();
        bar->OnChange(*node, [this](float percent) { changes.push_back(percent); });
        bar->OnDone(*node, [this] { ++dones; });
    }

    Ref<UiImage> image;
    Ref<Text> text;
    Ref<ProgressBar> bar;
    std::vector<float> changes;
    int dones = 0;
};

TEST_F(Bar, ShowsItsWholePercentageAndFillsItsImage) {
    struct Case {
        float value;
        const char* shown;
        float percent;
    };
    // The percentage is cut off, not rounded: 0.457 gives 45, and 0.004 gives 0. Exactly 1 still
    // reads 100%.
    for (const Case& c : {Case{0.004f, "0%", 0}, Case{0.457f, "45%", 45}, Case{1, "100%", 100}}) {
        SCOPED_TRACE(c.value);
        bar->SetValue(c.value);
        RunFrames();
        EXPECT_EQ(text->text, c.shown);
        EXPECT_FLOAT_EQ(image->fillAmount, c.value);
        EXPECT_FLOAT_EQ(changes.back(), c.percent);
    }
}

TEST_F(Bar, SaysDoneOnceInTheFrameAfterItFillsAndThenHearsNoMore) {
    // A value beyond 1 reads as done after one frame, but the notice follows a frame later.
    // Further frames must neither repeat it nor report another change.
    bar->SetValue(1.5f);
    RunFrames();
    EXPECT_EQ(text->text, " Done!");
    EXPECT_TRUE(bar->IsDone());
    EXPECT_EQ(dones, 0);
    const size_t heard = changes.size();
    RunFrames(3);
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(changes.size(), heard);
}

}  // namespace
