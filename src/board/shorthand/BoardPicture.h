#pragma once

#include "platform/data/Data.h"
#include "platform/math/Math.h"

namespace tv {

/// A board drawn as text: a symbol for each cell, with one character between neighbours for their edge, and between two
/// rows, if needed, a line for the edges there. docs/levels.md shows it.
class BoardPicture {
public:
    enum class Edge { Unmarked, Kept, Open };

    /// Throws a `DataError` for a picture that is not a rectangle.
    explicit BoardPicture(const Data& text);

    int columns() const { return m_columns; }
    int rows() const { return static_cast<int>(m_cellLines.size()); }
    char symbol(int column, int row) const { return at(m_cellLines, 2 * column, row); }
    Edge edgeRightOf(int column, int row) const { return edgeOf(at(m_cellLines, 2 * column + 1, row)); }
    Edge edgeBelow(int column, int row) const { return edgeOf(at(m_edgeLines, 2 * column, row)); }
    /// Of a cell, or with a half of an edge.
    Vec3 positionOf(Vec2 cell) const;

private:
    static char at(const std::vector<std::string>& lines, int place, int row);
    static Edge edgeOf(char mark);
    void addCellLine(const std::string& line, const Data& place);

    int m_columns = 0;
    std::vector<std::string> m_cellLines;
    /// The one below each row; often empty.
    std::vector<std::string> m_edgeLines;
};

}
