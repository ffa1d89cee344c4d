#pragma once

#include "platform/render/ShadowPass.h"

/// Poses and lights models. It reads the matrices of their parts from the first texture unit, each as three
/// texels, one for each row; a `rigid` one, for models of one part, takes those rows with each instance instead.
/// The software driver fetches texels for every vertex, and the rows of an instance for less.
class ModelShader {
public:
    static constexpr int kPartsPerLine = 256;

    ModelShader(bool receivesShadows, bool rigid);

    /// Takes the frame's camera, light and shadow map.
    void Prepare(const DrawList& list, const Mat4& toClip, const ShadowPass& shadows) const;
    void Use() const { program.Use(); }

private:
    GlProgram program;
};
