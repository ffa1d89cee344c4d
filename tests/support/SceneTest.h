#pragma once

#include "platform/host/WindowlessHost.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A windowless run with no scenes: build what the test needs under `root`.
class SceneTest : public testing::Test {
protected:
    LogCapture log;
    WindowlessHost host;
    World& world = Service<World>();
    SceneObject& root = world.LastingRoot();
};
