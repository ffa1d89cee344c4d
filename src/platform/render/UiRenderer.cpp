#include "platform/render/UiRenderer.h"

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/render/UiIcons.h"
#include "platform/ui/Screen.h"

#include <filesystem>

namespace {

constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr float kLargestPicture = 1280;
/// Smaller pictures are made half as large again, which keeps them crisp between pixels and when they swell.
constexpr float kSmallPicture = 160;
/// Sizes are rounded up to this, so that nearly equal ones share a picture.
constexpr float kPictureStep = 16;

Vec2i PictureLimit(Vec2 size) {
    Vec2 pixels = size * ui::Canvas::PixelsPerUnit();
    const float longest = std::max(pixels.x, pixels.y);
    pixels *= longest < kSmallPicture ? 1.5f : std::min(1.0f, kLargestPicture / longest);
    return glm::ceil(pixels / kPictureStep) * kPictureStep;
}

}  // namespace

UiRenderer::UiRenderer(const ContentFolder& folder, const std::string& fontFile, PictureRenderer& inPortraits)
    : portraits(inPortraits), font(fontFile) {
    for (const std::string& path : folder.List("icons", ".svg")) {
        try {
            icons.emplace(std::filesystem::path{path}.stem().string(), folder.ReadText(path));
        } catch (const ContentError& error) {
            // Drawn as an icon that is not there, as one that does not draw is.
            Log::Error("{}", error.what());
        }
    }
}

FrameStats UiRenderer::Draw(Vec2i inCoveredRows, std::function<void()> inPrepareTarget) {
    coveredRows = inCoveredRows;
    prepareTarget = std::move(inPrepareTarget);
    Service<ui::Screen>().Paint(*this);
    Flush();
    ++framesSinceClear;
    return std::exchange(stats, {});
}

void UiRenderer::Flush() {
    // What is drawn is worked out and sent before the target is prepared, which waits for the world's pixels: the
    // software driver's threads may still be filling them.
    const Vec2 screen{Service<Device>().screenSize};
    const auto rows = [&](float from, float to) { return ui::Box::Between({0, from}, {screen.x, to}); };
    const float bottom = float(coveredRows.x), top = std::max(screen.y - float(coveredRows.y), bottom);
    std::array<ui::Box, 2> changed;
    for (const auto& [strip, area, box] : {std::tuple{&bottomStrip, rows(0, bottom), &changed[0]},
                                           std::tuple{&topStrip, rows(top, screen.y), &changed[1]}}) {
        *box = strip->Update(area, items);
        // What reaches the changed part is among what reaches the strip.
        batch.Add(strip->Items(), *box);
    }
    batch.Add(items, rows(bottom, top));
    items.clear();
    batch.Send();
    if (prepareTarget) std::exchange(prepareTarget, {})();
    for (const ui::Box& box : changed) UiBatch::Erase(box);
    atlas.Bind();
    batch.Flush(screen, stats);
}

void UiRenderer::SetPose(const ui::Pose& value) {
    pose = value;
    // Every quad of the pose shares its clip.
    clip = UiBatch::WholePixels(pose.clip);
    scale = std::max({pose.Scale().x, pose.Scale().y, 0.001f});
}

std::optional<UiBatch::Quad> UiRenderer::MakeQuad(const ui::Box& box, ui::Gradient color) const {
    if (box.size.x <= 0 || box.size.y <= 0 || (color.top.a <= 0 && color.bottom.a <= 0)) return std::nullopt;
    const auto premultiplied = [&](Color shade) { return Vec4{shade.r, shade.g, shade.b, 1} * shade.a * pose.opacity; };
    const Vec4 top = premultiplied(color.top), bottom = premultiplied(color.bottom);
    const Vec2 min = box.Min();
    UiBatch::Quad quad{};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = pose.ToScreen(min + box.size * kCorners[i]);
        quad[i].color = kCorners[i].y > 0 ? top : bottom;
        quad[i].radiusAndGrey.y = pose.grey;
    }
    return quad;
}

void UiRenderer::DrawShape(const ui::Box& box, float radius, ui::Gradient color, float blur) {
    if (box.size.x <= 0 || box.size.y <= 0) return;
    // A sharp edge is smoothed across the box's own; a blurred one fades out inside it.
    const float edge = std::max(blur / 2, 1 / scale);
    const ui::Box solid = blur > 0 ? box.Inset(edge / 2) : box;
    const ui::Box covered = solid.Inset(-edge / 2);
    std::optional<UiBatch::Quad> quad = MakeQuad(covered, color);
    if (!quad) return;

    radius = std::max(std::min({radius, solid.size.x / 2, solid.size.y / 2}), edge / 2);
    for (std::size_t i = 0; i < quad->size(); ++i) {
        (*quad)[i].shape = Vec4{(kCorners[i] - 0.5f) * covered.size, solid.size / 2.0f - radius} / edge;
        (*quad)[i].radiusAndGrey.x = radius / edge;
    }
    items.emplace_back(*quad, clip);
}

void UiRenderer::DrawPicture(const Sprite& sprite, const ui::Box& box, Color tint) {
    if (!sprite || box.size.x <= 0 || box.size.y <= 0) return;
    // Making a picture is dear, so one that is scrolled out of sight waits.
    const Vec2 seen = pose.clip.Overlap(pose.OnScreen()).size;
    if (seen.x <= 0 || seen.y <= 0) return;

    const Entry entry = PictureEntry(sprite, box.size);
    if (entry.box.size.x <= 0) return;
    const Vec2 fit = box.size / entry.box.size;
    DrawRegion({box.centre, entry.box.size * std::min(fit.x, fit.y)}, entry.region, tint, 1, 0);
}

void UiRenderer::DrawLetter(char32_t letter, Vec2 pen, float size, ui::Gradient color, float spread) {
    if (size <= 0) return;
    const Entry entry = LetterEntry(letter);
    const ui::Box box{pen + entry.box.centre * size, entry.box.size * size};

    // The gradient runs over the height of a capital, whatever the letter.
    const auto shadeAt = [&](float y) { return Mix(color.bottom, color.top, (y - pen.y) / (size * font.CapHeight())); };

    const float texelsPerUnit = UiFont::kFieldSize / size;
    const float fatter = std::min(spread * texelsPerUnit, UiFont::kReach - 2.0f);
    // The edge is a pixel wide, unless that would be more than the field reaches.
    const float sharpness = std::max(scale / texelsPerUnit, 0.5f / (UiFont::kReach - fatter));
    DrawRegion(box, entry.region, {shadeAt(box.Max().y), shadeAt(box.Min().y)}, 2 * UiFont::kReach * sharpness,
               (fatter - UiFont::kReach) * sharpness + 0.5f);
}

void UiRenderer::DrawRegion(const ui::Box& box, UiAtlas::Region region, ui::Gradient color, float gain, float bias) {
    std::optional<UiBatch::Quad> quad = MakeQuad(box, color);
    if (!quad) return;
    for (std::size_t i = 0; i < quad->size(); ++i) {
        (*quad)[i].texel = {glm::mix(region.from, region.to, Vec2{kCorners[i].x, 1 - kCorners[i].y}), gain, bias};
    }
    items.emplace_back(*quad, clip);
}

UiRenderer::Entry UiRenderer::LetterEntry(char32_t letter) {
    if (const auto known = letters.find(letter); known != letters.end()) return known->second;
    const UiFont::Field field = font.MakeField(letter);
    const Entry entry{Store(field.bitmap), field.box};
    return letters[letter] = entry;
}

UiRenderer::Entry UiRenderer::PictureEntry(const Sprite& sprite, Vec2 size) {
    const Vec2i limit = PictureLimit(size);
    for (const Picture& picture : pictures[sprite.name]) {
        if (picture.limit == limit) return picture.entry;
    }
    const bool isIcon = sprite.name.find(':') == std::string::npos;
    const Bitmap bitmap = isIcon ? Icon(sprite.name, limit) : portraits.Render(sprite, limit).value_or(Bitmap{});
    const Entry entry{Store(bitmap), {.size = Vec2{bitmap.size}}};
    pictures[sprite.name].push_back({limit, entry});
    return entry;
}

Bitmap UiRenderer::Icon(const std::string& name, Vec2i limit) const {
    const auto icon = icons.find(name);
    if (icon == icons.end()) {
        Log::Error("Cannot draw the icon {}: the content has no icons/{}.svg", name, name);
        return {};
    }
    return RasteriseIcon(icon->second, limit, name);
}

UiAtlas::Region UiRenderer::Store(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    if (const std::optional<UiAtlas::Region> region = atlas.Add(bitmap)) return *region;
    Flush();
    // The rest of this frame goes on top of that, wherever it is, and the next frame finds the strips changed.
    coveredRows = Vec2i{0};
    if (std::exchange(framesSinceClear, 0) < 2) atlas.Grow();
    atlas.Clear();
    letters.clear();
    pictures.clear();
    return atlas.Add(bitmap).value_or(UiAtlas::Region{});
}
