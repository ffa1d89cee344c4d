// Draws a contact sheet of models, for whoever makes them. docs/models.md explains the options.

#include "platform/animation/Animator.h"
#include "platform/animation/RigLibrary.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/host/DataFiles.h"
#include "platform/host/OffscreenView.h"
#include "platform/host/WindowlessHost.h"
#include "platform/scene/World.h"
#include "platform/visual/Camera.h"
#include "platform/visual/FollowCamera.h"
#include "platform/visual/ModelRenderer.h"
#include "platform/visual/Sun.h"

namespace {

constexpr std::string_view kUsage =
    "usage: valdrost-models SHEET.png [--state NAME] [--at SECONDS] [--size PIXELS] [--columns COUNT] PREFIX...";
constexpr Color kPaper = Color::Hex(0x8cc860);
/// The camera's distance at which a view is 11 units high, and the pixels that those take in a match.
constexpr float kCameraDistance = 63;
constexpr int kMatchPixels = 104;

struct Options {
    std::string sheet;
    std::vector<std::string> prefixes;
    std::string state;
    // Counts only together with a state: without one, the animation is not run on before the
    // pictures.
    float seconds = 0.15f;
    int size = 208;
    int columns = 3;
};

// The first bare word is the sheet and later ones are prefixes, with options anywhere between. For
// example, "a.png --size 300 knight" gives the sheet a.png, the size 300 and one prefix, knight.
Options ReadOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string word = arguments[i];
        if (!word.starts_with("--")) {
            (options.sheet.empty() ? options.sheet : options.prefixes.emplace_back()) = word;
            continue;
        }
        // Steps on to the option's value, so that the loop does not read it again as a bare word.
        // An option at the very end has no value and gives the usage.
        if (++i == arguments.size()) throw std::runtime_error{std::string{kUsage}};
        if (word == "--state") {
            options.state = arguments[i];
        } else if (word == "--at") {
            options.seconds = std::stof(arguments[i]);
        } else if (word == "--size") {
            // At least 208, since the right of a cell holds a view 104 pixels high and, below a
            // gap of 24, a portrait of 40: 168 in all.
            options.size = std::max(std::stoi(arguments[i]), 2 * kMatchPixels);
        } else if (word == "--columns") {
            // At least one, because main divides by the number of columns.
            options.columns = std::max(std::stoi(arguments[i]), 1);
        } else {
            throw std::runtime_error{std::string{kUsage}};
        }
    }
    // This catches a missing sheet as well, as no prefix is stored before the sheet is named.
    if (options.prefixes.empty()) throw std::runtime_error{std::string{kUsage}};
    return options;
}

// Lays the picture over the sheet, four bytes to a pixel, with colours already multiplied by their
// alpha. A byte of 100 at alpha 128 over 200 gives 100 + 200 * 127 / 255 = 199. Nothing is
// clipped, so the picture must fit at that corner.
void Paste(Bitmap& sheet, const Bitmap& picture, Vec2i corner) {
    for (int y = 0; y < picture.size.y; ++y) {
        const std::uint8_t* from = &picture.pixels[std::size_t(y * picture.size.x) * 4];
        std::uint8_t* to = &sheet.pixels[std::size_t((corner.y + y) * sheet.size.x + corner.x) * 4];
        // The alpha is the fourth byte of each pixel, and i | 3 finds it from any of the four: 4
        // to 7 all give 7.
        for (int i = 0; i < picture.size.x * 4; ++i) to[i] = std::uint8_t(from[i] + to[i] * (255 - from[i | 3]) / 255);
    }
}

/// A few tiles under the match's sun and camera angle.
class Studio {
public:
    // Keeps references to the options and the rigs, which must outlive it. The host is built
    // before the root and the view, and destroyed after them.
    Studio(const Options& inOptions, const ModelLibrary& models, const RigLibrary& inRigs)
        : options(inOptions), rigs(inRigs), view(models) {
        root.Add<Sun>(Lighting{.background = kPaper}, Bounds{.extents = {35, 10, 45}});
        // Five rows of five tiles, 5 units apart: x runs from -10 to 10 and z from -5 to 15. Tile
        // 7 lies at the origin. A row has an odd number of tiles, so shading the even ones makes a
        // chequered floor.
        for (int i = 0; i < 25; ++i) {
            root.AddChild("Tile", Vec3{i % 5 - 2, 0, i / 5 - 1} * 5.0f)
                .Add<ModelRenderer>(models.Get("tile"),
                                    Material{.tint = kPaper.Shaded(i % 2 == 0 ? 0.95f : 1), .receivesShadows = true});
        }
        SceneObject& eye = root.AddChild("Camera");
        // Goes with kCameraDistance: 2 * 63 * tan(5°) is about 11 units of height. Change one
        // without the other and the true size view no longer matches its scale.
        eye.Add<Camera>(Lens{.fieldOfView = 10});
        eye.Add<FollowCamera>(root.AddChild("Aim", {0, 3, 0}), EulerRotation({55, 0, 0}) * kForward * -kCameraDistance);
    }

    /// Its portrait, the view in a match enlarged, then that view at true size from behind, and a 40 pixel portrait.
    void Shoot(const Model& model, Bitmap& sheet, Vec2i corner) {
        SceneObject& subject = root.Instantiate({"Subject", [&](SceneObject& object) {
                                                     object.Add<ModelRenderer>(model);
                                                     object.Add<Animator>(rigs.For(model));
                                                 }});
        // Time must run after Play for the pose to move on into the state.
        if (!options.state.empty()) {
            subject.Get<Animator>().Play(options.state);
            host.RunSeconds(options.seconds);
        }
        const int size = options.size;
        const Sprite portrait{"model:" + model.name};
        // At the default size of 208, the four pictures start at x = 0, 208, 416 and 448 within a
        // cell 520 wide. The 32 centres the small portrait under the view of 104 pixels: (104 -
        // 40) / 2.
        Paste(sheet, *view.Pictures().Render(portrait, Vec2i{size}), corner);
        Paste(sheet, Capture(subject, 155, size), corner + Vec2i{size, 0});
        Paste(sheet, Capture(subject, 30, kMatchPixels), corner + Vec2i{2 * size, 0});
        Paste(sheet, *view.Pictures().Render(portrait, Vec2i{40}), corner + Vec2i{2 * size + 32, kMatchPixels + 24});
        // The subject stays under the root, so it is switched off to keep it out of the next
        // model's pictures.
        subject.SetActive(false);
    }

private:
    // The heading replaces the last one and does not add to it. The screen size is set before each
    // capture because the two views differ in size.
    Bitmap Capture(SceneObject& subject, float heading, int size) {
        subject.SetRotation(EulerRotation({0, heading, 0}));
        Service<Device>().screenSize = Vec2i{size};
        return view.Capture();
    }

    const Options& options;
    const RigLibrary& rigs;
    WindowlessHost host;
    SceneObject& root = Service<World>().LastingRoot();
    OffscreenView view;
};

// Appends the pixels row by row, each opaque. Paste keeps them so: an alpha of a over 255 gives a
// + (255 - a) = 255.
Bitmap BlankSheet(Vec2i size) {
    Bitmap sheet{size};
    for (int pixel = 0; pixel < size.x * size.y; ++pixel) {
        for (const float channel : {kPaper.r, kPaper.g, kPaper.b, 1.0f})
            sheet.pixels.push_back(std::uint8_t(channel * 255));
    }
    return sheet;
}

}  // namespace

// The handler covers the whole body, so bad options, content that fails to load and a sheet that
// cannot be drawn all end in a logged message and a failing status.
int main(int count, char** arguments) try {
    const Options options = ReadOptions({arguments + 1, arguments + count});
    const ContentFolder folder{DataFiles::ContentDirectory()};
    const ModelLibrary models{folder};
    const RigLibrary rigs{folder, models};

    std::vector<const Model*> chosen;
    for (const std::string& prefix : options.prefixes) {
        // Models come in the order of the prefixes, and one that matches two prefixes is drawn
        // twice.
        std::ranges::copy_if(models.All(), std::back_inserter(chosen),
                             [&](const Model* model) { return model->name.starts_with(prefix); });
    }
    if (chosen.empty()) throw std::runtime_error{"No model has such a name."};

    const Vec2i cell{2 * options.size + kMatchPixels, options.size};
    // No more columns than models, so the sheet has no empty column. The rows are rounded up: 7
    // models in 3 columns take (7 + 2) / 3 = 3 rows.
    const int total = int(chosen.size()), columns = std::min(options.columns, total);
    Bitmap sheet = BlankSheet(cell * Vec2i{columns, (total + columns - 1) / columns});
    Studio studio{options, models, rigs};
    for (int i = 0; const Model* model : chosen) {
        studio.Shoot(*model, sheet, cell * Vec2i{i % columns, i / columns});
        // Extents reach from the centre to a side, so the full size is twice that.
        const Vec3 size = model->bounds.extents * 2.0f;
        fmt::print("row {:2}  {:24} {:5} triangles {:5} in shadow   {:.1f} x {:.1f} x {:.1f}\n", i / columns + 1,
                   model->name, model->mesh.indices.size() / 3, model->shadow.indices.size() / 3, size.x, size.y,
                   size.z);
        ++i;
    }
    // Written only after the last model, so an error before this leaves no half-drawn sheet.
    SavePng(sheet, options.sheet);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
