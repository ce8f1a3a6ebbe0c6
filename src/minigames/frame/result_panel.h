#pragma once

#include "engine/scene/component.h"

class MiniGame;
class Text;

/// A result card that grows in, for a game that does not use the win and lose popups. Each game derives its own, to
/// say what it shows.
class ResultPanel : public Component {
public:
    static void Describe(Type<ResultPanel>& type);

    // Each leaves the game, and takes the panel away.
    void Back();
    void Retry();

protected:
    struct Result {
        const char* highscoreKey = "";
        int score = 0;
        int coinsCollected = 0;
        bool giftCollected = false;
    };

    virtual MiniGame& Game() const = 0;
    virtual Result GameResult() const = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Text> textCoins;
    Ref<Text> textScore;
    Ref<Text> textBestScore;
    Ref<Node> giftGO;
    /// Turns behind the gift.
    Ref<Node> purpleLight;
    /// What grows in; the panel's own node when empty.
    Ref<Node> card;
    float purpleLightSpeed = 20;
    float smoothTime = 0.2f;
    float scale = 0;
    float velocity = 0;
};
