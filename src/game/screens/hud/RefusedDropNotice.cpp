#include "game/screens/hud/RefusedDropNotice.h"

#include "game/kit/AudioHandler.h"
#include "platform/core/Curve.h"
#include "platform/ui/Canvas.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {
namespace {

constexpr float kPopSeconds = 0.18f, kFadeSeconds = 0.35f;
/// Between the tile's middle and the notice, and between the notice and the edges, in interface units.
constexpr float kGap = 34, kMargin = 12;

}  // namespace

RefusedDropNotice::RefusedDropNotice(Settings inSettings) : settings(std::move(inSettings)) {
    settings.notice.SetVisible(false);
}

void RefusedDropNotice::Show(PlacementRefusal why, Vec3 tile) {
    point = tile;
    shownFor = 0;
    settings.text.SetText(settings.reasons.at(std::size_t(why)));
    settings.notice.SetVisible(true);
    AudioHandler::PlayPlacementRefusedAudio();
    OnAfterFrame(0);
}

void RefusedDropNotice::OnAfterFrame(float deltaTime) {
    if (!settings.notice.IsVisible()) return;
    if ((shownFor += deltaTime) > settings.seconds) return settings.notice.SetVisible(false);

    ui::Rect& notice = settings.notice;
    notice.squash = std::lerp(0.7f, 1.0f, Eased(Ease::OutBack, Clamp01(shownFor / kPopSeconds)));
    notice.SetOpacity(Clamp01((settings.seconds - shownFor) / kFadeSeconds));

    // Above the tile as the camera sees it, so that the tile itself stays in view.
    const Camera& camera = *Camera::Main();
    const Vec2 tile = camera.WorldToScreenPoint(point);
    const Vec2 up = glm::normalize(Vec2{camera.WorldToScreenPoint(point + kUp)} - tile);
    const float unit = ui::Canvas::PixelsPerUnit();
    const Vec2 size = notice.ScreenBox().size;
    const Vec2 centre = tile + up * (kGap * unit + size.y / 2);
    const ui::Box room = settings.bounds.ScreenBox().Inset(kMargin * unit);
    const Vec2 margin = glm::min(size / 2.0f, room.size / 2.0f);
    notice.MoveToScreenPoint(glm::clamp(centre, room.Min() + margin, room.Max() - margin));
}

}  // namespace Orvane::Valdrost
