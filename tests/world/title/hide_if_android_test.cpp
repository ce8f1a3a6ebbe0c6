#include "world/interface/game_interface.h"

namespace {

using TitleComponents = GameInterface;

// The desktop host answers as an Android one does.
TEST_F(TitleComponents, WhatAndroidBuildsLeaveOutIsHiddenFromTheStart) {
    Node& node = Make(R"({"children": [{"components": {"HideIfAndroid": {}}, "children": [{"name": "Inside"}]}]})");
    EXPECT_FALSE(node.Child(0).IsActive());
    RunFrames();
    EXPECT_FALSE(node.Child(0).IsActive());
    EXPECT_EQ(node.Find("Inside"), nullptr);
}

}  // namespace
