/*
 * Assembles the tutorial's canvas and hands its parts to the one component that runs the stages.
 * Three full-size spotlights come first, two veiled and one clear, then the speech bubble with its
 * medal, text and tap hint, and last the animated hand. The stages and target finders are moved
 * into that component unchanged. The button for a tap anywhere is added at the end, since it calls
 * back into the component.
 */
#include "game/scenes/tutorial/TutorialOverlay.h"

#include "game/scenes/hud/HudFrame.h"
#include "platform/ui/Sway.h"

namespace Orvane::Valdrost {

using namespace ui;

namespace {

constexpr float kHandSize = 84;
/// From the fingertip to the middle of the hand's picture.
constexpr Vec2 kPalm = Vec2{0.1f, -0.43f} * kHandSize;

// Builds the hand around a rect that stands for the fingertip. The hand and the load are separate
// children, so that the animation rig can drive them apart from each other.
TutorialHand& BuildHand(Rect& canvas, const Content& content) {
    Rect& tip = canvas.AddChild("TutorialHand", Centred(Vec2{0}));
    // The load is drawn off the fingertip by the battlefield's own drag offset, so the
    // demonstration follows that setting when it changes.
    const Vec2 aim = content.battlefield.placement.dragOffset;
    auto& load = tip.AddChild<Image>("Load", Centred({76, 76}, aim + Vec2{0, 16}));
    Rect& hand = tip.AddChild("Hand", Centred(Vec2{0}));
    // The shift of (8.4, -36.12) puts the fingertip, and not the picture's middle, on the parent's
    // origin.
    hand.AddChild<Image>("Picture", Centred(Vec2{kHandSize}, kPalm), Sprite{"hand"});

    auto& animator = tip.Object().Add<Animator>(content.assets->rigs.Get("tutorial_hand"));
    // The names must match those in the rig, as they tie its tracks to these rects.
    Animate(animator, "hand", hand);
    Animate(animator, "load", load);
    return tip.Object().Add<TutorialHand>(animator, load);
}

}  // namespace

UiFTUE& BuildTutorialOverlay(SceneObject& root, const Content& content, std::vector<UiFTUE::Stage> stages,
                             TargetFinders targets) {
    const Theme theme{content};
    const Color veil = theme.colors.scrim.WithAlpha(0.6f), gold = theme.colors.goldText.bottom;
    Canvas& canvas = Canvas::Create(root, "Tutorial canvas", kTutorialCanvas);
    auto& tapAnywhere = canvas.AddChild<Spotlight>("TapAnywhere", Fill(), veil, gold);
    auto& spotlight = canvas.AddChild<Spotlight>("Spotlight", Fill(), veil, gold);
    // Clear in place of the veil, with the same gold, for pointing at something without darkening
    // the rest.
    auto& clearSpotlight = canvas.AddChild<Spotlight>("ClearSpotlight", Fill(), kClear, gold);

    auto& bubble = canvas.AddChild<Panel>("TutorialBubble", Centred({492, 124}), theme.Slab(Tone::Panel, 24));
    bubble.style.shadow = theme.colors.ink.WithAlpha(0.45f);
    auto& medal = bubble.AddChild<Panel>("Medal", At(kLeft, {14, 3}, {84, 84}),
                                         PanelStyle{theme.colors[Tone::Secondary].face, 42, 4, gold});
    medal.AddChild<Image>("Crown", Centred({58, 58}, {0, 2}), Sprite{"crown"});
    TextStyle speech = theme.Text(23, kLeft);
    speech.wraps = true;
    // Inside the bubble, which grows to hold it: hanging below, it covered what lay there.
    auto& hint = bubble.AddChild<Panel>("TapHint", At(kBottomRight, {-18, 12}, {176, 32}),
                                        PanelStyle{theme.colors[Tone::Accent].face, 16, 3, theme.colors.ink});
    hint.AddChild<Label>("Text", Fill(10, 0, 10, 0), theme.Text(18), content.hud.tapToContinue);
    hint.Object().Add<Sway>(SwaySettings{.period = 1.2f, .pulse = 0.04f});

    // Fields are initialised in the order written, so the hand joins the canvas after the
    // spotlights and the bubble.
    auto& overlay = canvas.Object().Add<UiFTUE>(UiFTUE::Settings{
        .stages = std::move(stages),
        .targets = std::move(targets),
        .bgCollection = {&tapAnywhere, &spotlight, &clearSpotlight},
        .ftueHand = BuildHand(canvas, content),
        .popup = bubble,
        .popupText = bubble.AddChild<Label>("TutorialText", Fill(112, 12, 18, 20), speech),
        .tapHint = hint,
        .tapAnywhereArming = tapAnywhere.Object().Add<ui::Arming>(tapAnywhere),
    });
    tapAnywhere.Object().Add<Button>(Bind(overlay, &UiFTUE::OnClickAnywhere), 1.0f);
    return overlay;
}

}  // namespace Orvane::Valdrost
