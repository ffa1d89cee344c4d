/*
 * Builds the widgets of the match's popups and connects them to the controllers that run them. A
 * popup is put together in a fixed order: first its rectangles, labels and pictures, then a
 * controller in hud.logic that is given those widgets, and last whatever calls the controller,
 * such as button handlers or the boost manager. Boost cards differ, as each carries its own
 * controller on the card itself. The builders return nothing, so afterwards all traffic runs
 * through the controllers and their bindings.
 */
#include "game/scenes/hud/MatchPopups.h"

#include "game/screens/hud/GameOverPanel.h"
#include "game/screens/hud/LevelupBoostPanel.h"
#include "game/screens/hud/UISpecialTileIntro.h"
#include "game/screens/tutorial/UnlockPopup.h"

namespace Orvane::Valdrost {

using namespace ui;

namespace {

/// Rays and a glow, for behind a picture.
Rect& Halo(const Theme& theme, Rect& parent, Placement where, Color color) {
    Rect& halo = parent.AddChild("Halo", where);
    theme.Rays(halo, Centred(where.size), color.WithAlpha(0.55f));
    // The glow spans 70% of the halo: one of 300 by 300 gets full-size rays and a glow 210 across
    // in their middle.
    theme.Glow(halo, Centred(where.size * 0.7f), color.WithAlpha(0.6f));
    return halo;
}

LevelupBoostItem& BuildBoostCard(const HudFrame& hud, Rect& list, Window& window, int number) {
    const Theme& theme = hud.theme;
    auto& card = list.AddChild<Panel>(fmt::format("Boost{}", number), Centred({468, 144}), PanelStyle{});
    Panel& picture = theme.CardWindow(card, At(kLeft, {13, 3}, {112, 112}));
    auto& tag = card.AddChild<Panel>("Tag", At(kTopLeft, {138, -14}, {168, 32}), PanelStyle{kWhite, 16});
    auto& starRow = card.AddChild<Layout>("Stars", At(kBottomLeft, {138, 15}, {168, 26}), Row(3, kLeft));
    TextStyle sentence = theme.Text(21, kLeft);
    sentence.wraps = true;

    // Braced initialisers run in the order written, so the children are added in this order too.
    // The card is 468 wide: the description stops 126 short of the right edge, at 342, and the
    // amount, 110 wide and 14 in from that edge, starts at 344. Widening either makes them
    // overlap.
    LevelupBoostItem::Settings settings{
        .towers = hud.content.towers,
        .descriptionEpic = card.AddChild<Label>("Description", Fill(140, 49, 126, 43), sentence),
        .valueTextEpic = card.AddChild<Label>("Amount", At(ui::kRight, {-14, 3}, {110, 64}), theme.GoldText(46)),
        .unitType = tag.AddChild<Label>("Towers", Fill(10, 0, 10, 0), theme.Text(20)),
        .displayImage = picture.AddChild<Image>("Picture", Fill(8)),
        .topFrame = tag,
        .bgFrame = card,
    };
    // Adds stars up to LevelBoostData::kMostPicks. At 26 wide with gaps of 3, five take 142 of the
    // row's 168 and six would take 171, so a higher limit needs a wider row or smaller stars.
    while (settings.stars.size() < LevelBoostData::kMostPicks) {
        settings.stars.push_back(&starRow.AddChild<Image>("Star", Centred({26, 26}), Sprite{"star_plain"}));
    }
    using enum EBoostRarity;
    // One table fills both maps, so a rarity gets its frame and its tag colour together. A new
    // rarity needs an entry here, or neither map will know it.
    for (const auto& [rarity, tone] :
         {std::pair{ECommon, Tone::Common}, {ERare, Tone::Rare}, {EEpic, Tone::Epic}, {ELegendary, Tone::Legendary}}) {
        settings.frameConfiguration[rarity] = theme.Slab(tone, 22);
        settings.topFrameColors[rarity] = theme.colors[tone].lip;
    }

    auto& item = card.Object().Add<LevelupBoostItem>(std::move(settings));
    // The whole card is the button. One click both selects the boost and turns off the window that
    // all the cards share.
    card.Object()
        .Add<Button>(Bind(item, &LevelupBoostItem::OnBoostSelected), 0.96f)
        .clicked.Add(Bind(window, &Window::TurnOff));
    return item;
}

// Handles to the parts of a result panel that BuildGameOver still needs. They are references, so a
// copy names the same widgets and owns nothing.
struct ResultPanel {
    Rect& body;
    Label& gems;
    Button &menu, &again;
};

// Runs once for each outcome with one shared animator. Both runs register their parts under the
// same names, "panel" and "emblem", so a name alone does not tell the win panel from the loss
// panel.
ResultPanel BuildResult(const HudFrame& hud, Rect& backdrop, Animator& animator, bool won) {
    const Theme& theme = hud.theme;
    const HudData::Result& texts = won ? hud.texts.win : hud.texts.loss;
    auto& body = theme.Panel(backdrop, won ? "WinPanel" : "LosePanel", Centred({440, 620}));
    body.style.radius = 28;
    Halo(theme, body, Around(kTop, {0, -150}, {300, 300}), theme.colors[won ? Tone::Accent : Tone::Muted].face.top);
    theme.Ribbon(body, Around(kTop, {0, -4}, {340, 84}), texts.title, won ? Tone::Good : Tone::Danger);
    auto& emblem =
        body.AddChild<Image>("Emblem", Around(kTop, {0, -150}, {170, 170}), Sprite{won ? "trophy" : "crown"});
    emblem.SetGrey(won ? 0.0f : 0.8f);
    body.AddChild<Label>("Message", TopBand(64, 250, 36), theme.Prose(23), texts.message);
    Animate(animator, "panel", body);
    Animate(animator, "emblem", emblem);

    auto& prize = body.AddChild<Panel>("Prize", TopBand(80, 326, 40), theme.Flat(Tone::Well, 20));
    // Measured from the right edge, the amount takes 12 to 110, the gem 116 to 170, and the
    // caption stops at 180, so the three stay clear of each other.
    prize.AddChild<Label>("Caption", Fill(22, 0, 180, 0), theme.Text(26, kLeft), texts.gems);
    prize.AddChild<Image>("Gem", At(ui::kRight, {-116, 0}, {54, 54}), Sprite{"gem"});
    auto& gems = prize.AddChild<Label>("GemsWon", At(ui::kRight, {-12, 0}, {98, 60}), theme.GoldText(42, kLeft));

    // After a win the main way leads home, where the gems are spent; after a loss, back into the fight.
    const auto addButton = [&](std::string name, std::string_view text, bool isMain) -> Button& {
        // The main button stands above the other. The lower one spans 34 to 96 from the bottom and
        // the main one starts at 112, which leaves 16 between them.
        const Placement where = isMain ? At(kBottom, {0, 112}, {320, 80}) : At(kBottom, {0, 34}, {260, 62});
        return theme.TextButton(body, std::move(name), where, isMain ? Tone::Accent : Tone::Secondary, text).button;
    };
    // The order must follow ResultPanel's members. Both buttons have the same type, so swapping
    // them would still compile and would cross their handlers.
    return {body, gems, addButton("ToMenu", texts.menu, won), addButton("PlayAgain", texts.again, !won)};
}

}  // namespace

void BuildSpecialTileIntro(const HudFrame& hud) {
    const Theme& theme = hud.theme;
    const HudData::SpecialTiles& texts = hud.texts.specialTiles;
    const auto rowCount = float(texts.rows.size());
    // A row needs 106: 96 for itself and 10 for the gap after it. Three rows make the popup 176 +
    // 318 = 494 high.
    const PopupFrame popup = hud.Popup("SpecialTileIntro", {460, 176 + 106 * rowCount}, texts.title);
    auto& list = popup.body.AddChild<Layout>("Rows", Fill(0, 56, 0, 118), Column(10));
    for (const HudData::SpecialTiles::Row& tile : texts.rows) {
        auto& row = list.AddChild<Panel>("Row", Centred({408, 96}), theme.Flat(Tone::Well, 18));
        row.AddChild<Image>("Icon", At(kLeft, {14, 0}, {68, 68}), tile.icon);
        row.AddChild<Label>("Name", Fill(96, 14, 12, 48), theme.GoldText(26, kLeft), tile.name);
        row.AddChild<Label>("Effect", Fill(96, 48, 12, 12), theme.Prose(20, kLeft), tile.effect);
    }
    auto& intro = hud.logic.Add<UISpecialTileIntro>(popup.window);
    // The button goes through the controller instead of turning the window off directly, so that
    // ClosePanel runs on the way out.
    hud.DismissButton(popup, "CloseSpecialTiles", Bind(intro, &UISpecialTileIntro::ClosePanel));
}

void BuildUnlockPopup(const HudFrame& hud) {
    const Theme& theme = hud.theme;
    // The title is left empty because the label goes to UnlockPopup as its header text.
    const PopupFrame popup = hud.Popup("UnlockPopup", {460, 560}, {});
    auto& stage = popup.body.AddChild<Panel>("Stage", TopBand(250, 50, 26), theme.Flat(Tone::Well, 22));
    // The halos are 400 high and the stage only 250, so without clipping they would stick out by
    // 75 above and below it.
    stage.clipsChildren = true;
    // Both halos fill the same spot and differ only in colour. The portrait is added after them,
    // so that it lies on top.
    Rect& friendly = Halo(theme, stage, Centred({400, 400}), theme.colors[Tone::Accent].face.top);
    Rect& hostile = Halo(theme, stage, Centred({400, 400}), theme.colors[Tone::Danger].face.top);
    auto& unlock = hud.logic.Add<UnlockPopup>(UnlockPopup::Settings{
        .towerLevelData = hud.content.towers,
        .enemyDatabase = hud.content.enemies,
        .panelContainer = popup.window,
        .panelIcon = stage.AddChild<Image>("Portrait", Fill(14)),
        .panelHeaderText = popup.title,
        .panelLabelText = popup.body.AddChild<Label>("UnlockName", TopBand(48, 310, 30), theme.GoldText(38)),
        .panelDescriptionText = popup.body.AddChild<Label>("Description", TopBand(88, 358, 34), theme.Prose(22)),
        .friendlyLight = friendly,
        .hostileLight = hostile,
    });
    hud.DismissButton(popup, "CloseUnlock", Bind(unlock, &UnlockPopup::ClosePanel));
}

void BuildBoostOffer(const HudFrame& hud) {
    const Theme& theme = hud.theme;
    auto& scrim = hud.popups.AddChild<Panel>("BoostOffer", Fill(), PanelStyle{theme.colors.scrim});
    // The scrim fills the popup layer and takes the pointer, so a tap beside the cards does not
    // reach what lies under it.
    scrim.blocksPointer = true;
    Rect& body = scrim.AddChild("Body", Centred({480, 620}));
    Window& window = Window::AddTo(scrim, body);
    Halo(theme, body, Around(kTop, {0, -40}, {420, 420}), theme.colors[Tone::Epic].face.top);
    theme.Ribbon(body, At(kTop, Vec2{0}, {340, 84}), hud.texts.boostOffer.title, Tone::Epic);
    body.AddChild<Label>("Prompt", TopBand(40, 102), theme.Text(28), hud.texts.boostOffer.prompt);

    auto& list = body.AddChild<Layout>("Boosts", Fill(0, 156, 0, 0), Column(14, kTop));
    // Starts as kOfferSize null pointers, which the loop below replaces one by one. Three cards of
    // 144 with gaps of 14 take 460 of the list's 464, so a larger offer needs a taller body.
    std::vector<LevelupBoostItem*> cards(GameBoostManager::kOfferSize);
    for (int i = 0; i < GameBoostManager::kOfferSize; ++i) cards[i] = &BuildBoostCard(hud, list, window, i);
    auto& panel = hud.logic.Add<LevelupBoostPanel>(window, std::move(cards));
    // Must come after the panel, because the manager is given a binding to the panel's
    // ShowBoostPopup.
    hud.logic.Add<GameBoostManager>(hud.content.boosts, Bind(panel, &LevelupBoostPanel::ShowBoostPopup));
}

void BuildGameOver(const HudFrame& hud) {
    Rect& shield = hud.popups.AddChild("GameOver");
    shield.blocksPointer = true;
    auto& backdrop = shield.AddChild<Panel>("Backdrop", Fill(), PanelStyle{hud.theme.colors.scrim});
    auto& animator = backdrop.Object().Add<Animator>(hud.content.assets->rigs.Get("game_over"));
    Animate(animator, "backdrop", backdrop);
    // Both results are built in advance on the same centred spot, and the controller receives the
    // two bodies and the two gem labels.
    const ResultPanel win = BuildResult(hud, backdrop, animator, true);
    const ResultPanel loss = BuildResult(hud, backdrop, animator, false);

    auto& panel = hud.logic.Add<GameOverPanel>(GameOverPanel::Settings{
        .projectConfig = hud.content.project,
        .shield = shield,
        .backdrop = backdrop,
        .winPanel = win.body,
        .losePanel = loss.body,
        .GemCountWinText = win.gems,
        .GemCountLoseText = loss.gems,
        .gameOverAnimator = animator,
    });
    // The list copies the two structs, but their members are references, so the handlers land on
    // the real buttons.
    for (const ResultPanel& result : {win, loss}) {
        result.menu.clicked.Add(Bind(panel, &GameOverPanel::BackToMainMenu));
        result.again.clicked.Add(Bind(panel, &GameOverPanel::RestartLevel));
    }
}

}  // namespace Orvane::Valdrost
