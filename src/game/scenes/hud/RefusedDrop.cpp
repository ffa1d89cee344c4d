/*
 * Builds the plate with a cross and an empty line of text, and gives both to the RefusedDropNotice
 * that it returns.
 */
#include "game/scenes/hud/RefusedDrop.h"

namespace Orvane::Valdrost {

using namespace ui;

RefusedDropNotice& BuildRefusedDrop(const HudFrame& hud) {
    const Theme& theme = hud.theme;
    const PanelStyle plate{theme.colors.ink.WithAlpha(0.88f), 20, 3, theme.colors[Tone::Danger].face.top};
    auto& notice = hud.screen.AddChild<Panel>("RefusedDrop", Centred({420, 84}), plate);
    auto& badge = notice.AddChild<Panel>("Badge", At(kLeft, {14, 0}, {52, 52}), theme.Flat(Tone::Danger, 26));
    badge.AddChild<Image>("Cross", Fill(12), Sprite{"close"});
    TextStyle sentence = theme.Text(20, kLeft);
    sentence.wraps = true;
    // The badge ends at 66 and the text starts at 80. That leaves 420 - 80 - 16 = 324 for a line,
    // so longer reasons wrap.
    Label& reason = notice.AddChild<Label>("Reason", Fill(80, 8, 16, 8), sentence);

    const HudData::RefusedDrop& texts = hud.texts.refusedDrop;
    return hud.logic.Add<RefusedDropNotice>(RefusedDropNotice::Settings{
        .notice = notice,
        .text = reason,
        .bounds = hud.view,
        .reasons = texts.reasons,
        .seconds = texts.seconds,
    });
}

}  // namespace Orvane::Valdrost
