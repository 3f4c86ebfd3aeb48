/*
 * Turns a release into what a client downloads: one body for each package, and an XML list that
 * ties files to packages through made-up address names.
 */
#include "tests/support/UpdateServer.h"

#include "Classes/update/HexDigest.h"
#include "tests/support/ZipWriter.h"

#include <fmt/format.h>

namespace test {
namespace {

std::string bodyOf(const UpdateServer::Package& package) {
    if (!package.path.ends_with(".zip")) {
        // `at` throws for a package without files.
        return package.files.at(0).content;
    }
    std::vector<ZipEntry> entries;
    for (const UpdateServer::File& file : package.files) {
        entries.push_back({file.name, file.content});
    }
    return makeZip(entries);
}

} // namespace

void UpdateServer::publish(const Release& release) {
    std::string files;
    std::string urls;
    int address = 0;
    for (const Package& package : release.packages) {
        // Counts from 1 and joins the two lists: the files of the second package all name p2, and
        // the address list has one entry p2.
        ++address;
        for (const File& file : package.files) {
            // `md51` is the digest of the name and `md52` that of the content. The size here is
            // the file's own, while the address entry below gives the size of the whole body,
            // archive headers included.
            files += fmt::format("<file><name>{}</name><md51>{}</md51><md52>{}</md52><ver>1</ver><size>{}</size>"
                                 "<critic>1</critic><url>p{}</url></file>\n",
                                 file.name, zolta::md5Hex(file.name), zolta::md5Hex(file.content), file.content.size(),
                                 address);
        }
        std::string body = bodyOf(package);
        // Reads the body's size before the body is moved into `serve`.
        urls += fmt::format("<url><name>p{}</name><addr>{}</addr><ver>1</ver><size>{}</size></url>\n", address,
                            package.listedUrl.empty() ? url(package.path) : package.listedUrl, body.size());
        serve(package.path, std::move(body));
    }
    serve(kCheckPath, fmt::format(R"(<zolta-um version="1.0.0">
<filelist sversion="1.0.0" cversion="{}" upgradeUrl="{}">
{}</filelist>
<urllist>
{}</urllist>
</zolta-um>)",
                                  release.version, release.upgradeUrl, files, urls));
}

} // namespace test
