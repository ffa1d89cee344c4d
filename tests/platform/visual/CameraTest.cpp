/*
 * Projects world points through a camera that follows a target and turns screen points back into
 * world points. The fixture makes the target before the eye, since the FollowCamera takes it when
 * it is added.
 */
#include "platform/visual/Camera.h"

#include "platform/visual/FollowCamera.h"
#include "support/SceneTest.h"

namespace {

class CameraTest : public SceneTest {
protected:
    SceneObject& target = root.AddChild("Target");
    SceneObject& eye = root.AddChild("Camera");
    Camera& camera = eye.Add<Camera>();
    FollowCamera& follow = eye.Add<FollowCamera>(target, Vec3{0, 80, -60});
};

TEST_F(CameraTest, FollowsItsTargetWithXToTheRightAndZUpTheScreen) {
    target.SetPosition({10, 0, 5});
    host.RunFrames();

    // The target lands in the middle of the screen. Its depth is the length of the offset (0, 80,
    // -60), which is 100.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({10, 0, 5}), Vec3{270, 480, 100}), 0.01f);
    EXPECT_GT(camera.WorldToViewportPoint({15, 0, 5}).x, 0.6f);
    EXPECT_GT(camera.WorldToViewportPoint({10, 0, 15}).y, 0.6f);
    // This point lies behind the camera, so its depth is negative.
    EXPECT_LT(camera.WorldToViewportPoint({10, 200, -200}).z, 0);
}

TEST_F(CameraTest, ATouchFindsTheGroundUnderItEvenDuringAShake) {
    const Vec3 ground{-12, 0, 21};
    const Vec3 onScreen = camera.WorldToScreenPoint(ground);
    // The screen point was taken before the shake, so both ways back must leave the shake out to
    // find the same ground.
    camera.shakeOffset = {3, 3, 0};

    EXPECT_LT(glm::distance(*camera.ScreenPointToRay(onScreen).HitLevelPlane(), ground), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), ground), 0.01f);
}

TEST_F(CameraTest, TheMainCameraIsTheNewestThatRuns) {
    SceneObject& other = root.AddChild("Other");
    const Camera& newer = other.Add<Camera>();
    EXPECT_EQ(Camera::Main(), &newer);
    // With the newer camera gone, the fixture's own must become the main one again.
    other.Destroy();
    host.RunFrames();
    EXPECT_EQ(Camera::Main(), &camera);
}

}  // namespace
