#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Coin;
class LerpColor;
class LerpScale;
class Text;
struct Template;

/// A scene's coin counter. Earned coins fly to it, and count only once they have landed.
class CoinsBar : public Component {
public:
    static void Describe(Type<CoinsBar>& type);

    /// One coin that is worth `amount`, from a place in the main camera's world.
    void AddCoins(int amount, Vec3 pos);
    /// A burst of five coins that together are worth `amount`; the last one carries what does not divide by five.
    void AddCoin(int amount, Vec3 pos);
    void AddCoinsWithDelay(float delay, int count, Vec3 pos);
    /// The caller has checked that there are enough.
    void RemoveCoins(int amount);
    /// Flashes the bar and shows its notice.
    void CoinsNotEnough();
    /// Takes over the saved balance, as the bar does by itself when it is created.
    void ShowSavedBalance();

    /// The balance shown.
    int value = 0;
    /// A coin has landed and the new balance is saved: time to see what can be bought.
    Event<> coinLanded;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDestroy() override;

    void Land(Coin& coin);
    void StoreBalance(int balance);
    /// Saves the coins that were earned but have not landed yet; false when there were none.
    bool PayOwed();

    Ref<Text> text;
    Ref<LerpColor> lerpColor;
    Ref<LerpScale> lerpScale;
    Ref<Node> notice;
    /// The coin pictured on the bar, where flying ones land.
    Ref<Node> endPoint;
    std::shared_ptr<Template> prefabCoin;
    std::vector<Ref<Coin>> coins;
    /// Earned and not yet counted: flying, or waiting to set off.
    int64_t owed = 0;
};
