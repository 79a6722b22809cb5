#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/NullRenderBackend.h"

namespace engine::test {

// A scene drawn through the recording backend, frame by frame: a 90 x 160 screen seen by a camera
// at the origin with orthographicSize 8, so one world unit is 10 pixels and world (0, 0) is pixel
// (45, 80) from the top-left.
class RecordedScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs one frame of game time, then draws and presents it.
    void Frame(float seconds);

    NullRenderBackend backend{{90, 160}};
    std::unique_ptr<Scene> scene;
};

}  // namespace engine::test
