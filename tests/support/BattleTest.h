/*
 * Gives tests a match with known numbers, so that damage, ranges and times can be worked out by
 * hand. The constructor overwrites the figures in the test's own copy of the content, and Begin
 * starts the match from them and switches the spawner off. Changes to the content therefore belong
 * before Begin, while building, spawning and moving need the running match and come after it.
 */
#pragma once

#include "game/battlefield/TowerTrade.h"
#include "game/kit/GameplayPause.h"
#include "game/kit/ObjectPooler.h"
#include "game/waves/EnemySpawner.h"
#include "support/MatchTest.h"

/// A match on an open field of 9 by 11 tiles, without waves, in which the test puts enemies where it wants them.
/// The gate is at (4, 10) and the king at (4, 0). All towers have the same round numbers, whatever is shipped.
class BattleTest : public MatchTest {
protected:
    using EnemyStats = Orvane::Valdrost::Enemy::EnemyCharacterStats;
    using TowerStat = Orvane::Valdrost::TowerStat;

    static constexpr float kFullHealth = 1000;
    static constexpr float kSpeed = 4;

    BattleTest() {
        for (auto& tower : content.towers.towerStatCollections) {
            float damage = 0;
            for (TowerStat& level : tower.towerStatCollection) {
                // Damage grows by 10 a level: 10, 20, 30 and so on. The right side is complete
                // before it is assigned, so `level.MaxHealth` still reads the shipped value there,
                // and a level without health stays without it.
                level = {.radius = 12,
                         .fireInterval = 1,
                         .projectileSpeed = 40,
                         .damage = damage += 10,
                         .count = 3,
                         .MaxHealth = level.MaxHealth > 0 ? kFullHealth : 0,
                         .buffValue = 0.5f,
                         .buffDuration = 2};
            }
            tower.MaxEngagementWeight = 2;
            tower.design.lightningRange = 7;
            // The whole struct is replaced, so the model has to be passed on from the old one.
            tower.design.troops = {tower.design.troops.model, 2, 100, 3.5f, 9};
        }
        for (auto& [type, enemy] : content.enemies.enemyDictionary) {
            enemy.Prefab.EngagementWeight = 1;
            enemy.Prefab.DetectionRange = 8;
            enemy.Prefab.slowModifier = 0.5f;
        }
    }

    /// The first level of a type, to change before the match begins.
    TowerStat& FirstLevel(TowerType type) {
        using Orvane::Valdrost::TowerStatCollection;
        // The type must have an entry, as the result of the search is used unchecked. The
        // reference leads into `content`, not to a copy.
        return std::ranges::find(content.towers.towerStatCollections, type, &TowerStatCollection::towerType)
            ->towerStatCollection.front();
    }

    void Begin(const std::string& moreKeys = "") {
        std::vector<std::string> rows(11, ".........");
        // Rows are written from the top down, so the first is y = 10 and the last y = 0: index 4
        // in them gives the gate at (4, 10) and the king at (4, 0).
        rows.front()[4] = '1';
        rows.back()[4] = 'K';
        Play(rows, NoWaves() + moreKeys);
        // Comes after Play, because the spawner exists only within the match.
        The<Orvane::Valdrost::EnemySpawner>().SetEnabled(false);
    }

    static EnemyStats Walker() {
        return {.AttackDamage = 5,
                .AttackRange = 4.2f,
                .AttackCooldown = 1,
                .MaxHealth = kFullHealth,
                .MovementSpeed = kSpeed,
                .ProjectileSpeed = 30};
    }
    static EnemyStats Dummy(float health = kFullHealth) {
        // Only the health and the speed differ from a Walker, so a dummy keeps its attack and its
        // range of 4.2.
        EnemyStats stats = Walker();
        stats.MaxHealth = health;
        stats.MovementSpeed = 0;
        return stats;
    }

    /// As the spawner does it, but anywhere.
    static BaseEnemyController& Spawn(EnemyType type, Vec3 position, const EnemyStats& stats = Walker()) {
        auto* pooler = Orvane::Helper::ObjectPooling::ObjectPooler::Instance();
        auto& enemy = *pooler->Spawn<BaseEnemyController>(NameOf(type), position);
        // The stats go in before the event, so listeners receive an enemy that is already set up.
        enemy.OnInstantiate(stats);
        EventController::TriggerEvent(EventID::EVENT_ENEMY_SPAWNED, enemy);
        return enemy;
    }
    static BaseEnemyController& SpawnAtGate(EnemyType type, const EnemyStats& stats = Walker()) {
        return Spawn(type, At({4, 10}), stats);
    }
    /// One that stands still on a cell.
    static BaseEnemyController& Stand(Vec2i cell, const EnemyStats& stats = Dummy(),
                                      EnemyType type = EnemyType::SMALL) {
        return Spawn(type, At(cell), stats);
    }
    /// Kills the unit and draws on its pool until the same object has begun another life.
    static void Recycle(BaseEnemyController& enemy, Vec3 position, const EnemyStats& stats = Dummy()) {
        enemy.CombatHandler().Die();
        // Ends only when the pool hands out the same address again, so it relies on dead units
        // going back to the pool. Each other unit drawn on the way is killed at once and leaves no
        // extra enemy on the field.
        while (true) {
            BaseEnemyController& next = Spawn(enemy.GetEnemyType(), position, stats);
            if (&next == &enemy) return;
            next.CombatHandler().Die();
        }
    }

    static Vec3 At(Vec2i cell) { return Tile(cell).Position(); }
    static void MoveTo(BaseEnemyController& enemy, Vec2i cell) { enemy.MovementHandler().SetPosition(At(cell)); }
    static float Lost(const Orvane::Valdrost::IDamageable& fighter) {
        // After one hit of 10 on a full 1000 this gives 10.
        return fighter.GetMaxHealth() - fighter.GetHealth();
    }
    static float Lost(const BaseEnemyController& enemy) { return Lost(enemy.CombatHandler()); }
    static float Lost(const TowerBase& tower) { return Lost(*tower.HealthHandler()); }

    template <class Kind = TowerBase>
    Kind& Build(TowerType type, Vec2i cell) {
        // The cast gives null if the tower placed is not a `Kind`, so the type and the template
        // argument have to match.
        return *Handle{dynamic_cast<Kind*>(Place(type, cell))};
    }
    void Sell(TowerBase& tower) { Orvane::Valdrost::TowerTrade::Sell(tower, content.towers, 0); }
    void SetPaused(bool paused) { Orvane::Valdrost::GameplayPause::Set(pauser, paused); }
    void Wait(float seconds) { host->RunSeconds(seconds); }

private:
    // Pauses are set and lifted in the name of this one object, so SetPaused(false) takes back
    // what SetPaused(true) asked for.
    Tracked pauser;
};
