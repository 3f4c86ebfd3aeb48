/*
 * Mirrors the state of the current GL context, so that a setter calls GL only when its value
 * differs from the cached one. The functions share one State, which contextCreated resets and
 * fills with the new context's abilities, and contextDestroyed empties. The delete functions also
 * correct the cache, which holds true only while nobody changes the same GL state behind its back.
 */
#include "platform/render/GlState.h"

#include "platform/core/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine::gl {

namespace {

/// An empty field is one whose value in GL is not known.
struct State {
    unsigned contextId = 0;
    bool hasEtc1 = false;
    bool hasPvrtc = false;
    int maxTextureSize = 0;

    std::optional<Name> program;
    std::optional<int> activeUnit;
    std::array<std::optional<Name>, kTextureUnitCount> textures;
    std::optional<Name> framebuffer;
    std::optional<PixelRect> viewport;
    std::optional<bool> scissorEnabled;
    std::optional<PixelRect> scissor;
    std::optional<bool> blendEnabled;
    std::optional<BlendFunc> blend;
};

constinit State state;

template <class T>
bool changes(std::optional<T>& cached, const T& value) {
    // Stores the new value and compares the old one with it. An empty field differs from any
    // value, so the first call after a reset does reach GL.
    return std::exchange(cached, value) != value;
}

void setCapability(GLenum capability, std::optional<bool>& cached, bool enabled) {
    if (changes(cached, enabled)) {
        (enabled ? glEnable : glDisable)(capability);
    }
}

GLenum toGl(BlendFactor factor) {
    constexpr std::array<GLenum, 10> kFactors{GL_ZERO,      GL_ONE,
                                              GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                              GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                              GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                              GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    // The table follows the order of BlendFactor, and the two must change together.
    return kFactors.at(static_cast<std::size_t>(factor));
}

bool hasExtension(std::string_view name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

} // namespace

void contextCreated() {
    // Lives outside State, so the reset does not restart the count and objects built in an earlier
    // context can tell that it is gone. The first id is 1, as 0 means no context.
    static unsigned lastId = 0;
    state = {};
    state.contextId = ++lastId;
    state.hasEtc1 = hasExtension("GL_OES_compressed_ETC1_RGB8_texture");
    state.hasPvrtc = hasExtension("GL_IMG_texture_compression_pvrtc");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &state.maxTextureSize);
    // Image rows are not padded, but GL expects multiples of 4 bytes by default: for an Rgb888 row
    // of 3 pixels it would step 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

void contextDestroyed() {
    state = {};
}

unsigned getContextId() {
    return state.contextId;
}

bool supports(PixelFormat format) {
    return !isCompressed(format) || (format == PixelFormat::Etc1 ? state.hasEtc1 : state.hasPvrtc);
}

int getMaxTextureSize() {
    return state.maxTextureSize;
}

void useProgram(Name program) {
    if (changes(state.program, program)) {
        glUseProgram(program);
    }
}

void bindTexture(int unit, Name texture) {
    if (changes(state.activeUnit, unit)) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    }
    if (changes(state.textures.at(static_cast<std::size_t>(unit)), texture)) {
        glBindTexture(GL_TEXTURE_2D, texture);
    }
}

void bindFramebuffer(Name framebuffer) {
    if (changes(state.framebuffer, framebuffer)) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
}

void setViewport(const PixelRect& viewport) {
    if (changes(state.viewport, viewport)) {
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    }
}

void setScissor(const std::optional<PixelRect>& scissor) {
    setCapability(GL_SCISSOR_TEST, state.scissorEnabled, scissor.has_value());
    // Turning the test off leaves the rectangle cached, as GL keeps it too. Setting the same one
    // again then only turns the test on.
    if (scissor && changes(state.scissor, *scissor)) {
        glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
    }
}

void setBlend(BlendFunc blend) {
    // One and Zero yield the drawn pixel unchanged, so blending can be off altogether.
    setCapability(GL_BLEND, state.blendEnabled, blend != kBlendReplace);
    if (changes(state.blend, blend)) {
        glBlendFunc(toGl(blend.source), toGl(blend.destination));
    }
}

void deleteProgram(Name program) {
    if (state.program == program) {
        // GL merely marks a program for deletion while it is in use; letting go of it first frees
        // it at once.
        useProgram(0);
    }
    glDeleteProgram(program);
}

void deleteTexture(Name texture) {
    // GL itself puts 0 wherever a deleted texture was bound. If the cache kept the old name, a new
    // texture that was given it would seem bound already and never reach GL.
    std::replace(state.textures.begin(), state.textures.end(), std::optional(texture), std::optional<Name>(0));
    glDeleteTextures(1, &texture);
}

void deleteFramebuffer(Name framebuffer) {
    if (state.framebuffer == framebuffer) {
        state.framebuffer = 0;
    }
    glDeleteFramebuffers(1, &framebuffer);
}

std::vector<std::uint8_t> readPixels(Name framebuffer, int width, int height) {
    // GL pads the rows it writes to 4 bytes by default, which 4-byte pixels meet at any width: 3
    // by 2 pixels take exactly 24 bytes.
    std::vector<std::uint8_t> pixels(imageByteCount(PixelFormat::Rgba8888, width, height));
    bindFramebuffer(framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void logErrors(std::string_view activity) {
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        logError("OpenGL error 0x{:04X} in {}", error, activity);
    }
}

} // namespace engine::gl
