/*
 * Gives callers named functions for the game's sounds, so that they seldom need to handle a tag. A
 * function hands its tag to Play, which asks the AudioManager to look it up in the sound table.
 * The firing and enemy attack functions first choose a tag from the type they are given. No state
 * is kept here: the functions are static and the data are constants. UIAudioHandler forwards to
 * the same generic click.
 */
#pragma once

#include "game/kit/EnemyType.h"
#include "game/kit/TowerType.h"

#include <string_view>

namespace Orvane::Valdrost {

/// The game's sounds, each played by its tag through the audio manager. Without one, nothing plays.
class AudioHandler {
public:
    // The tags are keys into the AudioManager's AudioSourceMap and must match it letter for
    // letter, since an unknown one plays nothing and is logged as an error. A new tag also has to
    // be entered in kAllTags, a separate list that does not follow by itself.
    static constexpr std::string_view TAG_BUTTON_TAP = "BUTTON_TAP";
    static constexpr std::string_view TAG_UI_BUTTON_TAP = "UI_BUTTON_TAP";
    // The four firing tags have no function of their own; PlayShootAudio picks among them by tower
    // type.
    static constexpr std::string_view TAG_ARROW_SHOOT = "ARROW_SHOOT";
    static constexpr std::string_view TAG_CANNON_SHOOT = "CANNON_SHOOT";
    static constexpr std::string_view TAG_SNIPER_SHOOT = "SNIPER_SHOOT";
    static constexpr std::string_view TAG_ICE_SHOOT = "ICE_SHOOT";
    // Serves both PlaySwordHitAudio and the attacks of the Troop and TowerGuard types.
    static constexpr std::string_view TAG_SWORD_HIT = "SWORD_HIT";
    static constexpr std::string_view TAG_ARROW_IMPACT = "ARROW_IMPACT";
    static constexpr std::string_view TAG_SNIPER_IMPACT = "SNIPER_IMPACT";
    static constexpr std::string_view TAG_CANNON_IMPACT = "CANNON_IMPACT";
    // Spelled with one L here and in its function, unlike TowerType::Ballista; the sound table's
    // key must be spelled the same.
    static constexpr std::string_view TAG_BALISTA_IMPACT = "BALISTA_IMPACT";
    static constexpr std::string_view TAG_TOWER_UPGRADE = "TOWER_UPGRADE";
    static constexpr std::string_view TAG_HEAL = "HEAL";
    static constexpr std::string_view TAG_TESLA = "TESLA";
    static constexpr std::string_view TAG_FIRE = "FIRE";
    // PlayEnemyAttackAudio chooses between this and the boss's tag.
    static constexpr std::string_view TAG_ENEMY_ATTACK = "ENEMY_ATTACK";
    static constexpr std::string_view TAG_BOSS_ATTACK = "BOSS_ATTACK";
    static constexpr std::string_view TAG_TOWER_PLACING = "TOWER_PLACING";
    static constexpr std::string_view TAG_COIN_COLLECT = "COIN_COLLECT";
    static constexpr std::string_view TAG_BATTLE_BUTTON = "BATTLE_BUTTON";
    static constexpr std::string_view TAG_LEVEL_UP = "LEVEL_UP";
    static constexpr std::string_view TAG_TEMP_BUFF_POPUP = "TEMP_BUFF_POPUP";
    static constexpr std::string_view TAG_TEMP_BUFF_SELECT = "TEMP_BUFF_SELECT";
    static constexpr std::string_view TAG_WAVE_INCOMING = "WAVE_INCOMING";
    static constexpr std::string_view TAG_TOWER_DESTRUCTION = "TOWER_DESTRUCTION";
    static constexpr std::string_view TAG_PLACEMENT_REFUSED = "PLACEMENT_REFUSED";

    /// The sound table must hold all of these.
    static constexpr std::string_view kAllTags[] = {TAG_BUTTON_TAP,
                                                    TAG_UI_BUTTON_TAP,
                                                    TAG_ARROW_SHOOT,
                                                    TAG_CANNON_SHOOT,
                                                    TAG_SNIPER_SHOOT,
                                                    TAG_ICE_SHOOT,
                                                    TAG_SWORD_HIT,
                                                    TAG_ARROW_IMPACT,
                                                    TAG_SNIPER_IMPACT,
                                                    TAG_CANNON_IMPACT,
                                                    TAG_BALISTA_IMPACT,
                                                    TAG_TOWER_UPGRADE,
                                                    TAG_HEAL,
                                                    TAG_TESLA,
                                                    TAG_FIRE,
                                                    TAG_ENEMY_ATTACK,
                                                    TAG_BOSS_ATTACK,
                                                    TAG_TOWER_PLACING,
                                                    TAG_COIN_COLLECT,
                                                    TAG_BATTLE_BUTTON,
                                                    TAG_LEVEL_UP,
                                                    TAG_TEMP_BUFF_POPUP,
                                                    TAG_TEMP_BUFF_SELECT,
                                                    TAG_WAVE_INCOMING,
                                                    TAG_TOWER_DESTRUCTION,
                                                    TAG_PLACEMENT_REFUSED};

    // Plays another tag than PlayGenericUIButtonClickAudio, so the two clicks can be given
    // different sounds.
    static void PlayGenericButtonClickAudio() { Play(TAG_BUTTON_TAP); }
    static void PlayGenericUIButtonClickAudio() { Play(TAG_UI_BUTTON_TAP); }
    static void PlaySwordHitAudio() { Play(TAG_SWORD_HIT); }
    static void PlayArrowImpactAudio() { Play(TAG_ARROW_IMPACT); }
    static void PlaySniperImpactAudio() { Play(TAG_SNIPER_IMPACT); }
    static void PlayCannonImpactAudio() { Play(TAG_CANNON_IMPACT); }
    // A ballista has an impact sound of its own, though it shares the archer's firing sound.
    static void PlayBalistaImpactAudio() { Play(TAG_BALISTA_IMPACT); }
    static void PlayTowerUpgradeAudio() { Play(TAG_TOWER_UPGRADE); }
    static void PlayHealAudio() { Play(TAG_HEAL); }
    // Called directly, like the fire sound, because PlayShootAudio has no case that plays either.
    static void PlayTeslaAudio() { Play(TAG_TESLA); }
    static void PlayFireAudio() { Play(TAG_FIRE); }
    static void PlayTowerPlacingAudio() { Play(TAG_TOWER_PLACING); }
    static void PlayCoinCollectAudio() { Play(TAG_COIN_COLLECT); }
    static void PlayBattleButtonAudio() { Play(TAG_BATTLE_BUTTON); }
    static void PlayLevelUpAudio() { Play(TAG_LEVEL_UP); }
    static void PlayTempBuffPopUpAudio() { Play(TAG_TEMP_BUFF_POPUP); }
    static void PlayTempBuffSelectAudio() { Play(TAG_TEMP_BUFF_SELECT); }
    static void PlayWaveIncomingAudio() { Play(TAG_WAVE_INCOMING); }
    static void PlayTowerDestructionAudio() { Play(TAG_TOWER_DESTRUCTION); }
    static void PlayPlacementRefusedAudio() { Play(TAG_PLACEMENT_REFUSED); }

    /// Silent for a type without a firing sound.
    static void PlayShootAudio(TowerType towerType);
    // Only BOSS is told apart; any other enemy type gets the common attack sound.
    static void PlayEnemyAttackAudio(EnemyType enemyType) {
        Play(enemyType == EnemyType::BOSS ? TAG_BOSS_ATTACK : TAG_ENEMY_ATTACK);
    }

    /// For a tag that comes from content.
    static void Play(std::string_view tag);
    // Does nothing without a manager or while its canVibrate is off; MuteSounds does not affect
    // it.
    static void Vibrate();
};

/// The click of a button that has no sound of its own.
struct UIAudioHandler {
    // An alias, so that a changed tag in AudioHandler carries over.
    static constexpr std::string_view TAG_BUTTON_TAP = AudioHandler::TAG_BUTTON_TAP;

    // Plays BUTTON_TAP, not the UI_BUTTON_TAP of AudioHandler's similarly named UI function.
    static void PlayGenericButtonClickAudio() { AudioHandler::PlayGenericButtonClickAudio(); }
};

}  // namespace Orvane::Valdrost
