#pragma once

#include "platform/render/PictureRenderer.h"
#include "platform/render/UiAtlas.h"
#include "platform/render/UiBatch.h"
#include "platform/render/UiFont.h"
#include "platform/render/UiStrip.h"
#include "platform/storage/ContentFolder.h"

#include <functional>
#include <map>
#include <unordered_map>

/// Draws every canvas. Letters and pictures go into the atlas when they are first seen, pictures at the size at
/// which they are shown; when the atlas is full it starts again from empty, larger if one screen overflows it.
/// The icons' files are read when it is made, so that no frame waits for the disk.
class UiRenderer final : private ui::Painter {
public:
    UiRenderer(const ContentFolder& folder, const std::string& fontFile, PictureRenderer& inPortraits);

    /// Over what the bound target holds, which is as large as the game's screen. In the `inCoveredRows` at its
    /// bottom and top, which the interface must hide altogether, it must hold what the last call left there.
    /// `prepareTarget`, if given, binds the target and fills it; it is called once, when the first of the
    /// interface's pixels is about to be drawn, so that the canvases can be laid out before.
    FrameStats Draw(Vec2i inCoveredRows, std::function<void()> prepareTarget = {});
    /// The target is a new one.
    void ForgetPixels() { bottomStrip = topStrip = {}; }

private:
    /// Something in the atlas. The box is a letter's from its pen; of a picture's, only the proportions count.
    struct Entry {
        UiAtlas::Region region;
        ui::Box box;
    };
    struct Picture {
        Vec2i limit;
        Entry entry;
    };

    void SetPose(const ui::Pose& value) override;
    ui::FontMetrics& Font() override { return font; }
    void DrawShape(const ui::Box& box, float radius, ui::Gradient color, float blur) override;
    void DrawPicture(const Sprite& sprite, const ui::Box& box, Color tint) override;
    void DrawLetter(char32_t letter, Vec2 pen, float size, ui::Gradient color, float spread) override;

    /// Nothing when the quad would not be seen.
    std::optional<UiBatch::Quad> MakeQuad(const ui::Box& box, ui::Gradient color) const;
    void DrawRegion(const ui::Box& box, UiAtlas::Region region, ui::Gradient color, float gain, float bias);
    Entry LetterEntry(char32_t letter);
    Entry PictureEntry(const Sprite& sprite, Vec2 size);
    /// Empty, and logged, when there is no such icon.
    Bitmap Icon(const std::string& name, Vec2i limit) const;
    UiAtlas::Region Store(const Bitmap& bitmap);
    void Flush();

    /// The text of each icon's file, by the icon's name.
    std::map<std::string, std::string, std::less<>> icons;
    PictureRenderer& portraits;
    UiFont font;
    UiAtlas atlas;
    UiBatch batch;
    /// What has been painted since the last flush.
    std::vector<UiBatch::Item> items;
    Vec2i coveredRows{0};
    std::function<void()> prepareTarget;
    UiStrip bottomStrip, topStrip;
    /// Looked up for every letter drawn, in no order.
    std::unordered_map<char32_t, Entry> letters;
    std::map<std::string, std::vector<Picture>> pictures;
    FrameStats stats;
    std::uint64_t framesSinceClear = 0;
    ui::Pose pose;
    /// The pose's clip in whole pixels.
    ui::Box clip;
    /// Pixels to one of the pose's units.
    float scale = 1;
};
