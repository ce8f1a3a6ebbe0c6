#pragma once

#include "engine/audio/audio_clip.h"
#include "shell/qv_application.h"

/// This game's application object: it starts the host, runs the launch screen's bar and then opens the room.
/// The launch screen's "Canvas" must be active before this is created.
class ApplicationScene : public QVApplication {
public:
    static constexpr const char* FIRST_SCENE_NAME = "Game";
    /// The launch screen stays for at least this many seconds.
    static constexpr float SPLASH_WAIT_TIME = 3;

    static void Describe(Type<ApplicationScene>& type);

private:
    void SuperOnAwake() override;
    void Initialize();
    Routine InitPress();
    void LoadFirstScene();

    std::shared_ptr<AudioClip> titleSound;
};
