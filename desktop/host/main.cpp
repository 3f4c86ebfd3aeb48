// tovra: runs the game in a window, against the scripted Java side.

#include "desktop/host/Host.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/Configuration.h"
#include "platform/render/GlState.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <iostream>

namespace {

// The window's title, unless the settings supply another under this key.
constexpr engine::Setting kDisplayName{"app.name", "Tovra"};

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Opens the game. The mouse is the finger and Esc the back key.");
    desktop::Options options;
    options.addFlagsTo(app);
    // Returns from `main` by itself after a bad flag or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Settled before the device is built, since its constructor sets the roots from it.
        if (options.dataDir.empty()) {
            options.dataDir = desktop::Window::getDataFolder();
        }
        desktop::Device device(options);
        // Checked before the window opens, so that a mistake in a reply file is reported without
        // one appearing.
        device.getJava().getReplies().checkFiles();
        const std::string title = engine::Configuration::getInstance().get(kDisplayName);
        // Opened before `launch`, which needs its GL context, and destroyed before the device,
        // which was declared first.
        const auto window = desktop::Window::open(title, options.width, options.height);
        device.launch(options.width, options.height);
        desktop::Host(device, *window).run();
        // The sound and the GL state are wound up while the window and its context still exist;
        // returning destroys them.
        engine::AudioEngine::getInstance().disableOutput();
        engine::gl::contextDestroyed();
        return 0;
    } catch (const desktop::Mistake& mistake) {
        std::cerr << "tovra: " << mistake.what() << '\n';
        return 1;
    }
}
