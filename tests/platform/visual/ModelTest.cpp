/*
 * Writes small models and effects as JSON into a scratch folder, loads them, and checks the
 * meshes, matrices and particles they lead to. Load and Drawn each refill one member of the
 * fixture, so what they return holds until their next call. Tests of moving things run the host
 * for some time first and then look at a newly drawn list.
 */
#include "platform/visual/DrawList.h"
#include "platform/visual/EffectLibrary.h"
#include "platform/visual/ModelLibrary.h"
#include "platform/visual/ModelRenderer.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/Stage.h"
#include "platform/visual/StaticBatch.h"
#include "support/SceneTest.h"
#include "support/ScratchContent.h"

#include <fmt/core.h>

namespace {

using testing::HasSubstr;

class ModelTest : public SceneTest {
protected:
    // The entry becomes the one model of the file, under the name "thing". Assigning the new
    // library replaces the last one, so a model from an earlier call must not be used after this.
    const Model& Load(std::string_view entry) {
        library = ModelLibrary{content.Write("models/m.json", fmt::format(R"({{"thing": {}}})", entry))};
        return library.Get("thing");
    }

    // Starts the list at the world's present time and lets the stage fill it. Tests may read
    // `list` directly afterwards, but not before, as it would still hold an older drawing.
    const DrawList& Drawn() {
        list.Begin({}, world.Time());
        Service<Stage>().Draw(list);
        return list;
    }

    ScratchContent content;
    ModelLibrary library;
    DrawList list;
};

TEST_F(ModelTest, OnlyFacesThatNoPoseCanShowAreLeftOut) {
    // Two whole boxes have 24 triangles. Inside the big one, the small box loses its 12; standing
    // on it, just the 2 of its underside; flush with its top, it keeps just the 2 of its own top.
    // A part may be moved by a pose, so nothing hidden by it or around it is dropped.
    const struct {
        const char* second;
        std::size_t triangles;
    } cases[] = {
        {R"({"box": 1, "at": [0, 0.5, 0]})", 12},                               // inside
        {R"({"box": 1, "at": [0, 2, 0]})", 22},                                 // standing on it
        {R"({"box": 1, "at": [0, 1, 0]})", 14},                                 // flush with its top
        {R"({"part": "lid", "shapes": [{"box": 1, "at": [0, 0.5, 0]}]})", 24},  // may move out
    };
    for (const auto& [second, triangles] : cases) {
        const Model& model = Load(fmt::format(R"({{"at": [0, 1, 0], "shapes": [{{"box": 2}}, {}]}})", second));
        EXPECT_EQ(model.mesh.indices.size() / 3, triangles) << second;
    }
}

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutward) {
    // The volumes follow from the shapes: a cylinder of radius 1 with 4 sides has a base of area
    // 2, and 2 * 3 = 6. The cone holds a third of that, 2, and its mirror image doubles it to 4.
    // The L-shaped outline has area 3, and depth 2 makes 6.
    const struct {
        const char* shape;
        float volume;
    } cases[] = {
        {R"("box": [2, 3, 4])", 24},
        {R"("box": [2, 2, 2], "bevel": 0.5)", 5.667f},
        {R"("cyl": [1, 3], "sides": 4)", 6},
        {R"("cone": [1, 3], "sides": 4, "mirror": true)", 4},
        {R"("outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
        {R"("ball": 1, "sides": 64)", 4.172f},
    };
    for (const auto& [shape, volume] : cases) {
        // Away from the origin, a missing or reversed face changes the sum.
        const auto& [vertices, indices] = Load(fmt::format(R"({{{}, "at": [3, 4, 5]}})", shape)).mesh;
        float sum = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return vertices[indices[i + n]].position; };
            // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b ×
            // c) / 6. Over a closed mesh wound outward the parts beyond the surface cancel, and
            // the sum is the volume enclosed.
            sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        EXPECT_NEAR(sum, volume, 0.01f) << shape;
    }
}

TEST_F(ModelTest, AMistakeNamesTheFileTheKeyAndTheProblem) {
    const struct {
        const char *entry, *key, *problem;
    } cases[] = {
        {R"({"box": 1, "color": "mauve"})", "thing.color", "no colour \"mauve\""},
        {R"({"shapes": [{"use": "nothing"}]})", "use", "no model \"nothing\""},
        {R"({"use": "thing"})", "thing", "uses itself"},
        {R"({"box": [1, 0, 1]})", "thing.box", "above 0"},
        {R"({"cone": [1, 1], "sides": 2})", "thing", "sides"},
        {R"({"box": 1, "bevl": 1})", "thing", "bevl"},
    };
    for (const auto& [entry, key, problem] : cases) {
        // Load has to run inside the lambda, where the matcher can catch what it throws. The entry
        // that uses "thing" refers to itself because Load gives it that name.
        EXPECT_THAT([&] { Load(entry); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                              HasSubstr("models/m.json"), HasSubstr(key), HasSubstr(problem))));
    }
}

TEST_F(ModelTest, APartObjectCarriesItsPartAndItsSocket) {
    const Model& model = Load(R"({"shapes": [{"part": "turret", "at": [0, 2, 1], "shapes": [
        {"part": "gunR", "at": [1, 0, 0], "mirror": true, "shapes": [{"box": 1}]},
        {"socket": "muzzle", "at": [0, 0, 3]}]}]})");
    auto& renderer = root.AddChild("Tower", {10, 0, 0}).Add<ModelRenderer>(model);
    renderer.PartObject("turret").SetRotation(LookRotation(kRight));

    // The turret sits at (10, 2, 1) in the world. Turned to face right, it carries the socket's 3
    // forward over to x, which gives (13, 2, 1).
    EXPECT_LT(glm::distance(renderer.SocketObject("muzzle").Position(), Vec3{13, 2, 1}), 0.001f);
    // Nothing in the JSON is called gunL: it is the mirror image of gunR, at x = -1 in the turret.
    // The same turn takes that -1 to +1 along z, hence (10, 2, 2).
    const int gun = model.FindPart("gunL");
    const Vec3 drawnAt = Drawn().partMatrices.at(gun) * Vec4{model.parts[gun].pivot, 1};
    EXPECT_LT(glm::distance(drawnAt, Vec3{10, 2, 2}), 0.001f);
}

TEST_F(ModelTest, ABatchStandsInForWhatItMerged) {
    const Model& model = Load(R"({"box": 2})");
    for (const float x : {-5.0f, 5.0f}) root.AddChild("Rock", {x, 0, 0}).Add<ModelRenderer>(model);
    StaticBatch::Combine(root);

    ASSERT_EQ(Drawn().instances.size(), 1u);
    // The boxes are 2 wide and stand at -5 and 5, so together they reach from -6 to 6, which is
    // half a width of 6. The list is the one that Drawn filled just above.
    EXPECT_EQ(list.instances[0].model->bounds.extents, (Vec3{6, 1, 1}));
}

TEST_F(ModelTest, AnEffectNestedFarTooDeeplyIsAContentError) {
    // Reading this by recursion without a limit could use up the stack. It has to end in an
    // ordinary ContentError that says where the nesting is.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const ContentFolder folder = content.Write("effects.json", R"({"puff": {"emitters": )" + deep + "}}");
    EXPECT_THAT([&] { EffectLibrary(folder, {}); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("effects.json: puff.emitters[0][0]")));
}

TEST_F(ModelTest, ALoopRunsUntilItIsStoppedAndABurstEndsByItself) {
    const EffectLibrary effects{content.Write("effects.json", R"({
        "puff": {"emitters": [{"shape": "puff", "life": 1, "colors": ["#ffffff"]}]},
        "smoke": {"loops": true, "emitters": [{"shape": "puff", "count": 4, "life": 1, "colors": ["#ffffff"]}]}})"),
                                {}};
    // Runs time on before it looks, so the seconds of successive calls add up.
    const auto showsAfter = [&](float seconds) {
        host.RunSeconds(seconds);
        return !Drawn().Layer(OverlayLayer::Air).Triangles().indices.empty();
    };
    auto& smoke = root.AddChild("Chimney").Add<ParticleSystem>(effects.Get("smoke"));
    EXPECT_TRUE(showsAfter(5));
    // Particles live for 1 second. Those already out when the loop stops are still seen after 0.5
    // seconds and are gone after 0.5 + 0.6 = 1.1.
    smoke.Stop();
    EXPECT_TRUE(showsAfter(0.5f));
    EXPECT_FALSE(showsAfter(0.6f));

    Burst(effects.Get("puff"), Vec3{0});
    EXPECT_TRUE(showsAfter(0.9f));
    EXPECT_FALSE(showsAfter(0.2f));
}

TEST_F(ModelTest, EachEmitterSendsItsParticlesItsOwnWay) {
    // Points, thrown without spread, so that each shows where its particle is.
    const EffectLibrary effects{content.Write("effects.json", R"({"fork": {"emitters": [
        {"shape": "star", "life": 10, "size": 0, "speed": 4, "spread": 0, "direction": [0, 1, 0], "colors": ["#ffffff"]},
        {"shape": "star", "life": 10, "size": 0, "speed": 4, "spread": 0, "direction": [1, 0, 0], "colors": ["#ffffff"]},
        {"shape": "star", "life": 10, "size": 0, "speed": 4, "spread": 0, "direction": [0, 0, -1], "colors": ["#ffffff"]}
        ]}})"),
                                {}};
    const double start = world.Time();
    Burst(effects.Get("fork"), Vec3{0});
    host.RunSeconds(1);
    const auto& vertices = Drawn().Layer(OverlayLayer::Air).Triangles().vertices;
    // A star has 9 vertices, so the three emitters start at 0, 9 and 18. At size 0 the vertices of
    // a star fall together, and its first one tells where the particle is.
    ASSERT_EQ(vertices.size(), 27u);
    // Taken from the world's clock, so that the distance fits the time that really passed in whole
    // frames.
    const float flown = 4 * float(world.Time() - start);
    for (const auto& [first, direction] : {std::pair{0, kUp}, {9, kRight}, {18, -kForward}}) {
        // Particles are drawn a little nearer the camera than they are.
        const Vec3 at = vertices[std::size_t(first)].position + list.Forward() * 1.5f;
        EXPECT_LT(glm::distance(at, direction * flown), 1e-3f) << first;
    }
}

TEST_F(ModelTest, BurstsOfOneKindThinOutWhereTheyCrowd) {
    const EffectLibrary effects{content.Write("effects.json", R"({
        "spark": {"emitters": [{"shape": "star", "life": 1, "colors": ["#ffffff"]}]},
        "glint": {"emitters": [{"shape": "star", "life": 1, "colors": ["#ffffff"]}]}})"),
                                {}};
    const auto starsAfter = [&](float seconds) {
        host.RunSeconds(seconds);
        // A star is 8 triangles, or 24 indices, so this counts stars.
        return Drawn().Layer(OverlayLayer::Air).Triangles().indices.size() / 24;
    };
    // Six sparks within half a unit of each other leave two stars.
    for (int hit = 0; hit < 6; ++hit) Burst(effects.Get("spark"), Vec3{0.1f * float(hit), 0, 0});
    EXPECT_EQ(starsAfter(0.1f), 2u);
    Burst(effects.Get("glint"), Vec3{0});
    Burst(effects.Get("spark"), Vec3{5, 0, 0});
    // The two earlier sparks are still alive. The glint, being of another kind, and the spark 5
    // units away bring the count to four; this one, on the crowded spot, adds nothing.
    Burst(effects.Get("spark"), Vec3{0}, 10);
    EXPECT_EQ(starsAfter(0.1f), 4u);
    EXPECT_EQ(starsAfter(1), 0u);
    // Once the old sparks have died, the same spot takes a new one.
    Burst(effects.Get("spark"), Vec3{0});
    EXPECT_EQ(starsAfter(0.1f), 1u);
}

}  // namespace
