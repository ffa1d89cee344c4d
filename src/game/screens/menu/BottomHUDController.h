#pragma once

#include "game/kit/EventController.h"
#include "platform/ui/Button.h"
#include "platform/ui/HeightTransition.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StateSwitch.h"

#include <map>

namespace Orvane::Valdrost {

/// The states of the menu's tab switch.
enum MenuTab { kRunesTab = 1, kBattleTab = 2, kTalentsTab = 3 };

/// The menu's tab bar. It raises and colours the open tab, and locks tabs while the tutorial needs it to.
class BottomHUDController final : public Component {
public:
    struct Tab {
        ui::Button& button;
        ui::Panel& image;
        /// Dimmer on the tabs that are not open.
        ui::Rect& helpText;
        ui::HeightTransition& height;
    };

    struct Settings {
        ui::StateSwitch& tabSwitch;
        /// By state. The battle tab is built open, the others closed.
        std::map<int, Tab> tabs;
        ui::Gradient colorActive, colorInActive;
        float openHeight = 0, closedHeight = 0;
    };

    static constexpr float kClosedCaptionOpacity = 0.7f;

    explicit BottomHUDController(Settings inSettings) : settings(std::move(inSettings)) {}

    void OnSegmentChanged(int value);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnFTUEProgress(EventPayload arg);

    Settings settings;
    Subscriptions subscriptions;
    int _previousState = -1;
};

}  // namespace Orvane::Valdrost
