/*
 * Holds the sound and vibration choices, applies each change to the toggles and the audio manager,
 * and stores both on the way out. Closing, going home and being destroyed while open all save.
 */
#include "game/screens/menu/SettingsPanel.h"

#include "game/kit/AudioHandler.h"
#include "game/kit/AudioManager.h"
#include "game/kit/ESceneIndex.h"
#include "game/kit/EventController.h"
#include "game/kit/GameplayPause.h"
#include "platform/storage/Preferences.h"

namespace Orvane::Valdrost {

void SettingsPanel::OpenSettingsPanel() {
    isOpen = true;
    AudioHandler::PlayGenericButtonClickAudio();
}

void SettingsPanel::CloseSettingsPanel() {
    isOpen = false;
    SaveSettings();
    AudioHandler::PlayGenericButtonClickAudio();
}

void SettingsPanel::ToggleSFX() {
    isSFXOn = !isSFXOn;
    // Applied before the click is played, so the click is requested under the new sound setting.
    UpdateToggleStates();
    AudioHandler::PlayGenericButtonClickAudio();
}

void SettingsPanel::ToggleHaptics() {
    isHapticsOn = !isHapticsOn;
    UpdateToggleStates();
    AudioHandler::PlayGenericButtonClickAudio();
}

void SettingsPanel::TogglePause(bool val) { GameplayPause::Set(*this, val); }

void SettingsPanel::HomeButtonclicked() {
    // Going home does not pass through CloseSettingsPanel, so it saves for itself.
    SaveSettings();
    EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, ESceneIndex::EMainMenu);
}

void SettingsPanel::OnDestroy() {
    // Quitting the game is one more way out of the panel.
    if (isOpen) SaveSettings();
}

void SettingsPanel::LoadSettings() {
    // A missing key reads as 1, so both start switched on; a stored value other than 1 means off.
    isSFXOn = Service<Preferences>().GetInt(SFX_SETTING_KEY, 1) == 1;
    isHapticsOn = Service<Preferences>().GetInt(HAPTICS_SETTING_KEY, 1) == 1;
    UpdateToggleStates();
}

void SettingsPanel::SaveSettings() const {
    Service<Preferences>().SetInt(SFX_SETTING_KEY, isSFXOn);
    Service<Preferences>().SetInt(HAPTICS_SETTING_KEY, isHapticsOn);
}

void SettingsPanel::UpdateToggleStates() {
    toggleSFX.SetOn(isSFXOn);
    toggleHaptics.SetOn(isHapticsOn);
    // Without an audio manager only the toggles change.
    if (auto* audio = Helper::AudioManagement::AudioManager::Instance()) {
        audio->MuteSounds = !isSFXOn;
        audio->canVibrate = isHapticsOn;
        // The music follows the sound switch too, as it has none of its own here.
        audio->PlayPauseBGM(!isSFXOn);
    }
}

}  // namespace Orvane::Valdrost
