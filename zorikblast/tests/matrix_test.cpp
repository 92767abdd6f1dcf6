// The formation's matrix and its bounding box, and the circle test of the ship's hits.
#include <gtest/gtest.h>

#include <vector>

#include "collision.h"
#include "formation.h"

namespace {

// Checks the arithmetic that other game steps rely on: how a column and row map to a byte of the
// matrix, how the live bytes shrink to a box, and when two circles touch. Cells are written
// through formation_index, and the box is then read back either through the raw pointer form or
// through matrix_box. The box is inclusive at both ends, so a single live cell has equal first and
// last values.
struct Cell {
    int32_t c;
    int32_t r;
};

struct BoxCase {
    const char* name;
    int32_t cols;
    int32_t rows;
    bool full_block;
    std::vector<Cell> live;
    MatrixBox expected;
};

// With nothing live, the first column and row stay above the last ones (9 and 6 against 0 and 0).
// Such an inverted box holds no cell, and its values must not be taken as positions.
TEST(GetMatrixDim, BoundingBoxOfTheLiveCellsWithinTheBlock) {
    const std::vector<BoxCase> cases = {
        {"full 6 x 3", 6, 3, true, {}, {0, 0, 5, 2}},
        {"one cell", 6, 3, false, {{3, 1}}, {3, 1, 3, 1}},
        {"corners", 8, 6, false, {{0, 5}, {7, 0}}, {0, 0, 7, 5}},
        {"middle columns", 6, 3, false, {{2, 0}, {4, 2}}, {2, 0, 4, 2}},
        {"none live: the start values", 6, 3, false, {}, {9, 6, 0, 0}},
        {"a live cell outside the block is not read", 2, 2, false, {{1, 1}, {5, 2}}, {1, 1, 1, 1}},
    };
    for (const BoxCase& test : cases) {
        FormationMatrix matrix{};
        if (test.full_block)
            fill_formation(matrix, test.cols, test.rows);
        for (const Cell& cell : test.live)
            matrix[formation_index(cell.c, cell.r)] = 1;
        // No expected box contains -1, so an output that the call failed to write shows up as a
        // mismatch.
        int32_t first_column = -1;
        int32_t first_row = -1;
        int32_t last_column = -1;
        int32_t last_row = -1;
        GetMatrixDim(matrix.data(), test.cols, test.rows, &first_column, &first_row, &last_column,
                     &last_row);
        EXPECT_EQ(test.expected.first_column, first_column) << test.name;
        EXPECT_EQ(test.expected.first_row, first_row) << test.name;
        EXPECT_EQ(test.expected.last_column, last_column) << test.name;
        EXPECT_EQ(test.expected.last_row, last_row) << test.name;
    }
}

TEST(GetMatrixDim, OnlyCellsEqualToOneCount) {
    FormationMatrix matrix{};
    // If any nonzero byte counted as live, this cell would pull the first column down to 1.
    matrix[formation_index(1, 1)] = 2;
    matrix[formation_index(2, 2)] = 1;
    const MatrixBox box = matrix_box(matrix, 6, 3);
    EXPECT_EQ(2, box.first_column);
    EXPECT_EQ(2, box.last_column);
}

// Columns lie one after another with nine bytes each, so cell (7, 5) is at 7 * 9 + 5 = 68, and a
// row number can be added directly to its column's start.
TEST(FormationMatrix, HoldsEveryCellOfEightColumnsOfSixRows) {
    // Cell (7, 5) has index 68: the matrix must hold 69 bytes or more.
    EXPECT_EQ(68, formation_index(7, 5));
    FormationMatrix matrix{};
    EXPECT_GE(matrix.size(), 69u);
    fill_formation(matrix, 8, 6);
    EXPECT_EQ(48, live_cells(matrix, 8, 6));
    EXPECT_EQ(1, matrix[68]);
    // The ninth byte of each column is never part of the block.
    for (int32_t c = 0; c < 8; ++c) {
        EXPECT_EQ(0, matrix[formation_index(c, 6)]);
    }
}

struct HitCase {
    int32_t x1, y1, r1, x2, y2, r2;
    int32_t expected;
};

// The squared distance must be strictly below the squared sum of the radii. Radii 3 and 8 give 11
// * 11 = 121, so an offset of 10 on one axis hits with 100 and an offset of 11 misses with 121.
// With both radii 0, even equal centres miss, because 0 is not below 0.
TEST(IsHit, CirclesOverlapWhenTheirCentresAreLessThanTheSumOfTheRadiiApart) {
    const std::vector<HitCase> cases = {
        {0, 0, 3, 0, 0, 8, 1},          // same centre
        {0, 0, 3, 10, 0, 8, 1},         // 10 < 11
        {0, 0, 3, 11, 0, 8, 0},         // 11 is not less than 11
        {0, 0, 3, -10, 0, 8, 1},        // either side
        {0, 0, 3, 0, -11, 8, 0},        // above
        {0, 0, 3, 7, 7, 8, 1},          // 98 < 121
        {0, 0, 3, 8, 8, 8, 0},          // 128 is not below 121
        {0, 0, 3, 12, 0, 8, 0},         // beyond the reach on one axis: rejected early
        {5, 5, 0, 5, 5, 0, 0},          // no radius: nothing overlaps
        {100, 200, 3, 106, 209, 8, 1},  // 36 + 81 = 117 < 121
        {100, 200, 3, 107, 209, 8, 0},  // 49 + 81 = 130
    };
    for (const HitCase& test : cases) {
        EXPECT_EQ(test.expected, IsHit(test.x1, test.y1, test.r1, test.x2, test.y2, test.r2))
            << test.x1 << "," << test.y1 << " r" << test.r1 << " vs " << test.x2 << "," << test.y2
            << " r" << test.r2;
    }
}

}  // namespace
