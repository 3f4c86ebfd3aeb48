/*
 * Prepares the content, settings and replies that the game runs on, then launches it and advances
 * it frame by frame. Construction has to succeed first, then `launch` with a GL context, then
 * `runFrame` until it returns false.
 */
#include "desktop/Device.h"

#include "jni/runframe/Renderer.h"
#include "platform/files/Configuration.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"

#include <filesystem>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultReplySet = "veteran";

// With the error code, a path that is missing or cannot be examined counts as no folder instead of
// throwing.
bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// An existing folder wins over a sample set of the same name. A name that matches neither is
// passed on unchanged.
std::string findReplySet(const std::string& nameOrFolder) {
    const fs::path inSample = fs::path(getSampleRepliesFolder()) / nameOrFolder;
    return !isFolder(nameOrFolder) && isFolder(inSample) ? inSample.string() : nameOrFolder;
}

} // namespace

Device::Device(const Options& options) {
    if (!isFolder(fs::path(options.content) / "layout")) {
        throw Mistake("there is no packed content in " + options.content + " (scripts/run packs the sample)");
    }
    if (!options.settings.empty()) {
        if (const auto error = engine::Configuration::getInstance().loadFile(options.settings)) {
            throw Mistake(*error);
        }
    }
    ReplySets& sets = m_java.getReplies().getSets();
    sets.add(fs::path(getSampleRepliesFolder()) / kDefaultReplySet);
    for (const std::string& set : options.replies) {
        sets.add(findReplySet(set));
    }
    if (const auto error = engine::FileUtils::setRoots(options.content, options.dataDir)) {
        throw Mistake(*error);
    }
}

Device::~Device() {
    // The director must not keep a pointer to `m_overlay`, which is destroyed right after this.
    engine::director().setFrameTarget(nullptr);
}

void Device::launch(int width, int height) {
    m_runframe.start();
    zolta::renderer::surfaceCreated(width, height);
    // `surfaceCreated` gives no result here, so a scene that is running or on its way is the sign
    // of a launch.
    if (!engine::director().getRunningScene() && !engine::director().isChangingScene()) {
        throw Mistake("the game could not be launched");
    }
    engine::director().setFrameTarget(&m_overlay);
}

bool Device::runFrame() {
    m_java.step();
    return zolta::renderer::drawFrame();
}

} // namespace desktop
