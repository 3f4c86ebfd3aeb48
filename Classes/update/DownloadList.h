/// The files of an update, grouped by the address that delivers them, so that each address is fetched once.
#pragma once

#include "Classes/update/HTTPDownload.h"
#include "Classes/update/Installer.h"

namespace zolta {

class DownloadList {
public:
    /// The name of an address entry, and the names of its files.
    using Addresses = std::map<std::string, FileNames>;

    explicit DownloadList(Addresses addresses) : m_addresses(std::move(addresses)) {}

    /// Fetches the addresses that `list` has entries for, installs their files beside those of `installed`, and records
    /// the local paths in `list`. `setProgress` hears up to 99 while data arrives, and 100 when all is in place.
    bool download(FileList& list, const FileList& installed, const std::function<void(int)>& setProgress,
                  const DownloadOptions& options = {}) const;

private:
    Addresses m_addresses;
};

} // namespace zolta
