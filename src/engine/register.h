#pragma once

/// Makes the engine's components known by name.
void RegisterEngine();
