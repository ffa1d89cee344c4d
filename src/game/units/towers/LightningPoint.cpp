/*
 * Ties a pooled bolt to two aim points, moves its ends after them every frame and hands it back
 * when its time is up.
 */
#include "game/units/towers/LightningPoint.h"

#include "game/kit/AudioHandler.h"
#include "game/kit/ObjectPooler.h"
#include "platform/visual/LightningBolt.h"

namespace Orvane::Valdrost {

void LightningPoint::InitLightning(SceneObject& inTarget, SceneObject& follow, bool isDormant) {
    following = AimPoint{follow};
    target = AimPoint{isDormant ? Object() : inTarget};
    lifeDelta = lifeDuration;
    // Also places both ends through Follow, before the bolt is initialised with them.
    SetFollowOffset(Vec3{0});
    lighteningScript.target = end;
    lighteningScript.Initialize();
    AudioHandler::PlayTeslaAudio();
}

void LightningPoint::SetFollowOffset(Vec3 offset) {
    followOffset = offset;
    Follow();
}

void LightningPoint::ToggleLightning(bool shown) { lighteningScript.SetEnabled(shown); }

void LightningPoint::ReturnToPool() {
    lighteningScript.target = nullptr;
    Helper::ObjectPooling::ObjectPooler::Instance()->ReturnToPool(Object());
}

void LightningPoint::OnFrame(float deltaTime) {
    // Tested before the subtraction: a life of 0.1 with frames of 0.06 lasts through two frames
    // and ends on the third.
    if (lifeDelta <= 0) return ReturnToPool();
    lifeDelta -= deltaTime;
    Follow();
}

void LightningPoint::Follow() {
    // Read before the object moves, since an end that hangs beneath it would be carried along when
    // its target is gone.
    const Vec3 lastEnd = end.Position();
    if (const SceneObject* start = following.Get()) Object().SetPosition(start->Position() + followOffset);
    end.SetPosition(target.Get() ? target.Get()->Position() : lastEnd);
}

}  // namespace Orvane::Valdrost
