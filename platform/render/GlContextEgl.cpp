/*
 * Opens an OpenGL ES 2 context on an off-screen pbuffer through Mesa's surfaceless platform, so
 * that drawing needs no window system. createHeadless makes the object, lets open choose a config
 * and make the context current, and then tells the state cache in gl about it. The destructor goes
 * the other way, cache first and surface last. The display is shared by all these contexts and
 * outlives them.
 */
#include "platform/render/GlContext.h"

#include "platform/core/Log.h"
#include "platform/render/GlState.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

namespace engine {

namespace {

// Opened once and left open: closing it would unload the driver between two contexts.
EGLDisplay surfacelessDisplay() {
    static const EGLDisplay display = [] {
        const EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // A display that opens but does not initialize counts as none. That result is kept too, so
        // later calls do not try again.
        return opened != EGL_NO_DISPLAY && eglInitialize(opened, nullptr, nullptr) ? opened : EGL_NO_DISPLAY;
    }();
    return display;
}

class EglContext final : public GlContext {
public:
    ~EglContext() override {
        // The cache describes the current context. If another has become current since, the cached
        // state is that one's and must stay.
        if (m_context != EGL_NO_CONTEXT && eglGetCurrentContext() == m_context) {
            gl::contextDestroyed();
            eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        if (m_context != EGL_NO_CONTEXT) {
            eglDestroyContext(m_display, m_context);
        }
        if (m_surface != EGL_NO_SURFACE) {
            eglDestroySurface(m_display, m_surface);
        }
    }

    bool open(int width, int height) {
        // clang-format off
        constexpr std::array<EGLint, 11> kWanted{
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
        // clang-format on
        constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        const std::array<EGLint, 5> size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};

        std::array<EGLConfig, 64> configs{};
        EGLint count = 0;
        if (m_display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API) ||
            !eglChooseConfig(m_display, kWanted.data(), configs.data(), configs.size(), &count)) {
            return false;
        }
        // Deeper colour is listed first, but reference pictures must not depend on what else a driver offers.
        for (const EGLConfig config : std::span(configs).first(static_cast<std::size_t>(count))) {
            // The sizes in the request are minimums, so a config with 10 bits of red may be among
            // the answers.
            EGLint redBits = 0;
            eglGetConfigAttrib(m_display, config, EGL_RED_SIZE, &redBits);
            if (redBits == 8) {
                m_surface = eglCreatePbufferSurface(m_display, config, size.data());
                m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, kVersion.data());
                break;
            }
        }
        // Without a matching config both handles are still empty here. After a partial success the
        // destructor releases what was made.
        return m_surface != EGL_NO_SURFACE && m_context != EGL_NO_CONTEXT &&
               eglMakeCurrent(m_display, m_surface, m_surface, m_context);
    }

private:
    EGLDisplay m_display = surfacelessDisplay();
    EGLSurface m_surface = EGL_NO_SURFACE;
    EGLContext m_context = EGL_NO_CONTEXT;
};

} // namespace

std::unique_ptr<GlContext> GlContext::createHeadless(int width, int height) {
    auto context = std::make_unique<EglContext>();
    if (!context->open(width, height)) {
        // The error is read before the context object goes, because the EGL calls in its
        // destructor would replace the code.
        logError("No OpenGL ES 2 context is to be had without a display (EGL error 0x{:04X})", eglGetError());
        return nullptr;
    }
    // Has to follow a successful open, since it queries GL and so needs a current context.
    gl::contextCreated();
    return context;
}

} // namespace engine
