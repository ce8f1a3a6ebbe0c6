#pragma once

#include "creatures/toys/loose/loose_toy.h"
#include "world/audio/sounds.h"

class AnimationListToyBox;
class BaseAnimalBehaviour;
struct RigAni;

/// A box with a face. It jumps onto the head of a creature that walks into it, and rides there upside down.
class ToyBox : public LooseToy {
public:
    static void Describe(Type<ToyBox>& type);

    /// Picks it up; or, while it rides, hurries its creature along.
    void OnTouch(std::shared_ptr<QuovTouch> newTouch) override;

private:
    enum class Ride { None, HoppingOn, Riding, HoppingOff };

    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

    void UpdateRide();
    void BeginHop(Ride hop);
    Vec3 Perch() const;
    /// One frame of a hop; true when it has landed.
    bool AnimateFromTo(Vec3 start, Vec3 end, float degrees);
    void Land();
    void ShowFace(const RigAni& face);
    void PlaySound(Sounds sound) const;

    float jumpHeight = 1;
    float smoothTime = 0.1f;
    /// From the top of the creature's head.
    Vec3 offset{0};

    Ref<AnimationListToyBox> animList;
    const RigAni* currentlyPlaying = nullptr;
    Ref<BaseAnimalBehaviour> animal;
    Ride ride = Ride::None;
    Vec3 startPos{0};
    float onTimer = 0;
    float jumpTime = 0;
    float smoothAngleVelocity = 0;
};
