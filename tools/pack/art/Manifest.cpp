/*
 * Turns manifest files into a `Catalogue` of drawings whose SVG is complete. All files are parsed
 * first, then `ManifestReader` goes over their top-level nodes twice: `declare` fills the shared
 * library with colours, templates, tables and definitions, and `collect` builds sheets and
 * pictures from it. The library keeps pointers into the parsed trees, so these must stay in place
 * until collecting is done. Names that must be unique go through `claim`, which remembers where
 * each was first used.
 */
#include "tools/pack/art/Manifest.h"

#include "Classes/resources/SheetFormat.h"
#include "tools/pack/art/SvgWriter.h"
#include "tools/pack/frame/Files.h"

#include <fmt/format.h>

#include <cmath>

namespace pack {
namespace {

constexpr int kLargestSide = 1024;

bool isOn(const ArtNode& node, std::string_view attribute) {
    const std::string* value = node.find(attribute);
    if (value && *value != "yes" && *value != "no") {
        throw Mistake(node.place, fmt::format(R"("{}" is "yes" or "no")", attribute));
    }
    // A missing attribute counts as "yes".
    return !value || *value == "yes";
}

int parseSide(std::string_view text, const Place& place) {
    const double side = parseNumber(text, place);
    // Fractions are refused rather than rounded: 12.5 is a mistake, and so are 0 and 1025.
    if (side < 1 || side > kLargestSide || side != std::floor(side)) {
        throw Mistake(place, fmt::format("a side is a whole number of points from 1 to {}", kLargestSide));
    }
    return static_cast<int>(side);
}

class ManifestReader {
public:
    explicit ManifestReader(const Path& tableFolder) { m_library.tableFolder = tableFolder; }

    /// Takes what the element declares for all manifests.
    void declare(const ArtNode& node) {
        if (node.tag == "palette") {
            for (const auto& [name, value] : node.attributes) {
                claim("colour", name, node.place);
                m_library.palette.set(name, value);
            }
        } else if (node.tag == "template") {
            // Only the address of the node is stored; the tree belongs to `readManifests`.
            m_library.templates[claim("template", node.require("name"), node.place)] = &node;
        } else if (node.tag == "rows") {
            m_library.tables[claim("table", node.require("name"), node.place)] = &node;
        } else if (node.tag == "defs") {
            for (const ArtNode& child : node.children) {
                // Texts, such as the line breaks between elements, have no tag and are skipped.
                if (!child.tag.empty()) {
                    m_library.definitions[claim("definition", child.require("id"), child.place)] = &child;
                }
            }
        } else if (!node.tag.empty() && node.tag != "sheet" && node.tag != "picture") {
            throw Mistake(node.place, fmt::format("<{}> does not belong at the top of a manifest", node.tag));
        }
    }

    void collect(const ArtNode& node) {
        if (node.tag == "picture") {
            addDrawings(node, m_catalogue.pictures);
        } else if (node.tag == "sheet") {
            addToSheet(node);
        }
    }

    Catalogue takeCatalogue() { return std::move(m_catalogue); }

private:
    const std::string& claim(std::string_view kind, const std::string& name, const Place& place) {
        // The kind is part of the key, so a colour and a template may share a name while two
        // templates may not. If the key exists, `emplace` changes nothing and returns the earlier
        // entry, whose place goes into the message.
        const auto [first, isNew] = m_claims.emplace(fmt::format("{} \"{}\"", kind, name), place);
        if (!isNew) {
            throw Mistake(place, fmt::format("the {} is already at {}", first->first, first->second.toString()));
        }
        return name;
    }

    void addToSheet(const ArtNode& node) {
        // The sheet is created at its first mention, and later elements with the same name add
        // frames to it.
        Sheet& sheet = m_catalogue.sheets[node.require("name")];
        if (const std::string* texture = node.find("texture")) {
            // The texture may be left out or repeated, but one that differs from an earlier choice
            // is refused.
            if ((*texture != "png" && *texture != "pkm") || (!sheet.texture.empty() && sheet.texture != *texture)) {
                throw Mistake(node.place, R"(a sheet has one texture, "png" or "pkm")");
            }
            sheet.texture = *texture;
        }
        for (const ArtNode& child : node.children) {
            if (child.tag == "frame") {
                addDrawings(child, sheet.frames);
            } else if (!child.tag.empty()) {
                throw Mistake(child.place, "a sheet holds only frames");
            }
        }
    }

    void addDrawings(const ArtNode& node, std::vector<Drawing>& drawings) {
        // The callback runs once for each row, so one element can yield many drawings. The name
        // must then differ from row to row, or the second `claim` throws.
        forEachRow(node, m_library, m_library.palette, [&](const Scope& row) {
            Drawing drawing;
            drawing.place = node.place;
            // Frames of all sheets share one cache, where unloading either of two namesakes would drop both.
            drawing.name = claim(node.tag, row.expand(node.require("name"), node.place), node.place);
            // The limit counts bytes, not characters, and applies to frames alone.
            if (node.tag == "frame" && drawing.name.size() > zolta::sheet::kLongestName) {
                throw Mistake(node.place, fmt::format("a frame name has at most {} bytes", zolta::sheet::kLongestName));
            }
            const auto size = splitWords(row.expand(node.require("size"), node.place));
            if (size.size() != 2) {
                throw Mistake(node.place, "\"size\" is a width and a height");
            }
            drawing.width = parseSide(size[0], node.place);
            drawing.height = parseSide(size[1], node.place);
            drawing.mayTrim = isOn(node, "trim");
            drawing.hasLowVariant = isOn(node, "ld");

            // The new scope lies inside the row's, so the drawing sees the row's values as well as
            // "w" and "h". The name and the size are expanded before this, from the row alone.
            Scope scope(&row);
            scope.set("w", size[0]);
            scope.set("h", size[1]);
            drawing.svg = writeSvg(node, drawing.width, drawing.height, m_library, scope);
            drawings.push_back(std::move(drawing));
        });
    }

    ArtLibrary m_library;
    Catalogue m_catalogue;
    std::map<std::string, Place> m_claims;
};

} // namespace

Catalogue readManifests(const std::vector<Path>& files, const Path& tableFolder) {
    // The vector is complete before the reader takes any address, so no pointer in the library is
    // left dangling by growth.
    std::vector<ArtNode> manifests;
    manifests.reserve(files.size());
    for (const Path& file : files) {
        manifests.push_back(readArtFile(file));
    }
    ManifestReader reader(tableFolder);
    // Declaring everything first lets a sheet use a template or colour from a later file. This
    // pass also rejects unknown top-level elements before anything is drawn.
    for (const auto pass : {&ManifestReader::declare, &ManifestReader::collect}) {
        for (const ArtNode& manifest : manifests) {
            for (const ArtNode& node : manifest.children) {
                (reader.*pass)(node);
            }
        }
    }
    return reader.takeCatalogue();
}

} // namespace pack
