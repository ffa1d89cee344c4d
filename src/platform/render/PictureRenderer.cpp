#include "platform/render/PictureRenderer.h"

#include "platform/core/Services.h"
#include "platform/visual/PictureBook.h"

#include <GLES3/gl3.h>

namespace {

constexpr std::string_view kPortraitPrefix = "model:";
/// From the front, a little above and to one side, with the sun behind the camera's left shoulder.
constexpr Vec2 kPortraitAngle{22, 148};
constexpr Lighting kPortraitLighting{.towardSun = {0.2f, 0.7f, 0.68f},
                                     .sun = {0.46f, 0.41f, 0.3f},
                                     .sky = {0.74f, 0.77f, 0.84f},
                                     .bounce = {0.68f, 0.64f, 0.68f}};
constexpr float kFieldOfView = 18;
constexpr float kMargin = 1.04f;

/// The nearest viewpoint at that angle from which all of the model is seen, centred.
Viewpoint Frame(const Model& model, Vec2 angle, float aspect) {
    Viewpoint view{.rotation = EulerRotation({angle, 0}), .lens = {kFieldOfView}, .aspect = aspect};
    const Vec2 slope = view.HalfExtent() / kMargin;
    // Each of the four sides of the view is pushed in until it touches the model.
    Vec2 low{std::numeric_limits<float>::max()}, high = -low;
    for (const ModelVertex& vertex : model.mesh.vertices) {
        const Vec3 point = glm::conjugate(view.rotation) * vertex.position;
        low = glm::min(low, Vec2{point} + slope * point.z);
        high = glm::max(high, Vec2{point} - slope * point.z);
    }
    const Vec2 depth = (low - high) / (2.0f * slope);
    view.position = view.rotation * Vec3{(low + high) / 2.0f, std::min(depth.x, depth.y)};

    const float distance = glm::distance(view.position, model.bounds.centre);
    view.lens.nearClip = distance / 4;
    view.lens.farClip = distance * 2;
    return view;
}

}  // namespace

std::optional<Bitmap> PictureRenderer::Render(const Sprite& sprite, Vec2i size) {
    if (sprite.name.starts_with(kPortraitPrefix)) {
        const Model* model = models.Find(sprite.name.substr(kPortraitPrefix.size()));
        if (model) return Render(*model, kPortraitLighting, kPortraitAngle, size);
    } else if (const PictureBook::Builder* build = Service<PictureBook>().Find(sprite.name)) {
        const Diorama diorama = (*build)();
        return Render(*diorama.model, diorama.lighting, diorama.angle, size);
    }
    return std::nullopt;
}

Bitmap PictureRenderer::Render(const Model& model, const Lighting& lighting, Vec2 angle, Vec2i size) {
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());

    list.Begin(Frame(model, angle, float(size.x) / float(size.y)), 0);
    list.lighting = lighting;
    list.lighting.background = kClear;
    // Far more room than the model needs makes its shadows soft.
    list.shadowArea = {model.bounds.centre, glm::max(model.bounds.extents, Vec3{20})};
    list.AddModel(model, Mat4{1}, {.receivesShadows = true});
    const RenderTarget target{size};
    scene.Draw(list, target);
    Bitmap picture = target.Read();

    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return picture;
}
