#pragma once

/// The mini-games of the room's list. The names are part of saved keys.
enum class GamesList { Jumper, Drawing, Basketball, Postcard };
