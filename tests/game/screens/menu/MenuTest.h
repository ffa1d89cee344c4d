#pragma once

#include "game/progression/CurrencyManager.h"
#include "game/save/GameDataManager.h"
#include "platform/ui/Label.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

/// The main menu of a player who is past the tutorial.
class MenuTest : public GameTest {
protected:
    MenuTest() { SkipTutorial(); }

    void LaunchWithGems(int gems) {
        StoreSave(fmt::format(R"({{"CurrentMap":1,"PrimaryCurrency":{}}})", gems));
        Launch();
    }

    static ui::Rect& Element(std::string_view name) {
        ui::Rect* element = Service<ui::Screen>().Find(name);
        Require(element != nullptr, name);
        return *element;
    }

    /// The first visible label on or under the element.
    static ui::Label& LabelOf(std::string_view name) {
        const SceneObject& object = Element(name).Object();
        for (const auto& child : object.Children()) {
            if (child->IsActive() && child->Find<ui::Label>()) return child->Get<ui::Label>();
        }
        return object.Get<ui::Label>();
    }

    /// Whether a note shown in a popup leaves its neighbours in the same popup uncovered.
    static bool CoversNone(std::string_view note, std::initializer_list<std::string_view> neighbours) {
        const SceneObject& body = *Element(note).Object().Parent();
        const ui::Box box = Element(note).ScreenBox();
        for (const std::string_view name : neighbours) {
            const ui::Box overlap = box.Overlap(body.FindChild(name)->Get<ui::Rect>().ScreenBox());
            if (overlap.size.x > 0 && overlap.size.y > 0) return false;
        }
        return true;
    }

    static bool CanTap(std::string_view name) { return Shows(name) && Service<ui::Screen>().CanTap(Element(name)); }

    /// What a crash at this moment would leave behind.
    nlohmann::json SaveOnDisk() const { return nlohmann::json::parse(Files::Read(SavePath())); }
    nlohmann::json PreferencesOnDisk() const {
        return nlohmann::json::parse(Files::Read(directory.Path() + "/preferences.json"));
    }
};
