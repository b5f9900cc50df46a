#include "board/shorthand/BoardPicture.h"

#include "board/grid/GridBuilder.h"

#include <fmt/core.h>

#include <sstream>

namespace tv {

BoardPicture::BoardPicture(const Data& text)
{
    std::istringstream lines(text.asText());
    for (std::string line; std::getline(lines, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.empty())
            continue;
        if (line.find_first_not_of(" -:+") != std::string::npos)
            addCellLine(line, text);
        else if (m_edgeLines.empty() || !m_edgeLines.back().empty())
            text.fail("a line of edges must follow a row of cells");
        else
            m_edgeLines.back() = line;
    }
    if (m_cellLines.empty() || !m_edgeLines.back().empty())
        text.fail("a board's picture must end with a row of cells");
}

void BoardPicture::addCellLine(const std::string& line, const Data& text)
{
    const int cells = static_cast<int>(line.size() + 1) / 2;
    if (m_cellLines.empty())
        m_columns = cells;
    if (cells != m_columns)
        text.fail(fmt::format("row {} of the board has {} cells, but the first has {}", rows(), cells, m_columns));
    for (size_t i = 1; i < line.size(); i += 2) {
        if (std::string_view(" |:").find(line[i]) == std::string_view::npos)
            text.fail(fmt::format("row {} of the board has '{}' between cells, not a space, | or :", rows(), line[i]));
    }
    m_cellLines.push_back(line);
    m_edgeLines.emplace_back();
}

char BoardPicture::at(const std::vector<std::string>& lines, int place, int row)
{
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
    return GridBuilder::v3UpperLeftOf(columns(), rows(), 1) + Vec3(cell.x, 0, -cell.y);
}

}
