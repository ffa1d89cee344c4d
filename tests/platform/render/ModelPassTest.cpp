#include "platform/host/GlWindow.h"
#include "platform/render/ModelPass.h"
#include "platform/render/RenderTarget.h"
#include "support/SceneTest.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>
#include <optional>

namespace {

constexpr Vec2i kSize{48, 48};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kBackground = Color::Hex(0x0000ff);

/// A square facing the camera, in two halves: the right one is a part of its own, turning about the middle.
void MakeSquare(Model& model, float glow) {
    model.name = "square";
    model.parts.push_back({"right", 0, Vec3{0}});
    const auto half = [&](float from, float to) {
        model.AddQuad({{{{from, -4, 0}, kGrey}, {{from, 4, 0}, kGrey}, {{to, 4, 0}, kGrey}, {{to, -4, 0}, kGrey}}},
                      glow);
    };
    half(-4, 0);
    half(0, 4);
    for (std::size_t i = 4; i < 8; ++i) model.mesh.vertices[i].part = 1;
    model.MeasureBounds();
}

struct Case {
    const char* name;
    Material material;
    float glow = 0;
    /// Of the right half, about the upright axis.
    float turn = 0;
};

class ModelPassTest : public SceneTest {
protected:
    /// Looking straight ahead from 20 in front of the origin.
    static DrawList Scene() {
        DrawList list;
        list.Begin(Viewpoint{.position = {0, 0, -20}}, 0);
        list.lighting.background = kBackground;
        list.shadowArea = Bounds{.extents = Vec3{10}};
        return list;
    }

    /// The list's shadows and then its models, on the background; only the rows and columns of `drawn`, if given.
    static Bitmap Render(const DrawList& list, FrameStats& stats, bool depthTested = true, ModelPass* reused = nullptr,
                         std::optional<glm::ivec4> drawn = std::nullopt) {
        ShadowPass shadows;
        ModelPass made;
        ModelPass& pass = reused ? *reused : made;
        const RenderTarget target{kSize};
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        shadows.Draw(list, stats);
        if (!depthTested) glDisable(GL_DEPTH_TEST);
        glClearColor(kBackground.r, kBackground.g, kBackground.b, 1);
        target.BindMultisampled();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const glm::ivec4 whole{0, 0, kSize.x, kSize.y}, scissor = drawn.value_or(whole);
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
        pass.Draw(list, list.viewpoint.Matrix(), {whole, scissor}, shadows, stats);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        target.Resolve();
        return target.Read();
    }

    /// Seen from straight in front, the square filling the middle of the picture.
    static Bitmap Draw(const Case& drawn) {
        Model model;
        MakeSquare(model, drawn.glow);
        DrawList list = Scene();
        const std::span<Mat4> parts = list.AddModel(model, Mat4{1}, drawn.material);
        parts[1] = glm::rotate(Mat4{1}, glm::radians(drawn.turn), kUp);
        FrameStats stats;
        return Render(list, stats);
    }

    GlWindow context;
};

int Difference(glm::ivec4 a, glm::ivec4 b) {
    const glm::ivec4 apart = glm::abs(a - b);
    return std::max({apart.r, apart.g, apart.b, apart.a});
}

glm::ivec4 PixelAt(const Bitmap& bitmap, Vec2 share) {
    const Vec2i at{share * Vec2{bitmap.size}};
    const std::uint8_t* pixel = &bitmap.pixels.at(std::size_t(at.y * bitmap.size.x + at.x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST_F(ModelPassTest, WhatAMaterialAndAPoseDoReachesThePicture) {
    const glm::ivec4 grey{128, 128, 128, 255}, blue{0, 0, 255, 255};
    const glm::ivec4 lit = PixelAt(Draw({"plain", {}}), {0.4f, 0.5f});
    EXPECT_GT(Difference(lit, grey), 10);
    const struct {
        Case drawn;
        /// What the middle of the left half and of the right show.
        glm::ivec4 left, right;
    } cases[] = {
        {{"plain", {}}, lit, lit},
        {{"in the light that shadows are taken from", {.receivesShadows = true}}, lit, lit},
        {{"unlit", {.unlit = true}}, grey, grey},
        {{"glowing", {}, 1}, grey, grey},
        {{"flashing", {.flash = kWhite}}, glm::ivec4{255}, glm::ivec4{255}},
        {{"tinted", {.tint = {0, 1, 0, 1}, .unlit = true}}, {0, 128, 0, 255}, {0, 128, 0, 255}},
        {{"half seen through", {.tint = kWhite.WithAlpha(0.5f), .unlit = true}},
         {64, 64, 191, 255},
         {64, 64, 191, 255}},
        {{"its right half turned away", {}, 0, 180}, lit, blue},
    };
    for (const auto& [drawn, left, right] : cases) {
        SCOPED_TRACE(drawn.name);
        const Bitmap picture = Draw(drawn);
        EXPECT_LE(Difference(PixelAt(picture, {0.4f, 0.5f}), left), 1);
        EXPECT_LE(Difference(PixelAt(picture, {0.6f, 0.5f}), right), 1);
    }
}

TEST_F(ModelPassTest, AModelOfMoreTrianglesThanAFlushIsDrawnWholeInPieces) {
    // A grid of small squares in many greys, more triangles than the driver's threads are handed at a time.
    Model model;
    model.name = "grid";
    constexpr int kCells = 64;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const float x = -4 + 8.0f * float(column) / kCells, y = -4 + 8.0f * float(row) / kCells,
                        side = 8.0f / kCells;
            const float shade = 0.2f + 0.6f * float((row * 7 + column * 3) % 11) / 10;
            const Color grey{shade, shade, shade, 1};
            model.AddQuad({{{{x, y, 0}, grey},
                            {{x, y + side, 0}, grey},
                            {{x + side, y + side, 0}, grey},
                            {{x + side, y, 0}, grey}}});
        }
    }
    model.MeasureBounds();
    const auto draw = [&](int copies, FrameStats& stats) {
        DrawList list = Scene();
        // Copies in one place draw as one call of several instances, which is never cut.
        for (int copy = 0; copy < copies; ++copy) list.AddModel(model, Mat4{1}, {.unlit = true});
        return Render(list, stats);
    };
    FrameStats alone, twice;
    const Bitmap picture = draw(1, alone);
    EXPECT_TRUE(picture.pixels == draw(2, twice).pixels) << "the pieces leave out or repeat triangles";
    EXPECT_EQ(alone.triangles, 2 * kCells * kCells);
    EXPECT_EQ(alone.drawCalls, DrawsInSoftware() ? 2 : 1);
}

TEST_F(ModelPassTest, AStillModelSendsOnlyWhatCanShowAndLooksTheSameAsOneThatMoves) {
    // Three boxes: one ahead, one above it and one beyond the right edge, a small scenery.
    Model model;
    model.name = "scenery";
    const auto box = [&](Vec3 centre, float half) {
        const Vec3 axes[] = {kRight, kUp, kForward};
        for (int face = 0; face < 6; ++face) {
            const Vec3 out = axes[face / 2] * (face % 2 == 0 ? 1.0f : -1.0f), u = axes[(face / 2 + 1) % 3],
                       v = glm::cross(u, out);
            const float shade = 0.3f + 0.1f * float(face);
            const Color grey{shade, shade, shade, 1};
            // Clockwise from outside.
            model.AddQuad({{{centre + (out - u - v) * half, grey},
                            {centre + (out - u + v) * half, grey},
                            {centre + (out + u + v) * half, grey},
                            {centre + (out + u - v) * half, grey}}});
        }
    };
    box(Vec3{0}, 2);
    box({0, 4.2f, 0}, 1);
    box({30, 0, 0}, 2);
    model.MeasureBounds();
    const Mat4 placement = glm::rotate(glm::rotate(Mat4{1}, 0.5f, kUp), 0.4f, kRight);

    // One pass sees them in turn: from the front, then shaken a little, from the front turned to the far box, from
    // the side, and from the front with the upper half of the picture left out.
    const std::optional<glm::ivec4> lowerHalf = glm::ivec4{0, 0, kSize.x, kSize.y / 2};
    const struct {
        const char* name;
        Vec3 eye, target;
        std::optional<glm::ivec4> drawn;
    } views[] = {{"front", {0, 0, -20}, {0, 0, 0}, std::nullopt},
                 {"front, shaken", {0.7f, 0.7f, -20}, {0.7f, 0.7f, 0}, std::nullopt},
                 {"front, turned to the far box", {0, 0, -20}, {30, 0, 0}, std::nullopt},
                 {"side", {-12, 3, -16}, {0, 0, 0}, std::nullopt},
                 {"front, lower half", {0, 0, -20}, {0, 0, 0}, lowerHalf}};
    ModelPass still;
    for (const auto& [name, eye, target, drawn] : views) {
        SCOPED_TRACE(name);
        DrawList list = Scene();
        list.viewpoint = {.position = eye, .rotation = LookRotation(target - eye, kUp)};
        list.AddModel(model, placement, {.still = true});
        DrawList moving = list;
        moving.instances.front().material.still = false;
        FrameStats picked, whole;
        const Bitmap picture = Render(list, picked, true, &still, drawn);
        EXPECT_TRUE(picture.pixels == Render(moving, whole, true, nullptr, drawn).pixels);
        EXPECT_NE(picture.pixels, Render(Scene(), whole, true, nullptr, drawn).pixels) << "nothing was drawn";
        if (!DrawsInSoftware() || target != Vec3{0}) continue;
        // Three faces of each box in the drawn area, and at most a sliver of a fourth, seen edge on.
        EXPECT_GE(picked.triangles, drawn ? 6 : 12);
        EXPECT_LE(picked.triangles, drawn ? 7 : 14);
    }
}

TEST_F(ModelPassTest, TranslucentModelsAreBlendedInTheOrderOfTheirNamesWhateverTheOrderTheyCameIn) {
    // Two half-seen squares over one another, listed in both orders: the one whose name comes later is on top.
    const auto square = [](Model& model, const char* name, Color color) {
        model.name = name;
        model.AddQuad({{{{-4, -4, 0}, color}, {{-4, 4, 0}, color}, {{4, 4, 0}, color}, {{4, -4, 0}, color}}});
        model.MeasureBounds();
    };
    Model red, green;
    square(red, "a red", {1, 0, 0, 1});
    square(green, "b green", {0, 1, 0, 1});
    for (const bool redFirst : {true, false}) {
        SCOPED_TRACE(redFirst ? "red listed first" : "green listed first");
        DrawList list = Scene();
        const Material halfSeen{.tint = kWhite.WithAlpha(0.5f), .unlit = true};
        for (const Model* model : redFirst ? std::array{&red, &green} : std::array{&green, &red}) {
            list.AddModel(*model, Mat4{1}, halfSeen);
        }
        FrameStats stats;
        // Green over red over blue, each at half.
        EXPECT_LE(Difference(PixelAt(Render(list, stats, false), {0.5f, 0.5f}), {64, 128, 64, 255}), 2);
    }
}

TEST(WithoutRepeatsTest, SendsEachDistinctVertexOnceAndKeepsEveryTriangle) {
    const ModelVertex corner{.position = {0, 0, 0}, .normal = kUp, .color = {1, 0, 0, 1}};
    ModelVertex right = corner, up = corner, otherPart = corner, otherColour = corner, unused = corner;
    right.position = {1, 0, 0};
    up.position = {0, 1, 0};
    otherPart.part = 1;
    otherColour.color.a = 0.5f;
    unused.position = {9, 9, 9};
    Mesh<ModelVertex> mesh;
    mesh.vertices = {corner, right, up, corner, unused, otherPart, otherColour, right};
    mesh.indices = {0, 1, 2, 3, 7, 2, 5, 1, 2, 6, 1, 2};

    const Mesh<ModelVertex> sent = WithoutRepeats(mesh);
    ASSERT_EQ(sent.indices.size(), mesh.indices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const ModelVertex& was = mesh.vertices[mesh.indices[i]];
        const ModelVertex& is = sent.vertices.at(sent.indices[i]);
        EXPECT_EQ(is.position, was.position);
        EXPECT_EQ(is.color, was.color);
        EXPECT_EQ(is.part, was.part);
    }
    // The repeated corner and right, and the unused vertex, are not sent; another part or colour is another vertex.
    EXPECT_EQ(sent.vertices.size(), 5u);
    EXPECT_EQ((std::vector<std::uint32_t>{sent.indices.begin(), sent.indices.begin() + 6}),
              (std::vector<std::uint32_t>{0, 1, 2, 0, 1, 2}));
}

}  // namespace
