#pragma once

#include "platform/render/ShadowPass.h"

/// Poses and lights models. It reads the matrices of their parts from the first texture unit, each as three
/// texels, one for each row.
class ModelShader {
public:
    static constexpr int kPartsPerLine = 256;

    explicit ModelShader(bool receivesShadows);

    /// Takes the frame's camera, light and shadow map.
    void Prepare(const DrawList& list, const ShadowPass& shadows) const;
    void Use() const { program.Use(); }

private:
    GlProgram program;
};
