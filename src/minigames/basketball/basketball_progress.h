#pragma once

#include "engine/scene/component.h"

class BasketballGameController;
class Sprite;
class UiImage;
struct Template;

enum class ProgresState { InPlace, Moving };

/// The bar at the top of the court: a creature moves one step along it for each basket, towards the trophy that
/// the game is played for. Hidden once every trophy is won.
class BasketballProgress : public Component {
public:
    static void Describe(Type<BasketballProgress>& type);

    void InitTrophy();
    /// One step on, over `moveTime`.
    void MoveToNewPos();
    void MoveComplete();
    void Restart();

    bool isActive = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void InitSteps();
    void InitPositions();
    void SetTrophyImage(const std::shared_ptr<Sprite>& sprite);
    /// Baskets from one end of the bar to the other.
    int Steps() const;

    Ref<BasketballGameController> gameController;
    Ref<Node> stepPlaceholder;
    std::shared_ptr<Template> step;
    /// In the order in which they are won.
    std::vector<std::shared_ptr<Sprite>> trophies;
    Ref<Node> animalImage;
    Ref<UiImage> trophyImage;
    /// Between the creature's start and the trophy.
    float progressBarWidth = 977;
    float moveTime = 1;

    ProgresState state = ProgresState::InPlace;
    int trophyLevel = 0;
    Vec3 animalInitialPos{0};
    Vec3 trophyInitialPos{0};
    Vec3 animalStartPos{0};
    Vec3 animalEndPos{0};
    float moveTimer = 0;
};
