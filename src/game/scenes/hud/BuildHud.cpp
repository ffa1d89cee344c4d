/*
 * Builds the interface part by part on a shared frame, in the order in which the parts need one
 * another. The top bar and the cards come early because the wave display, the tutorial and the
 * overlays take references to them. The frame is a local, so callbacks that run later must hold on
 * to the content or to scene objects, not to the frame.
 */
#include "game/scenes/hud/BuildHud.h"

#include "game/scenes/hud/BottomBar.h"
#include "game/scenes/hud/FieldOverlays.h"
#include "game/scenes/hud/MatchPopups.h"
#include "game/scenes/hud/RefusedDrop.h"
#include "game/scenes/hud/WaveControls.h"
#include "game/scenes/tutorial/MatchTutorial.h"

namespace Orvane::Valdrost {

Hud BuildHud(SceneObject& root, const Content& content, const Arena& arena, const FramingKeeper& framing) {
    const HudFrame hud{root, content, arena, framing};
    const TopBar topBar = BuildTopBar(hud);
    const std::vector<TowerSpawnButton*> cards = BuildBottomBar(hud);
    BuildWaveDisplay(hud, topBar);
    ReplayButtonView& restartButton = BuildWaveButtons(hud);
    const TowerOptions options = BuildTowerOptions(hud);
    RefusedDropNotice& refusedDrop = BuildRefusedDrop(hud);

    BuildSpecialTileIntro(hud);
    BuildUnlockPopup(hud);
    BuildBoostOffer(hud);
    BuildGameOver(hud);
    BuildMatchTutorial(root, hud, {cards, topBar.coins.panel, options});
    return {BuildFieldOverlays(hud, topBar), restartButton, refusedDrop};
}

}  // namespace Orvane::Valdrost
