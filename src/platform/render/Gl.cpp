/*
 * Ties the life of OpenGL objects to C++ objects and gives buffers, textures and programs their
 * operations. These work through the context's bindings: filling a buffer or configuring a texture
 * leaves it bound, and a uniform goes to the program in use. A shader that fails to compile or
 * link ends the program's constructor with an exception.
 */
#include "platform/render/Gl.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // GLSL ES accepts the version only at the very start of a source, so it goes before everything
    // else.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string{source};
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on until the program goes.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error{"A shader does not compile: " + std::string{message.data()}};
}

}  // namespace

bool DrawsInSoftware() {
    // The driver is asked once and the answer kept, so a context must already be current at the
    // first call.
    static const bool software =
        std::string_view{reinterpret_cast<const char*>(glGetString(GL_RENDERER))}.starts_with("llvmpipe");
    return software;
}

GlBuffer::GlBuffer() : GlObject(glGenBuffers, glDeleteBuffers) {}
GlTexture::GlTexture() : GlObject(glGenTextures, glDeleteTextures) {}
GlSampler::GlSampler() : GlObject(glGenSamplers, glDeleteSamplers) {}
GlVertexArray::GlVertexArray() : GlObject(glGenVertexArrays, glDeleteVertexArrays) {}
GlFramebuffer::GlFramebuffer() : GlObject(glGenFramebuffers, glDeleteFramebuffers) {}
GlRenderbuffer::GlRenderbuffer() : GlObject(glGenRenderbuffers, glDeleteRenderbuffers) {}

void GlBuffer::FillBytes(unsigned target, std::span<const std::byte> bytes, unsigned usage) const {
    // An element array binding belongs to the bound vertex array, so callers that fill indices
    // bind theirs first.
    glBindBuffer(target, Id());
    // The software driver has read a buffer by the time a draw call returns, and gives each new store of one zeroed
    // memory, which it then overwrites: what is sent every frame goes into the store it has while it fits. A GPU
    // may still be reading that store, so there each fill has a new one.
    if (bytes.size() <= capacity && DrawsInSoftware()) {
        glBufferSubData(target, 0, GLsizeiptr(bytes.size()), bytes.data());
        return;
    }
    glBufferData(target, GLsizeiptr(bytes.size()), bytes.data(), usage);
    // After fills of 100 and 60 bytes this is still 100, and a fill of 120 makes a new store. On a
    // GPU it stays 0.
    if (DrawsInSoftware()) capacity = bytes.size();
}

void GlTexture::Configure(int filter) const {
    glBindTexture(GL_TEXTURE_2D, Id());
    // The default minifying filter needs mipmaps, and without them a texture with one level would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetFloatAttribute(unsigned location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The pointer is really a byte offset into the array buffer bound now, which the vertex array
    // remembers.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : GlObject([](int, unsigned* made) { *made = glCreateProgram(); },
               [](int, const unsigned* made) { glDeleteProgram(*made); }) {
    // If this throws, the base class is already built, so its destructor still deletes the program
    // and with it the attached shaders.
    Attach(Id(), GL_VERTEX_SHADER, vertexSource);
    Attach(Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(Id(), message.size(), nullptr, message.data());
    throw std::runtime_error{"Shaders do not link: " + std::string{message.data()}};
}

void GlProgram::Use() const { glUseProgram(Id()); }

// A name that the linked program doesn't use has location -1, which OpenGL silently ignores; this
// holds for every overload.
void GlProgram::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(Id(), uniform), value); }

void GlProgram::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(Id(), uniform), value); }

void GlProgram::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    // Not transposed, as glm stores columns one after another, just as OpenGL reads them.
    glUniformMatrix4fv(glGetUniformLocation(Id(), uniform), 1, GL_FALSE, &value[0].x);
}
