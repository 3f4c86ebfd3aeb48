/// Makes the sprite sheets and pictures that the manifests in art/ describe.
#include "tools/pack/art/ImageFiles.h"
#include "tools/pack/art/Manifest.h"
#include "tools/pack/art/Rasteriser.h"
#include "tools/pack/art/SheetBuilder.h"

#include <fmt/format.h>

namespace pack {
namespace {

/// Drawing is too slow to repeat whenever the packer is relinked: raise this when the code of art/ draws differently.
constexpr const char* kArtVersion = "2";

/// A job depends on its finished SVG and not on the manifests, so an edit redraws only what it changes.
std::string describe(const Drawing& drawing) {
    return fmt::format("\n{} {} {} {}", drawing.name, drawing.mayTrim, drawing.hasLowVariant, drawing.svg);
}

void planArt(Plan& plan) {
    Catalogue catalogue = readManifests(plan.findSources("art", ".xml"), plan.getSourceFolder() / "tables");
    for (auto& entry : catalogue.sheets) {
        std::string version = kArtVersion + entry.second.texture;
        for (const Drawing& frame : entry.second.frames) {
            version += describe(frame);
        }
        plan.add({.name = entry.first,
                  .version = version,
                  .run = [name = entry.first, sheet = std::move(entry.second)](Output& output) {
                      writeSheet(output, name, sheet);
                  }});
    }
    for (const Drawing& picture : catalogue.pictures) {
        plan.add({.name = picture.name, .version = kArtVersion + describe(picture), .run = [picture](Output& output) {
                      const auto write = picture.hasLowVariant ? writeImageForBothScreens : writeImage;
                      write(output, picture.name, rasterise(picture), picture.place);
                  }});
    }
}

const StepRegistration kStep("art", planArt);

} // namespace
} // namespace pack
