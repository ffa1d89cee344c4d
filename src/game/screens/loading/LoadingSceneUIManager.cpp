/*
 * Brings the loading screen back for a scene change, and hides its object when the closing
 * feedback completes.
 */
#include "game/screens/loading/LoadingSceneUIManager.h"

namespace Orvane::Valdrost {

LoadingSceneUIManager::LoadingSceneUIManager(const Settings& inSettings) : settings(inSettings) {
    settings.closeUIFeedback.completed.Add(Bind(*this, &LoadingSceneUIManager::OnFeedbackComplete));
}

void LoadingSceneUIManager::ReEnableUI() {
    // It may still be closing after the last load.
    settings.closeUIFeedback.Stop();
    settings.progressSlider.SetVisible(false);
    // Scale, picture and cover return to their opening look, since the closing may have changed
    // them.
    settings.titleImage.SetLocalScale(Vec3{1});
    settings.picture.SetVisible(true);
    settings.cover.SetOpacity(0);
    Object().SetActive(true);
}

}  // namespace Orvane::Valdrost
