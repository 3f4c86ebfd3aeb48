/// What the current GL context can do and what is set in it, so that no state is set twice. Main thread only.
#pragma once

#include "platform/render/BlendFunc.h"
#include "platform/render/Image.h"

#include <optional>

namespace engine::gl {

using Name = unsigned;

/// Measured from a framebuffer's first row and column.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

inline constexpr int kTextureUnitCount = 3;

/// To be called whenever a new context has become current. All names of the one before are void from then on;
/// `GlObject::rebuildAll` makes new ones.
void contextCreated();
/// To be called when the context goes away while the process lives on.
void contextDestroyed();

/// Tells contexts apart; 0 while there is none.
unsigned getContextId();
inline bool hasContext() {
    return getContextId() != 0;
}

bool supports(PixelFormat format);
int getMaxTextureSize();

void useProgram(Name program);
/// Leaves `unit` active, so that calls which change the bound texture may follow.
void bindTexture(int unit, Name texture);
void bindFramebuffer(Name framebuffer);
void setViewport(const PixelRect& viewport);
void setScissor(const std::optional<PixelRect>& scissor);
void setBlend(BlendFunc blend);

// GL hands a deleted name out again, so the cache must hear of it.
void deleteProgram(Name program);
void deleteTexture(Name texture);
void deleteFramebuffer(Name framebuffer);

/// The RGBA bytes of a framebuffer, from its first row on.
std::vector<std::uint8_t> readPixels(Name framebuffer, int width, int height);

/// Logs the error that GL has noted since the last call, if any.
void logErrors(std::string_view activity);

} // namespace engine::gl
