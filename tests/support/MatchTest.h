#pragma once

#include "game/battlefield/GridManagerV2.h"
#include "game/battlefield/TowerPlacement.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/GameDataManager.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "game/units/enemies/EnemyManager.h"
#include "game/units/towers/TowerBase.h"
#include "platform/visual/Camera.h"
#include "support/GameTest.h"

#include <fmt/format.h>

/// A real match in an arena that the test draws. No popup interrupts it: the player knows every tower and enemy,
/// and no enemy gives experience. Cells are (column, row), with row 0 at the bottom of the drawing.
///
///     Play({"..1..",
///           ".....",
///           "..K.."}, Waves({R"({"enemy": "SMALL"})"}));
///     TowerBase* archer = Place(TowerType::Archer, {1, 1});
class MatchTest : public GameTest {
protected:
    using BaseEnemyController = Orvane::Valdrost::Enemy::BaseEnemyController;
    using EnemyType = Orvane::Valdrost::EnemyType;

    static constexpr int kStartingCoins = 100000;

    MatchTest() {
        for (auto& [type, enemy] : content.enemies.enemyDictionary) enemy.Stats.CanDropXP = false;
    }
    ~MatchTest() override { Quit(); }

    /// An arena's "waves": one for each list of entries.
    static std::string Waves(const std::vector<std::string>& entries, float countdown = 0.5f) {
        std::vector<std::string> waves;
        for (const std::string& spawns : entries) {
            waves.push_back(fmt::format(R"({{"countdown": {}, "spacing": 0.5, "spawns": [{}]}})", countdown, spawns));
        }
        return fmt::format(R"("waves": [{}])", fmt::join(waves, ","));
    }
    /// A wave that no test waits for: its countdown is the longest an arena may have, an hour.
    static std::string NoWaves() { return Waves({R"({"enemy": "SMALL"})"}, 3600); }

    /// Makes this the only arena. `keys` are the rest of its file: the waves, and perhaps more.
    void SetArena(const std::vector<std::string>& rows, const std::string& keys) {
        const std::string json = fmt::format(R"({{"name": "Test", "land": "meadow", "coins": {}, "map": ["{}"], {}}})",
                                             kStartingCoins, fmt::join(rows, R"(",")"), keys);
        content.levels.LevelPrefabMap.resize(1);
        content.levels.LevelPrefabMap[0].LevelPrefab = ContentFile{"test.json", json}.Read(
            [this](const ContentNode& node) { return ReadArena(node, content.towers, content.enemies); });
    }

    /// Launches the game and opens the match.
    void Play(const std::vector<std::string>& rows, const std::string& keys = NoWaves()) {
        Quit();
        SetArena(rows, keys);
        SkipTutorial();
        Launch();
        auto& record = Orvane::Valdrost::PlayerRecord();
        for (const TowerType type : EnumValues<TowerType>()) record.UnlockedTowers.push_back(type);
        for (const EnemyType type : EnumValues<EnemyType>()) record.UnlockedEnemies.push_back(type);
        OpenMatch();
    }

    /// Loads the game scene afresh, with whatever checkpoint the record holds.
    void OpenMatch() { Reload(EventID::EVENT_LOAD_SCENE_REQUEST, ESceneIndex::EGameScene); }
    /// Raises an event that must lead to a new game scene, and waits for that.
    void Reload(EventID request, EventPayload arg) {
        const Handle<SceneObject> old = Service<World>().SceneRoot(int(ESceneIndex::EGameScene));
        EventController::TriggerEvent(request, arg);
        ASSERT_TRUE(host->RunUntil([&] { return !old; }, 5));
        AwaitScene(ESceneIndex::EGameScene);
    }

    // The match

    template <class T>
    static T& The() {
        return *Handle<T>{Service<World>().FindActive<T>()};
    }
    static Tessmoor::GridTileV2& Tile(Vec2i cell) {
        return *Handle{Orvane::Helper::GridSystem::GridManagerV2::Instance()->GetTileAt(cell)};
    }
    static Orvane::Valdrost::TowerHealthHandler& King() {
        return *Handle{Orvane::Valdrost::TowerHealthHandler::KingTowerInstance()};
    }
    static auto Enemies() { return Orvane::Valdrost::Enemy::EnemyManager::Instance()->GetAllEnemies(); }
    /// Waits until an enemy is in play.
    BaseEnemyController& AwaitEnemy() {
        host->RunUntil([] { return !Enemies().empty(); }, 10);
        return *(Enemies().empty() ? nullptr : Enemies().front());
    }

    static int Coins() {
        return Orvane::Valdrost::CurrencyManager::Instance()->GetCurrencyCount(
            Orvane::Valdrost::CurrencyType::CURRENCY_COIN);
    }
    static void SetCoins(int coins) { Orvane::Valdrost::CurrencyManager::Instance()->GrantCoins(coins - Coins()); }

    // Touches

    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }

    /// Puts a finger down as if on the type's card, whether or not the bar offers one.
    void PickUp(TowerType type) {
        host->Press(finger = {1, 1});
        host->RunFrames();
        EventController::TriggerEvent(EventID::EVENT_TOWER_SELECTED, type);
    }
    /// Holds the tower over the cell until the marker has answered.
    void HoldOver(Vec2i cell) {
        host->Move(finger = OnScreen(Tile(cell).Position()) - The<TowerPlacement>().DragOffset());
        host->RunSeconds(0.1f);
    }
    /// The tower that now stands on a tile; null if it was refused.
    TowerBase* LetGo() {
        const Handle<TowerBase> held = The<TowerPlacement>().SelectedTower();
        host->Release(finger);
        host->RunFrames(2);
        return held.Get();
    }
    TowerBase* Place(TowerType type, Vec2i cell) {
        PickUp(type);
        HoldOver(cell);
        return LetGo();
    }

    Vec2 finger{0};
};
