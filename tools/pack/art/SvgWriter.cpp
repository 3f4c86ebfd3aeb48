/*
 * Writes a drawing's node tree as SVG text, and walks the combinations of rows that repeat parts
 * of it. SvgWriter descends recursively through writeNode, passing down a Scope that templates and
 * rows extend with a nested one for their own children. On the way writeAttribute notes which ids
 * the text declares and which it refers to. Once the body is done, write uses these notes to
 * append the shared definitions that are still needed.
 */
#include "tools/pack/art/SvgWriter.h"

#include "tools/pack/art/Drawing.h"
#include "tools/pack/frame/Files.h"
#include "tools/pack/tables/TableSource.h"

#include <fmt/format.h>

#include <iomanip>
#include <set>
#include <sstream>

namespace pack {
namespace {

// Templates within templates, counted along one path of calls; uses side by side do not add up.
constexpr int kDeepestTemplate = 32;

const ArtNode& lookUp(const ArtLibrary::Named& named, std::string_view kind, std::string_view name,
                      const Place& place) {
    // The node stays with its owner; callers get a reference and must not outlive the manifests
    // with it.
    const auto found = named.find(name);
    if (found == named.end()) {
        throw Mistake(place, fmt::format("no {} is named \"{}\"", kind, name));
    }
    return *found->second;
}

/// A header line and a line a row; cells are words, or stand in double quotes.
void forEachRowOf(const ArtNode& table, const Scope& scope, const RowVisitor& visit) {
    std::vector<std::string> columns;
    Place place = table.place;
    for (const std::string& line : split(table.getContent(), '\n')) {
        std::vector<std::string> cells;
        std::istringstream stream(line);
        // Reads a bare word or a quoted cell that may hold spaces, so a line with a "b c" gives
        // two cells.
        for (std::string cell; stream >> std::quoted(cell);) {
            cells.push_back(cell);
        }
        // The first line with any cells is the header. A blank line before it leaves the columns
        // empty, and one after it matches neither the count of columns nor the error below, so
        // both are passed over.
        if (columns.empty()) {
            columns = cells;
        } else if (cells.size() == columns.size()) {
            Scope row(&scope);
            for (size_t column = 0; column < columns.size(); ++column) {
                // Expanded in the row being filled, so a cell can use the columns to its left as
                // well as the outer values.
                row.set(columns[column], row.expand(cells[column], place));
            }
            visit(row);
        } else if (!cells.empty()) {
            throw Mistake(place, fmt::format("the row has {} cells for {} columns", cells.size(), columns.size()));
        }
        // Counts blank lines too, so that a mistake names the line on which the row stands.
        ++place.line;
    }
}

/// The rows of a <rows> element: its own, those of a named one, or those of a game table.
void forEachRowFrom(const ArtNode& rows, const ArtLibrary& library, const Scope& scope, const RowVisitor& visit) {
    // If both attributes are present, "table" wins over "from".
    if (const std::string* table = rows.find("table")) {
        for (const TableRow& source : readTable(library.tableFolder / (*table + ".tsv"))) {
            Scope row(&scope);
            for (const auto& [column, cell] : source.cells) {
                // Unlike the cells of a manifest, those of a game table are taken as they stand,
                // with no braces expanded.
                row.set(column, cell);
            }
            visit(row);
        }
    } else {
        // A named table is expanded with the values of the place that uses it, not of the place
        // that declares it.
        const std::string* shared = rows.find("from");
        forEachRowOf(shared ? lookUp(library.tables, "table", *shared, rows.place) : rows, scope, visit);
    }
}

/// `test` is "a=b", usually with a column in braces on either side.
bool holds(const std::string& test, const Scope& row, const Place& place) {
    // Split before expanding, so a value that itself holds "=" does no harm, while a second "=" in
    // the test is a mistake. The sides are compared as text: 1 and 1.0 differ.
    const auto sides = split(test, '=');
    if (sides.size() != 2) {
        throw Mistake(place, "a test has the form {column}=value");
    }
    return row.expand(sides[0], place) == row.expand(sides[1], place);
}

// Handles the first rows element at or after firstChild and leaves the later ones to a nested call
// for each of its rows. Rows elements of 3 and 2 rows thus give 6 visits, the first varying
// slowest, and the later ones see the columns of the earlier. If one of them yields no row,
// nothing is visited.
void combineRows(const ArtNode& element, size_t firstChild, const ArtLibrary& library, const Scope& scope,
                 const RowVisitor& visit) {
    for (size_t index = firstChild; index < element.children.size(); ++index) {
        const ArtNode& rows = element.children[index];
        if (rows.tag != "rows") {
            continue;
        }
        const std::string* wanted = rows.find("if");
        const std::string* unwanted = rows.find("unless");
        const std::string* unique = rows.find("unique");
        // Belongs to this call, so a nested "unique" starts afresh for each row of the element
        // before it.
        std::set<std::string> seen;
        forEachRowFrom(rows, library, scope, [&](const Scope& row) {
            // The tests come before "unique", so a row that they reject does not use up its value.
            if ((!wanted || holds(*wanted, row, rows.place)) && !(unwanted && holds(*unwanted, row, rows.place)) &&
                (!unique || seen.insert(row.expand(*unique, rows.place)).second)) {
                combineRows(element, index + 1, library, row, visit);
            }
        });
        // The nested calls have already dealt with the remaining children; going on would combine
        // them a second time without this element's rows.
        return;
    }
    visit(scope);
}

// Holds the state of one document. The ids and references gathered are not reset, so each drawing
// needs a writer of its own.
class SvgWriter {
public:
    explicit SvgWriter(const ArtLibrary& library) : m_library(library) {}

    std::string write(const ArtNode& drawing, int width, int height, const Scope& scope) {
        m_svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}")"
                            R"( color-interpolation-filters="sRGB">)",
                            width, height);
        writeChildren(drawing, scope);
        m_svg += "<defs>";
        // Writing a definition may refer to further ones.
        for (size_t index = 0; index < m_references.size(); ++index) {
            // A copy, because writeNode may append to m_references and move its elements; for the
            // same reason the loop goes by index.
            const Reference reference = m_references[index];
            // An id written anywhere in the body, even after its first use, or by an earlier
            // definition needs nothing more. This also ends the loop when definitions refer to
            // each other, as each is written under its own id.
            if (!m_ids.contains(reference.id)) {
                // Definitions see only the palette, so their text does not depend on the values
                // around the element that refers to them.
                writeNode(lookUp(m_library.definitions, "definition", reference.id, reference.place),
                          m_library.palette);
            }
        }
        return m_svg + "</defs></svg>";
    }

private:
    struct Reference {
        std::string id;
        Place place;
    };

    void writeChildren(const ArtNode& parent, const Scope& scope) {
        for (const ArtNode& child : parent.children) {
            writeNode(child, scope);
        }
    }

    void writeNode(const ArtNode& node, const Scope& scope) {
        if (node.tag.empty()) {
            // White space shrinks to one space. Other text is escaped after expansion, so that a
            // value with "&" in it still gives well-formed XML.
            m_svg += trim(node.text).empty() ? " " : escapeXml(scope.expand(node.text, node.place));
        } else if (node.tag == "apply") {
            applyTemplate(node, scope);
        } else if (node.tag == "each") {
            forEachRow(node, m_library, scope, [&](const Scope& row) { writeChildren(node, row); });
        } else if (node.tag == "include") {
            // The path is relative to the folder of the file that holds the include, and the
            // included node sees the values in force here.
            writeNode(readArtFile(node.place.file.parent_path() / scope.expand(node.require("file"), node.place)),
                      scope);
        } else if (node.tag == "emoji") {
            writeEmoji(node, scope);
        } else if (node.tag == "feDropShadow") {
            // A rows element writes nothing itself; forEachRow reads it from its parent.
            writeDropShadow(node, scope);
        } else if (node.tag != "rows") {
            m_svg += '<' + node.tag;
            for (const auto& [name, value] : node.attributes) {
                writeAttribute(name, scope.expand(value, node.place), node.place);
            }
            m_svg += '>';
            writeChildren(node, scope);
            m_svg += "</" + node.tag + '>';
        }
    }

    void writeAttribute(const std::string& name, const std::string& value, const Place& place) {
        if (name == "id") {
            m_ids.insert(value);
        } else if (name == "href" && value.starts_with('#')) {
            m_references.push_back({value.substr(1), place});
        } else if (value.starts_with("url(#")) {
            // The id lies between the "#" and the bracket: in url(#glow) the bracket is at 9, so 9
            // - 5 = 4 characters are taken from 5 on.
            m_references.push_back({value.substr(5, value.find(')') - 5), place});
        }
        m_svg += fmt::format(R"( {}="{}")", name, escapeXml(value));
    }

    /// The template sees its caller's values; its own attributes are defaults for those that the call leaves out.
    void applyTemplate(const ArtNode& call, const Scope& scope) {
        const ArtNode& body =
            lookUp(m_library.templates, "template", scope.expand(call.require("template"), call.place), call.place);
        if (++m_depth > kDeepestTemplate) {
            throw Mistake(call.place, "the template applies itself");
        }
        Scope inner(&scope);
        for (const auto& [name, value] : call.attributes) {
            // Expanded in the caller's scope and not in the inner one, so that w="{w}" hands on
            // the caller's own w.
            inner.set(name, scope.expand(value, call.place));
        }
        for (const auto& [name, value] : body.attributes) {
            // "name" is what the template is looked up by, not a value. Defaults are expanded in
            // the inner scope, after the call's attributes are set: with h="{w / 2}" in the
            // template and w="8" in the call, h is worked out from 8.
            if (name != "name" && !call.find(name)) {
                inner.set(name, inner.expand(value, body.place));
            }
        }
        writeChildren(body, inner);
        --m_depth;
    }

    /// Centred on (x, y); other attributes go to a group around it.
    void writeEmoji(const ArtNode& node, const Scope& scope) {
        const auto number = [&](std::string_view name) {
            return parseNumber(scope.expand(node.require(name), node.place), node.place);
        };
        m_svg += "<g";
        for (const auto& [name, value] : node.attributes) {
            // These three place the image. The rest go through writeAttribute, so that a filter on
            // the group, say, brings in its definition.
            if (name != "x" && name != "y" && name != "size") {
                writeAttribute(name, scope.expand(value, node.place), node.place);
            }
        }
        const double size = number("size");
        // A size of 20 at (50, 40) puts the corner of the image at (40, 30). The text of the
        // element stands in href between two copies of kEmojiMark.
        m_svg += fmt::format(R"(><image x="{0:g}" y="{1:g}" width="{2:g}" height="{2:g}" href="{3}{4}{3}"/></g>)",
                             number("x") - size / 2, number("y") - size / 2, size, kEmojiMark,
                             scope.expand(trim(node.getContent()), node.place));
    }

    /// Spelled out, since librsvg 2.54 draws nothing at all through a filter that has this primitive.
    void writeDropShadow(const ArtNode& node, const Scope& scope) {
        const auto value = [&](std::string_view name, std::string_view standard) {
            const std::string* given = node.find(name);
            return escapeXml(given ? scope.expand(*given, node.place) : standard);
        };
        // The first feOffset moves nothing and only gives the input a name. Its blurred and
        // shifted copy, "cast", then cuts the flood to the shape of the shadow, and the last step
        // lays "caster" over that.
        m_svg +=
            fmt::format(R"(<feOffset result="caster"/><feGaussianBlur stdDeviation="{}"/>)"
                        R"(<feOffset dx="{}" dy="{}" result="cast"/><feFlood flood-color="{}" flood-opacity="{}"/>)"
                        R"(<feComposite in2="cast" operator="in"/><feComposite in="caster"/>)",
                        value("stdDeviation", "2"), value("dx", "2"), value("dy", "2"), value("flood-color", "#000"),
                        value("flood-opacity", "1"));
    }

    const ArtLibrary& m_library;
    std::string m_svg;
    // Every id written so far, in the body or in a definition.
    std::set<std::string> m_ids;
    // In the order met, with repeats; write skips those whose id is already there.
    std::vector<Reference> m_references;
    int m_depth = 0;
};

} // namespace

void forEachRow(const ArtNode& element, const ArtLibrary& library, const Scope& scope, const RowVisitor& visit) {
    combineRows(element, 0, library, scope, visit);
}

std::string writeSvg(const ArtNode& drawing, int width, int height, const ArtLibrary& library, const Scope& scope) {
    return SvgWriter(library).write(drawing, width, height, scope);
}

} // namespace pack
