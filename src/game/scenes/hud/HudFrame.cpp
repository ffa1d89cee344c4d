/*
 * Sets up the canvases and the logic object that the parts of the interface are built into, and
 * offers the small pieces that they share. Elements that depend on the bars' heights go through
 * `BarFollower`, which keeps a placement function for each and calls it again when the heights
 * change.
 */
#include "game/scenes/hud/HudFrame.h"

#include "game/kit/AudioHandler.h"
#include "platform/animation/FeedbackSteps.h"

namespace Orvane::Valdrost {

using namespace ui;

// The members are initialised in the order of their declaration, and some need earlier ones:
// `bars` is added to `logic`, and `view` is a child of `field`. Reordering them in the header
// would break this.
HudFrame::HudFrame(SceneObject& root, const Content& inContent, const Arena& inArena, const FramingKeeper& framing)
    : content(inContent),
      texts(content.hud),
      arena(inArena),
      theme(content),
      topBarHeight(content.battlefield.camera.topBar),
      bottomBarHeight(content.battlefield.camera.bottomBar),
      logic(root.AddChild("Interface")),
      bars(logic.Add<BarFollower>(framing)),
      field(Canvas::Create(root, "Field canvas", kFieldCanvas)),
      loot(Canvas::Create(root, "Loot canvas", kLootCanvas)),
      screen(Canvas::Create(root, "Screen canvas", kScreenCanvas)),
      popups(Canvas::Create(root, "Popup canvas", kPopupCanvas)),
      view(field.AddChild("View")) {
    Follow(view, [](BarHeights heights) { return Fill(0, heights.top, 0, heights.bottom); });
}

// Stores a plain pointer that is never dropped, so the element must live as long as the follower.
// The function is called before it is moved into the list.
void BarFollower::Follow(Rect& element, Place place) {
    element.SetPlace(place(bars));
    followers.emplace_back(&element, std::move(place));
}

// Does nothing on frames where the heights are unchanged. The new heights are stored first,
// because the placements are worked out from the stored copy.
void BarFollower::OnFrame(float) {
    if (bars == framing.Bars()) return;
    bars = framing.Bars();
    for (auto& [element, place] : followers) element->SetPlace(place(bars));
}

Button& HudFrame::DismissButton(const PopupFrame& popup, std::string name, Action onClick) const {
    const Placement foot = At(kBottom, {0, 30}, {240, 72});
    return theme
        .TextButton(popup.body, std::move(name), foot, Tone::Accent, texts.dismiss, WithClick(std::move(onClick)))
        .button;
}

// Returns the label and not the plate, since callers go on to set the price.
Label& HudFrame::PricePlate(Rect& parent, Placement where, float fontSize) const {
    auto& plate = parent.AddChild<Panel>("Plate", where, PanelStyle{theme.colors.ink.WithAlpha(0.8f), 9});
    return plate.AddChild<Label>("Price", Fill(1, 0, 1, 0), theme.Text(fontSize));
}

Label& HudFrame::LevelBadge(Rect& parent, Placement where) const {
    // The height sets the rest: a badge 20 high gets a radius of 10, a border of 2 and text of 14,
    // because 20 * 0.58 = 11.6 falls below the minimum. At 30 high the border is 3 and the text
    // 17.4.
    const float height = where.size.y;
    const PanelStyle plate{theme.colors[Tone::Epic].face, height / 2, height < 30 ? 2.0f : 3.0f, theme.colors.ink};
    auto& badge = parent.AddChild<Panel>("Badge", where, plate);
    return badge.AddChild<Label>("Level", Fill(2, 0, 2, 0), theme.Text(std::max(height * 0.58f, 14.0f)), "1");
}

Action WithClick(Action action) {
    return [action = std::move(action)] {
        // Comes first, so that the sound has been asked for before the action changes or closes
        // anything.
        AudioHandler::PlayGenericButtonClickAudio();
        action();
    };
}

void Animate(Animator& animator, const std::string& target, Rect& element) {
    animator.Drive(target, element.Object());
    // Opacity belongs to the element and not to its object, so a second listener on the same track
    // passes the alpha on.
    animator.Drive(target, Bind(element, [&element](const ::Pose& pose) { element.SetOpacity(pose.alpha); }));
}

// Each call adds another player to the element's object. It is not started here; whoever receives
// it decides when it plays.
FeedbackPlayer& AddPulse(Rect& element, float amount) {
    auto& pulse = element.Object().Add<FeedbackPlayer>();
    pulse.Add<PunchStep>(element.Object(), Vec3{amount}, 0.25f);
    return pulse;
}

}  // namespace Orvane::Valdrost
