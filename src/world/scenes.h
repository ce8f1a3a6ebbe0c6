#pragma once

/// The scenes' build indices (content/scenes/index.yaml).
enum class Scenes { MarrowfenIntro, Game, Jumper, Drawing, Basketball, PostCard };

void LoadScene(Scenes scene);
