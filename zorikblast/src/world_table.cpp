/*
 * Looks up a world's formation size, shot settings and move speeds in constant tables. world_setup
 * searches rows by their first world, while both speed functions use band to pick a column. No
 * state is kept between calls.
 */
#include "world_table.h"

#include <array>

namespace {

struct WorldRow {
    int32_t first_world;
    WorldSetup setup;
};

constexpr std::array<WorldRow, 6> kWorldRows{{
    {1, {6, 3, false, 0, 0}},
    {5, {7, 3, false, 0, 0}},
    {10, {7, 4, false, 0, 0}},
    {15, {8, 4, true, 4, 12}},
    {20, {8, 5, true, 5, 14}},
    {25, {8, 6, true, 6, 16}},
}};

// Bands of worlds 1-8, 9-16, 17-24, 25-32 and 33 on.
constexpr int32_t kWorldsPerBand = 8;
constexpr int kBandCount = 5;

// Clamped at both ends so the result can index the speed tables: world 8 gives 0, world 9 gives 1,
// and world 41 gives 5, cut to 4.
int band(int32_t world) {
    const int32_t b = (world - 1) / kWorldsPerBand;
    if (b < 0)
        return 0;
    return b >= kBandCount ? kBandCount - 1 : static_cast<int>(b);
}

constexpr std::array<int32_t, kBandCount> kStartSpeed{50, 54, 58, 62, 66};

struct SpeedRow {
    int32_t enemies_left;
    std::array<int32_t, kBandCount> speed;
};

constexpr std::array<SpeedRow, 4> kSpeedRows{{
    {10, {66, 68, 70, 72, 74}},
    {5, {75, 77, 79, 81, 83}},
    {2, {80, 82, 84, 86, 88}},
    {1, {90, 92, 94, 96, 98}},
}};

}  // namespace

WorldSetup world_setup(int32_t world) {
    WorldSetup setup = kWorldRows[0].setup;
    // The last row reached wins, so rows must stay in ascending first_world: world 12 passes 1, 5
    // and 10 and gets 7 by 4.
    for (const WorldRow& row : kWorldRows) {
        if (world >= row.first_world)
            setup = row.setup;
    }
    return setup;
}

int32_t world_start_move_speed(int32_t world) {
    return kStartSpeed[band(world)];
}

std::optional<int32_t> move_speed_for_enemies_left(int32_t world, int32_t enemies_left) {
    // KEPT(zorikblast-move-speed-steps): the formation speeds up only at 10, 5, 2 and 1 enemies
    // left, not with every kill.
    for (const SpeedRow& row : kSpeedRows) {
        if (row.enemies_left == enemies_left)
            return row.speed[band(world)];
    }
    return std::nullopt;
}
