/*
 * Fills a boost card from its data and the level already reached, and announces the boost when it
 * is chosen. SetButtonData must come first, because OnBoostSelected sends the data and amount it
 * stored.
 */
#include "game/screens/hud/LevelupBoostItem.h"

#include "game/kit/AudioHandler.h"
#include "game/kit/EventController.h"
#include "game/progression/BoostTracker.h"

namespace Orvane::Valdrost {
namespace {

constexpr Color kLitStar{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void LevelupBoostItem::SetButtonData(int currentLevel, const LevelBoostData& inData) {
    // Only the address is kept, so the data must outlive its use by this card.
    data = &inData;
    const int level = data->IsOneTimeBoost ? 0 : currentLevel;
    for (int index = 0; ui::Image * star : settings.stars) {
        star->SetVisible(!data->IsOneTimeBoost);
        // At level 2 the first two stars are lit and the others stay white.
        star->tint = index++ < level ? kLitStar : kWhite;
    }
    // The list needs an entry for this level, since `at` throws otherwise. One-time boosts read
    // entry 0.
    amount = data->BoostOnLevel.at(level);
    settings.descriptionEpic.SetText(data->DescriptionText);
    settings.valueTextEpic.Format(data->IsPercentageValue ? "{0}%" : "+{0}", amount);
    settings.displayImage.sprite = data->DisplayImage;
    settings.unitType.SetText(TowerLabel());

    const EBoostRarity rarity = data->BoostRarity;
    // A rarity without an entry leaves the frame as it was; the test also keeps the lookup from
    // adding an empty one.
    if (settings.topFrameColors.contains(rarity)) settings.topFrame.style.fill = settings.topFrameColors[rarity];
    if (settings.frameConfiguration.contains(rarity)) settings.bgFrame.style = settings.frameConfiguration[rarity];
}

void LevelupBoostItem::OnBoostSelected() const {
    AudioHandler::PlayTempBuffSelectAudio();
    EventController::TriggerEvent(EventID::EVENT_LEVEL_BOOST_SELECTED,
                                  LevelBoostEventData{data->BoostType, data->AffectedTowers, amount, data->UniqueId});
    if (data->BoostType == EStatBoost::EBoostHealth) AudioHandler::PlayHealAudio();
}

std::string LevelupBoostItem::TowerLabel() const {
    switch (data->AffectedTowers) {
        case TowerType::None: return data->BoostType == EStatBoost::EAddCoins ? "Gold" : "";
        case TowerType::Archer: return "Archer";
        case TowerType::King: return "King";
        case TowerType::Cannon: return "Artillery";
        case TowerType::Troop: return "Troop";
        case TowerType::All: return "All Towers";
        default: return settings.towers.GetNameByType(data->AffectedTowers);
    }
}

}  // namespace Orvane::Valdrost
