#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/logs.h"
#include "engine/scene/component.h"
#include "support/temp_folder.h"

/// The real engine with no window, in a fresh data folder. An exception that the engine catches fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);
    /// Runs frames no faster than real time, for what other threads or servers do; false when it never holds.
    static bool RunUntil(const std::function<bool()>& condition);
    /// Instantiates a template written as JSON.
    static Node& Make(std::string_view json, Node* parent = nullptr);
    /// Makes these files the built-in resources.
    static void UseResources(const std::map<std::string, std::string>& files);
    /// Opens a package of the build folder: "package", or "test-package" for tests/content.
    static void UsePackage(std::string_view folderName);

    /// The texts logged at that level.
    std::vector<std::string> Logged(LogLevel level) const;

    TempFolder folder;
    int expectedExceptions = 0;

private:
    /// Earlier tests of the same program may have caught some.
    int caughtBefore;
    Object listener;
    std::vector<LogEntry> log;
};
