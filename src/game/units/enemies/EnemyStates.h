#pragma once

namespace Orvane::Valdrost::Enemy {

/// `SHELL` only follows its path.
enum class EnemyStates { IDLE, CHASE, ATTACK, DEATH, SHELL };

}  // namespace Orvane::Valdrost::Enemy
