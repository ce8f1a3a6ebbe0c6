#pragma once

#include "creatures/animation/rig_animations_controller.h"

class BaseAnimalBehaviour;

enum class AnimalDialogState { Dismissed, InProgress, Completed };
/// Short: one gesture each, at the same time. Long: they take turns to speak.
enum class DialogType { Short, Long };

/// A conversation between two adults, stepped by the one that began it.
class AnimalDialog {
public:
    /// `angle` is the direction from the first to the second, in degrees from the x axis.
    void Init(BaseAnimalBehaviour& animal1, BaseAnimalBehaviour& animal2, float angle);
    void Update();
    /// Whoever is still talking walks on.
    void EndDialog();

    AnimalDialogState State() const { return state; }

private:
    struct Talker {
        Ref<BaseAnimalBehaviour> animal;
        /// Towards the other.
        Direction facing;
        /// What is left of its turn.
        float timer = 0;

        bool IsTalking() const;
        void WalkOn();
    };

    void InitNewDialogAction(Talker& speaker);
    void WaitForResponse(Talker& listener);
    void CommunicateEmoji(const Talker& speaker);
    /// They met with their heads overlapping, and step back until both faces can be seen.
    void MakeRoom();
    void UpdateLong();
    void UpdateShort();

    AnimalDialogState state = AnimalDialogState::Dismissed;
    DialogType dialogType = DialogType::Short;
    Talker left{nullptr, Direction::Right};
    Talker right{nullptr, Direction::Left};
    bool leftListens = false;
    int iterations = 1;
    int iterationCount = 0;
};
