#pragma once

#include "engine/core/files.h"

/// An empty folder of one test's own, removed with all in it afterwards.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    Path path;
};

/// Where the programs and packages are.
Path BuildFolder();
