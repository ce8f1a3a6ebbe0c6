/*
 * Checks that a speaker reacts to the press itself and not to the release, and that dragging does
 * not move it. The fixture builds the input router and a speaker button whose click is bound to a
 * counting Stereo, and collects the names of the sounds that start.
 */
#include "creatures/care/item_speaker.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "world/interface/game_interface.h"
#include "world/widgets/ui_animated_button.h"

/// Stands for whatever the speaker's template binds it to.
class Stereo : public Component {
public:
    // Gives the method the name by which the template's "Stereo.Toggle" finds it.
    static void Describe(Type<Stereo>& type) { type.Action("Toggle", &Stereo::Toggle); }
    void Toggle() { ++toggles; }

    int toggles = 0;
};

namespace {

class Speaker : public GameInterface {
protected:
    Speaker() {
        RegisterComponents<Stereo>();
        audio::Started().Add(ears, [this](const StartedSound& sound) { clips.push_back(sound.clip); });
        // The router below looks for its camera at "/Eye", so the name must be set first.
        Camera::All().front()->Owner().name = "Eye";
        Make(R"({"name": "Router", "components": {"InputManager": {"gameCamera": "/Eye"}}})");
        speaker = Make(R"({"components": {"Stereo": {}, "UiRect": {"size": [200, 200]}, "UiImage": {},
                                          "UIAnimatedButton": {"curvesPrefab": "ui/curves"},
                                          "ItemSpeaker": {"onClick": "Stereo.Toggle", "btn": "."}}})",
                       canvas.Get());
        RunFrames();
        // Drops whatever sounded during set-up, so that the test counts from zero.
        clips.clear();
    }

    Object ears;
    std::vector<std::string> clips;
    Ref<Node> speaker;
};

TEST_F(Speaker, APressSwitchesItOnceAndItStaysPressedAndInPlaceUntilTheFingerLifts) {
    const auto& button = speaker->Require<UIAnimatedButton>();
    // The second round shows that a release leaves the speaker ready for another press.
    for (int press = 1; press <= 2; ++press) {
        Send(InputEvent::Press({640, 360}));
        EXPECT_TRUE(button.clicked);
        EXPECT_EQ(speaker->Require<Stereo>().toggles, press);
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_TRUE(clips[0].starts_with("ui/click_")) << clips[0];
        // Drags the finger 200 to the right in ten steps, ending at 840, where it is later
        // released.
        for (int step = 1; step <= 10; ++step) Send(InputEvent::Move({640 + 20 * step, 360}));
        RunSeconds(0.5);
        EXPECT_TRUE(button.clicked);
        EXPECT_GT(speaker->LocalScale().x, 1.01);
        EXPECT_EQ(UiRect::Of(*speaker).AnchoredPosition(), Vec2(0));
        // The drag has not turned the speaker into an item being carried.
        EXPECT_EQ(speaker->Require<ItemSpeaker>().State(), ItemState::None);

        Send(InputEvent::Release({840, 360}));
        RunSeconds(0.5);
        EXPECT_FALSE(button.clicked);
        EXPECT_NEAR(speaker->LocalScale().x, 1, 0.01);
        // Still one toggle for each press, so the release added none.
        EXPECT_EQ(speaker->Require<Stereo>().toggles, press);
        clips.clear();
    }
}

}  // namespace
