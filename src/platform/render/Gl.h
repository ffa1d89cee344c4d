#pragma once

#include "platform/core/Math.h"

#include <span>
#include <string_view>

/// Owns one OpenGL object. The context must be current for as long as it lives.
class GlObject {
public:
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned Id() const { return id; }

protected:
    using Make = void (*)(int, unsigned*);
    using Delete = void (*)(int, const unsigned*);

    GlObject(Make make, Delete inDelete) : destroy(inDelete) { make(1, &id); }
    ~GlObject() { destroy(1, &id); }

private:
    unsigned id = 0;
    Delete destroy;
};

struct GlBuffer : GlObject {
    GlBuffer();

    /// Binds the buffer to `target` and replaces what it holds.
    template <class Items>
    void Fill(unsigned target, const Items& items, unsigned usage) const {
        FillBytes(target, std::as_bytes(std::span{items}), usage);
    }

private:
    void FillBytes(unsigned target, std::span<const std::byte> bytes, unsigned usage) const;

    /// The bytes of the store that a fill may write into without making a new one.
    mutable std::size_t capacity = 0;
};

struct GlTexture : GlObject {
    GlTexture();

    /// Binds the texture, clamps it at its edges and gives it the filter.
    void Configure(int filter) const;
};

struct GlSampler : GlObject {
    GlSampler();
};

struct GlVertexArray : GlObject {
    GlVertexArray();
};

struct GlFramebuffer : GlObject {
    GlFramebuffer();
};

struct GlRenderbuffer : GlObject {
    GlRenderbuffer();
};

/// Mesa's software driver, whose vertex work is done in the calling thread and pixel work in its own threads.
bool DrawsInSoftware();

/// Feeds an attribute of the bound vertex array with floats from the bound array buffer.
void SetFloatAttribute(unsigned location, int floats, std::size_t stride, std::size_t offset);

/// A linked pair of shaders. The sources leave out the version and the default precision.
class GlProgram : public GlObject {
public:
    /// Throws `std::runtime_error` with the driver's message.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    // For the program that is in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;
};
