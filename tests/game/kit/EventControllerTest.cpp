/*
 * Checks the event channel, the typed payload, the singleton lookup and the shared pause.
 * Listeners are called during TriggerEvent itself, so the tests write down what was heard and
 * compare right after it. The pause reports its changes through the same channel, with a bool as
 * payload.
 */
#include "game/kit/EventController.h"

#include "game/kit/GameplayPause.h"
#include "game/kit/Singleton.h"
#include "support/SceneTest.h"

namespace {

using Orvane::Valdrost::GameplayPause;
using testing::ElementsAre;
using KitTest = SceneTest;

class Lonely : public Singleton<Lonely> {};

TEST_F(KitTest, ListenersRunInOrderOfRegistrationWhateverTheirPriority) {
    std::string heard;
    const Callback a = [&](EventPayload) {
        heard += 'a';
        // An event raised inside a listener is finished before the outer one goes on, so 7 is
        // heard between a and b.
        EventController::TriggerEvent(EventID::EVENT_WAVE_START, 7);
    };
    EventController::StartListening(EventID::EVENT_WAVE_START,
                                    [&](EventPayload arg) { heard += std::to_string(arg.As<int>()); });
    // The last argument is the priority: 9 here and 1 for the next, and neither changes the order.
    EventController::StartListening(EventID::EVENT_GAME_OVER, a, 9);
    EventController::StartListening(
        EventID::EVENT_GAME_OVER, [&](EventPayload) { heard += 'b'; }, 1);
    EventController::TriggerEvent(EventID::EVENT_GAME_OVER, true);
    EXPECT_EQ(heard, "a7b");

    EventController::StopListening(EventID::EVENT_GAME_OVER, a);
    // Listening again puts the callback at the end, so the second round reads b first and then a7.
    EventController::StartListening(EventID::EVENT_GAME_OVER, a);
    EventController::TriggerEvent(EventID::EVENT_GAME_OVER, true);
    EXPECT_EQ(heard, "a7bba7");
}

TEST_F(KitTest, APayloadKnowsItsType) {
    const int number = 3;
    // The type must match exactly: an int is not turned into a float.
    EXPECT_THROW(EventPayload{number}.As<float>(), std::logic_error);
    EXPECT_THROW(EventPayload{}.As<bool>(), std::logic_error);

    Component& component = root.AddChild("Lonely").Add<Lonely>();
    // The payload was made from a Component reference and still yields the derived class, at the
    // same address.
    EXPECT_EQ(&EventPayload{component}.As<Lonely>(), &component);
}

TEST_F(KitTest, ASingletonIsLostWhenAnyOfItsKindIsDestroyedUntilAnotherWakes) {
    auto& first = root.AddChild("First").Add<Lonely>();
    first.Object().SetActive(false);
    EXPECT_EQ(Lonely::Instance(), nullptr);
    first.Object().SetActive(true);
    EXPECT_EQ(Lonely::Instance(), &first);

    root.AddChild("Second").Add<Lonely>().Object().Destroy();
    host.RunFrames();
    // The first is still awake here, yet destroying the second has emptied the lookup.
    EXPECT_EQ(Lonely::Instance(), nullptr);
    root.AddChild("Third").Add<Lonely>();
    // The third one's waking only fills the lookup again; the instance found is the first.
    EXPECT_EQ(Lonely::Instance(), &first);
}

TEST_F(KitTest, PlayResumesOnlyWhenNobodyHoldsThePause) {
    std::vector<bool> heard;
    EventController::StartListening(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE,
                                    [&](EventPayload arg) { heard.push_back(arg.As<bool>()); });
    const Tracked offer, settings;
    GameplayPause::Hold(offer);
    GameplayPause::Hold(offer);
    GameplayPause::Hold(settings);
    GameplayPause::Release(settings);
    // Each Hold sends true, also a repeated one, while Release sends nothing as long as another
    // holder is left.
    EXPECT_THAT(heard, ElementsAre(true, true, true));

    // One release ends both holds of the same owner: holders are kept as a set, not counted.
    GameplayPause::Release(offer);
    EXPECT_THAT(heard, ElementsAre(true, true, true, false));
    EXPECT_FALSE(GameplayPause::IsPaused());
}

}  // namespace
