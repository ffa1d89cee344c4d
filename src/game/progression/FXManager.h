#pragma once

#include "game/catalog/EconomyConfig.h"
#include "game/kit/EventController.h"
#include "game/kit/Singleton.h"
#include "platform/ui/Rect.h"

namespace Orvane::Valdrost {

/// Flies loot from a point in the world to its counter on the screen, and runs the caller's action, which credits
/// it, on arrival. Nothing arrives once the match is over. When a pool has no effect to give, the action runs at once.
class FXManager final : public Singleton<FXManager> {
public:
    static constexpr std::string_view TAG_WISP = "WISP";
    static constexpr std::string_view TAG_COIN = "COIN";

    struct Settings {
        const FXManagerSO& fxconfig;
        /// The experience bar and the coin counter.
        const ui::Rect& trailEndPos;
        const ui::Rect& coinDest;
    };

    explicit FXManager(const Settings& inSettings) : settings(inSettings) {}

    void SpawnWispFX(Vec3 position, Action callback);
    /// One coin, whose action credits `worth` coins.
    void SpawnCoinFX(Vec3 targetPosition, int worth, Action callback);
    /// A scatter of `coinCount` coins; the last to be thrown runs the action, which credits them all.
    void SpawnCoinBagFX(Vec3 targetPosition, int coinCount, const Action& callback);

    /// Single coins on their way.
    int ActiveCoins() const { return activeCoins; }
    /// What all the coins on their way, single and in bags, will credit.
    int CoinsInFlight() const { return coinsInFlight; }

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnGameOver() { isGameOver = true; }

    void Launch(std::string_view tag, Vec3 position, const ui::Rect& target, int lifeSeconds, Action callback);
    void LaunchCoin(Vec3 position, Action callback);
    /// `callback`, with `worth` counted as in flight until it runs.
    Action Carrying(int worth, int singleCoins, Action callback);
    static SceneObject* GetFXWithTag(std::string_view tag);
    static Routine DisableFxAfterDelay(float delay, Handle<SceneObject> poolObj);

    Settings settings;
    int activeCoins = 0;
    int coinsInFlight = 0;
    bool isGameOver = false;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
