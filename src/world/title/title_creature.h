#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "world/audio/sounds.h"

/// A creature on the title menu. It shows its tricks in turn: now and then by itself, and with a cheer when touched.
class TitleCreature : public Component, public IPressListener {
public:
    static void Describe(Type<TitleCreature>& type);

    void OnPointerDown(const PointerEvent& pointer) override;

private:
    void OnFrame() override;
    void CheckTricks() const;
    void ShowTrick();

    std::string idle = "idle";
    std::vector<std::string> tricks;
    Sounds voice = Sounds::AnimalHappy;
    float restSeconds = 6;
    float untilTrick = 1;
    size_t tricksShown = 0;
};
