// The enemy formation's matrix: 9 cells per column, cell (c, r) at index 9c + r, 1 live and
// 0 empty. At most 8 columns and 6 rows are used.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int32_t kFormationMaxColumns = 8;
constexpr int32_t kFormationMaxRows = 6;
constexpr int32_t kCellsPerColumn = 9;
// FIX(zorikblast-matrix-size): guards against writing past the matrix: the last used cell,
// (7, 5), has index 68, so the matrix needs 69 bytes; 72 keeps it a whole number of words.
constexpr std::size_t kFormationBytes = 72;

using FormationMatrix = std::array<uint8_t, kFormationBytes>;

constexpr int32_t formation_index(int32_t column, int32_t row) {
    return kCellsPerColumn * column + row;
}

// The bounding box of the live cells within the columns x rows block: first and last column and
// row. It starts from first column 9, first row 6, last column 0 and last row 0, so with no live
// cell those are the result.
void GetMatrixDim(const uint8_t* matrix, int32_t columns, int32_t rows, int32_t* first_column,
                  int32_t* first_row, int32_t* last_column, int32_t* last_row);

struct MatrixBox {
    int32_t first_column = 0;
    int32_t first_row = 0;
    int32_t last_column = 0;
    int32_t last_row = 0;
    bool empty() const { return first_column > last_column; }
};

MatrixBox matrix_box(const FormationMatrix& matrix, int32_t columns, int32_t rows);

// Marks every cell of the columns x rows block live.
void fill_formation(FormationMatrix& matrix, int32_t columns, int32_t rows);

// Live cells in the columns x rows block.
int32_t live_cells(const FormationMatrix& matrix, int32_t columns, int32_t rows);
