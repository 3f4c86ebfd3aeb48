/// The resolver of resource names: a downloaded copy wins over the package, where variants win over the plain name.
#pragma once

#include "platform/files/FileUtils.h"

#include <functional>

namespace zolta {

class ZFileUtils : public engine::FileUtils {
public:
    /// Gives the full path of a resource's downloaded copy, or "".
    using DownloadLookup = std::function<std::string(std::string_view name)>;

    /// Both are asked anew for each name that is not cached, on the thread that resolves it.
    ZFileUtils(DownloadLookup findDownload, std::function<bool()> isRetinaScreen)
        : m_findDownload(std::move(findDownload)), m_isRetinaScreen(std::move(isRetinaScreen)) {}

    /// Installs a new one as the engine's shared file utilities. Called at launch, before anything loads.
    static void initUserFileUtils();

    std::string fullPathForFilename(std::string_view name) override;
    std::string packagePathFor(std::string_view name) const override { return getResourceNameInApp(name); }

    /// The search of the package: the folder of layouts, binary sheets, low-definition and compressed pictures.
    std::string getResourceNameInApp(std::string_view name) const;
    std::string getResourceNameInDoc(std::string_view path) const { return searchFullPath(path); }

    /// From the first "." of the file's name on: "ui/a.pvr.ccz" gives ".pvr.ccz".
    static std::string getExtension(std::string_view path);
    static std::string getFileName(std::string_view path);
    /// Keeps the folder: "ui/icon.png" gives "ui/icon".
    static std::string getFileNameWithoutExtension(std::string_view path);
    static bool fileExtIsImage(std::string_view extension);
    static bool fileExtIsPlist(std::string_view extension);
    /// Also true when `text` is the shorter one and is a tail of `suffix`.
    static bool fileEndWith(std::string_view text, std::string_view suffix);

private:
    std::string findVariant(std::string_view name, const std::vector<std::string_view>& extensions) const;

    DownloadLookup m_findDownload;
    std::function<bool()> m_isRetinaScreen;
};

} // namespace zolta
