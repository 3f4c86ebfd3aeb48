/*
 * Draws each frame of a sheet, cuts it to its visible part, packs the pieces onto one texture and
 * writes that texture with a binary record for each frame. The work passes through a vector of
 * Cell: makeCell fills in the bitmap, arrange sets x and y through pointers, and describe reads
 * both. So the records can be made only after composeTexture has returned. They keep the order of
 * the sheet's frames, whatever order the packing used.
 */
#include "tools/pack/art/SheetBuilder.h"

#include "Classes/resources/SheetFormat.h"
#include "tools/pack/art/ImageFiles.h"
#include "tools/pack/art/Rasteriser.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace pack {
namespace {

namespace format = zolta::sheet;

// In pixels. One more than this is what arrange returns when a cell is too wide, a height that no
// width tried can match.
constexpr int kLargestTexture = 2048;
constexpr int kBorder = kPixelsPerPoint;
/// No ETC1 block, of the texture or of its half, is shared by two frames.
constexpr int kCellPitch = 4 * kPixelsPerPoint;

struct Cell {
    const Drawing* drawing;
    PixelBox visible; ///< Within the drawing.
    bool isTurned;
    Bitmap bitmap; ///< As it lies in the texture.
    int x = 0;
    int y = 0;
};

// The grid cells that one side takes up, with a border at both ends, rounded up. At 2 pixels to
// the point the border is 2 and the pitch 8, so 5 pixels need 9 and take 2 cells.
int spanOf(int pixels) {
    return (pixels + 2 * kBorder + kCellPitch - 1) / kCellPitch;
}

Cell makeCell(const Drawing& drawing) {
    const Bitmap whole = rasterise(drawing);
    const PixelBox visible =
        drawing.mayTrim ? whole.findVisibleBox(kPixelsPerPoint) : PixelBox{0, 0, whole.width, whole.height};
    // A drawing that may not be trimmed is not turned either, so it lies in the texture just as it
    // was drawn.
    const bool isTurned = drawing.mayTrim && visible.height > visible.width;
    const Bitmap trimmed = whole.cropped(visible);
    return {&drawing, visible, isTurned, isTurned ? trimmed.turnedClockwise() : trimmed};
}

/// Drops each cell where the skyline of those before it is lowest. Returns the height used; too much if one is too
/// wide.
int arrange(const std::vector<Cell*>& cells, int width) {
    // The height used so far in each column of the grid, counted in grid cells and not in pixels.
    std::vector<int> skyline(width / kCellPitch);
    for (Cell* cell : cells) {
        const int span = spanOf(cell->bitmap.width);
        int bestColumn = -1;
        int bestRow = 0;
        for (int column = 0; column + span <= static_cast<int>(skyline.size()); ++column) {
            const int row = *std::max_element(skyline.begin() + column, skyline.begin() + column + span);
            // Only a strictly lower row wins, so a tie goes to the leftmost column.
            if (bestColumn < 0 || row < bestRow) {
                bestColumn = column;
                bestRow = row;
            }
        }
        if (bestColumn < 0) {
            return kLargestTexture + 1;
        }
        // All the columns under the cell rise to one height, so a gap beneath it is lost. A
        // skyline of 2, 0 becomes 3, 3 under a cell two columns wide and one row high.
        std::fill_n(skyline.begin() + bestColumn, span, bestRow + spanOf(cell->bitmap.height));
        cell->x = bestColumn * kCellPitch + kBorder;
        cell->y = bestRow * kCellPitch + kBorder;
    }
    // At least one row, so that a sheet without frames still gets a texture with a height.
    return std::max(*std::max_element(skyline.begin(), skyline.end()), 1) * kCellPitch;
}

Bitmap composeTexture(std::vector<Cell>& cells, const Place& place) {
    std::vector<Cell*> tallestFirst;
    tallestFirst.reserve(cells.size());
    for (Cell& cell : cells) {
        tallestFirst.push_back(&cell);
    }
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [](const Cell* a, const Cell* b) { return a->bitmap.height > b->bitmap.height; });
    // The width doubles until the result is no taller than wide. Each try that places all cells
    // overwrites every position an earlier one left.
    for (int width = kCellPitch; width <= kLargestTexture; width *= 2) {
        if (const int height = arrange(tallestFirst, width); height <= width) {
            Bitmap texture(width, height);
            for (const Cell& cell : cells) {
                texture.paste(cell.bitmap, cell.x, cell.y, kBorder);
            }
            return texture;
        }
    }
    throw Mistake(place, fmt::format("the sheet does not fit {0} x {0} pixels", kLargestTexture));
}

void putWord(std::string& bytes, size_t at, uint32_t word) {
    for (size_t index = 0; index < 4; ++index) {
        // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
        bytes[at + index] = static_cast<char>(word >> 8 * index);
    }
}

std::string describe(const Cell& cell) {
    std::string record(format::kRecordSize, '\0');
    // Takes half pixels, so that the centre of a box with an odd side is still a whole number, and
    // stores points. In a drawing 100 pixels wide, a box at 10 that is 40 wide has the offset 20 +
    // 40 - 100 = -40, which is 20 pixels left of the centre.
    const auto putPoints = [&](size_t at, std::initializer_list<int> halfPixels) {
        for (const int value : halfPixels) {
            putWord(record, at, std::bit_cast<uint32_t>(static_cast<float>(value) / (2 * kPixelsPerPoint)));
            at += 4;
        }
    };
    const PixelBox& box = cell.visible;
    const int width = cell.drawing->width * kPixelsPerPoint;
    const int height = cell.drawing->height * kPixelsPerPoint;
    // The size is that of the box before turning; for a turned cell the area in the texture has
    // width and height swapped.
    putPoints(format::kRectAt, {2 * cell.x, 2 * cell.y, 2 * box.width, 2 * box.height});
    // From centre to centre, with y upwards.
    putPoints(format::kOffsetAt, {2 * box.x + box.width - width, height - 2 * box.y - box.height});
    putPoints(format::kOriginalSizeAt, {2 * width, 2 * height});
    record[format::kRotatedAt] = cell.isTurned ? 1 : 0;
    // Overwrites as many bytes as the name has, so the zeros after it stay and the record keeps
    // its size. The name has to fit between kFrameNameAt and the end of the record.
    return record.replace(format::kFrameNameAt, cell.drawing->name.size(), cell.drawing->name);
}

} // namespace

void writeSheet(Output& output, const std::string& name, const Sheet& sheet) {
    const Place place = sheet.frames.empty() ? Place{name} : sheet.frames.back().place;
    const std::string texture = name + '.' + (sheet.texture.empty() ? "png" : sheet.texture);
    const std::string textureFile = Path(texture).filename().string();
    if (textureFile.size() > format::kLongestName) {
        throw Mistake(place, "the name of the sheet is too long");
    }
    std::vector<Cell> cells;
    for (const Drawing& drawing : sheet.frames) {
        cells.push_back(makeCell(drawing));
    }
    writeImageForBothScreens(output, texture, composeTexture(cells, place), place);

    std::string bytes(format::kHeaderSize, '\0');
    putWord(bytes, 0, format::kMagic);
    putWord(bytes, format::kCountAt, static_cast<uint32_t>(cells.size()));
    putWord(bytes, format::kFormatAt, format::kNewestFormat);
    bytes.replace(format::kTextureNameAt, textureFile.size(), textureFile);
    for (const Cell& cell : cells) {
        bytes += describe(cell);
    }
    output.write(name + ".plistb", bytes);
}

} // namespace pack
