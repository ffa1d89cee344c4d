/*
 * Turns game events into tags for the AudioManager, which it looks up anew on each call and does
 * without when there is none.
 */
#include "game/kit/AudioHandler.h"

#include "game/kit/AudioManager.h"

namespace Orvane::Valdrost {

void AudioHandler::PlayShootAudio(TowerType towerType) {
    switch (towerType) {
        // A king's and a ballista's shot sound like an archer's.
        case TowerType::Archer:
        case TowerType::King:
        case TowerType::Ballista: return Play(TAG_ARROW_SHOOT);
        case TowerType::Cannon: return Play(TAG_CANNON_SHOOT);
        case TowerType::Sniper: return Play(TAG_SNIPER_SHOOT);
        case TowerType::Ice: return Play(TAG_ICE_SHOOT);
        case TowerType::Troop:
        case TowerType::TowerGuard: return Play(TAG_SWORD_HIT);
        default: return;
    }
}

void AudioHandler::Play(std::string_view tag) {
    // Neither looped nor one-shot, so the chosen source is started with Play().
    if (auto* manager = Helper::AudioManagement::AudioManager::Instance()) manager->PlayWithTag(tag, false, 0, false);
}

void AudioHandler::Vibrate() {
    if (auto* manager = Helper::AudioManagement::AudioManager::Instance()) manager->Vibrate();
}

}  // namespace Orvane::Valdrost
