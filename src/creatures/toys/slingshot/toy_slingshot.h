#pragma once

#include "creatures/toys/toy_base.h"

class AudioClip;
class RigidBody;
struct Template;

/// Keeps its rider until the child pulls the cup back and lets go.
class ToySlingshot : public ToyBase {
public:
    static void Describe(Type<ToySlingshot>& type);

    void OnTouch(std::shared_ptr<QuovTouch> newTouch) override;
    /// Neither time nor a swipe unloads it.
    void BeginRemove() override {}

private:
    void OnFrame() override;
    void BeginEquip() override;
    void EndEquip() override;
    void EquipedUpdate() override;
    /// The shot.
    void EndRemove() override;

    void ShootAnimal(RigidBody& body);
    void LetGoOfCup();
    void MoveCupToRestingPos();
    /// The cup keeps its depth, and its open side towards the middle of the fork.
    void SetCupPositionAndRotation(Vec2 point);

    Ref<Node> cup;
    Ref<Node> restingPos;
    /// Between the prongs. The pull is measured from here.
    Ref<Node> ropeCenter;
    float moveBackSpeed = 10;
    /// The force for each unit of pull itself grows with the pull, up to `maxForce`.
    float shootForceMultiplier = 100;
    float maxForce = 200;
    std::shared_ptr<Template> shootFx;
    std::shared_ptr<AudioClip> load;
    std::shared_ptr<AudioClip> pull;
    std::shared_ptr<AudioClip> shoot;

    /// While the cup is held: the finger, and the creaking of the bands.
    std::shared_ptr<QuovTouch> touch;
    Ref<AudioSource> src;
};
