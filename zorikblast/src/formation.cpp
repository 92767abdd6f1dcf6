/*
 * Fills and scans the enemy matrix, visiting only the columns x rows block that the caller names.
 * The bounding box and the live count are worked out afresh from the cells at each call, so a box
 * goes stale once a cell changes.
 */
#include "formation.h"

namespace {
// Both start values lie above the largest used indices, 7 and 5, so the first live cell replaces
// them; if none does, MatrixBox::empty sees 9 > 0.
constexpr int32_t kNoFirstColumn = 9;
constexpr int32_t kNoFirstRow = 6;
}  // namespace

void GetMatrixDim(const uint8_t* matrix, int32_t columns, int32_t rows, int32_t* first_column,
                  int32_t* first_row, int32_t* last_column, int32_t* last_row) {
    *first_column = kNoFirstColumn;
    *first_row = kNoFirstRow;
    *last_column = 0;
    *last_row = 0;
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            if (matrix[formation_index(c, r)] != 1)
                continue;
            // The four tests are independent because a lone live cell is both first and last.
            if (c < *first_column)
                *first_column = c;
            if (r < *first_row)
                *first_row = r;
            if (c > *last_column)
                *last_column = c;
            if (r > *last_row)
                *last_row = r;
        }
    }
}

MatrixBox matrix_box(const FormationMatrix& matrix, int32_t columns, int32_t rows) {
    MatrixBox box;
    GetMatrixDim(matrix.data(), columns, rows, &box.first_column, &box.first_row, &box.last_column,
                 &box.last_row);
    return box;
}

void fill_formation(FormationMatrix& matrix, int32_t columns, int32_t rows) {
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r)
            matrix[formation_index(c, r)] = 1;
    }
}

int32_t live_cells(const FormationMatrix& matrix, int32_t columns, int32_t rows) {
    int32_t n = 0;
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r)
            n += matrix[formation_index(c, r)] == 1 ? 1 : 0;
    }
    return n;
}
