/*
 * Counts a particle's arrivals to show that a finished flight is reported once and an interrupted
 * one is not.
 */
#include "platform/ui/FlyingParticle.h"

#include "platform/ui/Canvas.h"
#include "support/SceneTest.h"

namespace {

using FlyingParticle = SceneTest;

TEST_F(FlyingParticle, ReportsEachFinishedFlightOnce) {
    ui::Canvas& canvas = ui::Canvas::Create(root, "Canvas");
    ui::Rect& target = canvas.AddChild("Counter");
    auto& coin = canvas.AddChild<ui::FlyingParticle>("Coin", ui::Centred({20, 20}), ui::FlightSettings{.seconds = 1});
    int arrivals = 0;
    coin.arrived.Add([&] { ++arrivals; });

    coin.Play({0, 0}, target);
    // Short of the flight's one second, so it has not arrived yet.
    host.RunSeconds(0.9f);
    coin.SetVisible(false);
    coin.SetVisible(true);
    host.RunSeconds(2);
    EXPECT_EQ(arrivals, 0) << "one that went back to its pool does not go on";

    coin.Play({0, 0}, target);
    // The flight has to end and report although its target goes right after the start.
    target.Object().Destroy();
    host.RunSeconds(3);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
