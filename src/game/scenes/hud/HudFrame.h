#pragma once

#include "game/battlefield/FramingKeeper.h"
#include "game/catalog/Content.h"
#include "game/screens/theme/Theme.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FeedbackPlayer.h"

namespace Orvane::Valdrost {

/// Places elements again whenever the bars change height, as the window changes shape.
class BarFollower final : public Component {
public:
    using Place = std::function<ui::Placement(BarHeights)>;

    explicit BarFollower(const FramingKeeper& inFraming) : framing(inFraming) {}

    /// Places the element now, and again on every change.
    void Follow(ui::Rect& element, Place place);

private:
    void OnFrame(float) override;

    const FramingKeeper& framing;
    BarHeights bars = framing.Bars();
    std::vector<std::pair<ui::Rect*, Place>> followers;
};

/// What every part of the match's interface is built into.
struct HudFrame {
    HudFrame(SceneObject& root, const Content& inContent, const Arena& inArena, const FramingKeeper& framing);

    const Content& content;
    const HudData& texts;
    const Arena& arena;
    Theme theme;
    /// What the bars hold is laid out for these heights. Were the bars to grow past them, their controls would keep to
    /// the edge that meets the field.
    float topBarHeight, bottomBarHeight;
    /// Holds the components that must run while their panel is hidden.
    SceneObject& logic;
    BarFollower& bars;
    /// The canvases, from the back: what follows things in the world; the top bar and the loot that flies into it,
    /// so that loot passes under every other control on its way; the buttons and the build bar; popups.
    ui::Canvas &field, &loot, &screen, &popups;
    /// The part of `field` between the two bars.
    ui::Rect& view;

    /// A popup in the middle of the screen.
    PopupFrame Popup(std::string name, Vec2 size, std::string_view title, Tone ribbon = Tone::Secondary) const {
        return theme.Popup(popups, std::move(name), size, title, ribbon);
    }
    /// Places the element by the bars' present heights, and again whenever they change.
    void Follow(ui::Rect& element, BarFollower::Place place) const { bars.Follow(element, std::move(place)); }
    /// The wide button at the foot of a popup that only tells something.
    ui::Button& DismissButton(const PopupFrame& popup, std::string name, Action onClick) const;
    /// A dark strip for a price, on which red reads as well as white.
    ui::Label& PricePlate(ui::Rect& parent, ui::Placement where, float fontSize) const;
    /// A small round plate with a level on it.
    ui::Label& LevelBadge(ui::Rect& parent, ui::Placement where) const;
};

/// `action`, after the click of a button.
Action WithClick(Action action);
/// Lets the track `target` move, scale and fade the element.
void Animate(Animator& animator, const std::string& target, ui::Rect& element);
/// A sequence that makes the element swell for a moment.
FeedbackPlayer& AddPulse(ui::Rect& element, float amount);

}  // namespace Orvane::Valdrost
