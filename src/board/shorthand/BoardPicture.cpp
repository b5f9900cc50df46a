/*
 * Parses a drawn board into rows of cells and the lines of edges between them, and answers lookups
 * by column and row. In a row, even places hold symbols and odd places the edges to the right; in
 * an edge line, the even places hold the edges below the cells. Each accepted row also adds an
 * empty edge line, so both lists stay equally long.
 */
#include "board/shorthand/BoardPicture.h"

#include "board/grid/GridBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace tv {

BoardPicture::BoardPicture(const Data& text)
{
    std::istringstream lines(text.asText());
    size_t index = 0;
    for (std::string line; std::getline(lines, line); ++index) {
        const Data place = text.lineOfText(index);
        // A line of spaces becomes empty here, as npos + 1 is 0. A row can't end in blank cells,
        // since they are cut before counting.
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.empty())
            continue;
        if (line.find_first_not_of(" -:+") != std::string::npos)
            addCellLine(line, place);
        else if (m_edgeLines.empty() || !m_edgeLines.back().empty())
            place.fail("a line of edges must follow a row of cells");
        else
            m_edgeLines.back() = line;
    }
    // The last row has nothing below it, so its edge line must still be empty.
    if (m_cellLines.empty() || !m_edgeLines.back().empty())
        text.fail("a board's picture must end with a row of cells");
}

void BoardPicture::addCellLine(const std::string& line, const Data& place)
{
    // Each symbol is one byte, so a character of several would be read as a cell and an edge of nonsense.
    if (const auto wide = std::ranges::find_if(line, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        wide != line.end()) {
        const auto lead = static_cast<unsigned char>(*wide);
        const size_t size = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
        place.fail(fmt::format("row {} of the board has '{}'; a picture is drawn in ASCII", rows(),
            std::string_view(line).substr(static_cast<size_t>(wide - line.begin()), size)));
    }
    // Five characters, as in "A|B C", make (5 + 1) / 2 = 3 cells.
    const int cells = static_cast<int>(line.size() + 1) / 2;
    if (m_cellLines.empty())
        m_columns = cells;
    if (cells != m_columns)
        place.fail(fmt::format("row {} of the board has {} cells, but the first has {}", rows(), cells, m_columns));
    for (size_t i = 1; i < line.size(); i += 2) {
        if (std::string_view(" |:").find(line[i]) == std::string_view::npos)
            place.fail(fmt::format("row {} of the board has '{}' between cells, not a space, | or :", rows(), line[i]));
    }
    m_cellLines.push_back(line);
    m_edgeLines.emplace_back();
}

char BoardPicture::at(const std::vector<std::string>& lines, int place, int row)
{
    // Lines are stored without trailing spaces, so a place past the end reads as a space.
    const std::string& line = lines.at(static_cast<size_t>(row));
    return place < std::ssize(line) ? line[static_cast<size_t>(place)] : ' ';
}

BoardPicture::Edge BoardPicture::edgeOf(char mark)
{
    if (mark == '|' || mark == '-')
        return Edge::Kept;
    return mark == ':' ? Edge::Open : Edge::Unmarked;
}

Vec3 BoardPicture::positionOf(Vec2 cell) const
{
    // Rows run towards negative z: cell (1.5, 2) lies at the upper left plus (1.5, 0, -2).
    return GridBuilder::v3UpperLeftOf(columns(), rows(), 1) + Vec3(cell.x, 0, -cell.y);
}

}
