/*
 * Launches pooled wisp and coin effects that fly from a point in the world to a place on the
 * screen, and returns each to its pool after a delay. Coins carry a callback that credits their
 * worth on arrival, and two counters track what is still under way. All launches pass through
 * `Launch`, which drops the callback once the game is over.
 */
#include "game/progression/FXManager.h"

#include "game/kit/ObjectPooler.h"
#include "game/progression/WispView.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

void FXManager::SpawnWispFX(Vec3 position, Action callback) {
    Launch(TAG_WISP, position, settings.trailEndPos, settings.fxconfig.WispDisableDelay, std::move(callback));
}

void FXManager::SpawnCoinFX(Vec3 targetPosition, int worth, Action callback) {
    LaunchCoin(targetPosition + settings.fxconfig.coinOffest, Carrying(worth, 1, std::move(callback)));
}

void FXManager::SpawnCoinBagFX(Vec3 targetPosition, int coinCount, const Action& callback) {
    const Vec3 spread = settings.fxconfig.coinOffest;
    // Only the last coin carries the worth and the callback, so a bag of 5 credits 5 once. A count
    // of 0 launches nothing and doesn't call back.
    for (int coin = 1; coin <= coinCount; ++coin) {
        const float x = Service<Random>().Range(-spread.x, spread.x);
        const float z = Service<Random>().Range(-spread.z, spread.z);
        LaunchCoin(targetPosition + Vec3{x, 0, z}, coin == coinCount ? Carrying(coinCount, 0, callback) : Action{});
    }
}

void FXManager::OnEnable() {
    activeCoins = coinsInFlight = 0;
    subscriptions.Listen(EventID::EVENT_GAME_OVER, Bind(*this, &FXManager::OnGameOver));
}

void FXManager::Launch(std::string_view tag, Vec3 position, const ui::Rect& target, int lifeSeconds, Action callback) {
    // An effect that was in its pool has not heard of the end. The winning kill drops its loot just after it.
    if (isGameOver) callback = {};

    SceneObject* effect = GetFXWithTag(tag);
    // With no effect to carry it, the callback runs at once, so the credit isn't lost.
    if (!effect) return callback();
    auto& view = effect->Get<WispView>();
    view.Init(std::move(callback));
    view.particles.Play(Camera::Main()->WorldToScreenPoint(position), target);
    // The timer starts with the launch and runs whether or not the effect has arrived.
    StartRoutine(DisableFxAfterDelay(float(lifeSeconds), effect));
}

void FXManager::LaunchCoin(Vec3 position, Action callback) {
    Launch(TAG_COIN, position, settings.coinDest, settings.fxconfig.CoinDisableDelay, std::move(callback));
}

Action FXManager::Carrying(int worth, int singleCoins, Action callback) {
    // Counted before the launch, because `Launch` may run the callback straight away, and that
    // subtracts the same amounts.
    coinsInFlight += worth;
    activeCoins += singleCoins;
    return Bind(*this, [this, worth, singleCoins, credit = std::move(callback)] {
        // The credit comes first, so while it runs the worth still counts as in flight.
        credit();
        coinsInFlight -= worth;
        activeCoins -= singleCoins;
    });
}

SceneObject* FXManager::GetFXWithTag(std::string_view tag) {
    return Helper::ObjectPooling::ObjectPooler::Instance()->SpawnFromPool(tag);
}

Routine FXManager::DisableFxAfterDelay(float delay, Handle<SceneObject> poolObj) {
    co_await Seconds{delay};
    // The effect may have been destroyed during the wait, which is why the routine holds a handle
    // and not a plain pointer.
    if (!poolObj) co_return;
    if (auto* view = poolObj->Find<WispView>()) {
        view->ReturnToPool();
    } else {
        Log::Warning("No PoolerItem component found on {}", poolObj->name);
        poolObj->SetActive(false);
    }
}

}  // namespace Orvane::Valdrost
