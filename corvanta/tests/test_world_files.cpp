// The five world readers: their tables, their random start values, their messages and statuses,
// and the checks that keep a file from leaving a table missing or writing past one.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "framework/key_line.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "world.h"
#include "world_builder.h"
#include "world_files.h"

namespace {

std::string fixture(const std::string& name) {
    return read_file(std::string(FIXTURE_DIR) + "/" + name);
}

class WorldFiles : public WorldTest {
protected:
    // The fixture copied to the game's file name in the working directory.
    void install(const std::string& fixture_name, const std::string& game_name) {
        write_file("bmp/" + game_name, fixture(fixture_name));
    }
    // The sprite definitions the fish, predator and island readers need.
    void load_valid_currents_and_sprites() {
        install("ocean_grid.elf", "ocean.elf");
        install("sprite_20.elf", "sprite.elf");
        ASSERT_TRUE(read_currents().ok);
        ASSERT_TRUE(read_sprites().ok);
    }
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(WorldFiles, OceanGivesSizePeriodStepAndCurrentsInOrder) {
    install("ocean_grid.elf", "ocean.elf");
    testing::internal::CaptureStderr();
    const WorldFileResult result = read_currents();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(640, world_width);
    EXPECT_EQ(480, world_height);
    EXPECT_EQ(10, reset_period);
    EXPECT_EQ(2, scroll_step);
    ASSERT_EQ(4, current_count);
    EXPECT_EQ(319, current_table[1].area.x);
    EXPECT_EQ(641, current_table[1].area.w);
    EXPECT_EQ(2, current_table[1].direction);
    EXPECT_EQ(7, current_table[0].extra);
    EXPECT_EQ(2, current_table[1].drift);
    // Only the low 16 bits of a value count: 65544 is 8 and 65537 is 1.
    EXPECT_EQ(8, current_table[3].direction);
    EXPECT_EQ(1, current_table[3].drift);
    // The table has one zero record more than the file declares.
    EXPECT_EQ(0, current_table[4].area.w);
}

TEST_F(WorldFiles, SpritesFillTheirFramesAndTheOptionalValue) {
    install("sprite_q_bounds.elf", "sprite.elf");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(read_sprites().ok);
    // The "q" line before any "s" line and the fourth "q" of a two-frame definition are passed
    // over, reported in one line.
    EXPECT_EQ(
        "bmp/sprite.elf: 2 lines ignored: q:99,99,9,9 (no s line before it); q:30,0,10,10 (beyond "
        "the frames of its s line)\n",
        testing::internal::GetCapturedStderr());
    const SpriteDef& first = sprite_defs[0];
    EXPECT_EQ(1, first.box_x);
    EXPECT_EQ(4, first.box_h);
    EXPECT_EQ(5, first.extra1);
    EXPECT_EQ(2, first.frame_count);
    EXPECT_EQ(6, first.ticks_per_frame);
    EXPECT_EQ(77, first.extra2);
    // frame_count + 1 rectangles: the third "q" line still fits.
    EXPECT_EQ(3, first.frames_given);
    EXPECT_EQ(20, first.frame_rects[2].x);
    EXPECT_EQ(0, sprite_defs[1].extra2);  // a seven-value "s" line
    EXPECT_EQ(8, sprite_defs[1].frame_rects[0].y);
}

TEST_F(WorldFiles, FishGetRandomPositionsWithinTheWorldAndThePlayerLives) {
    load_valid_currents_and_sprites();
    install("fish_3.elf", "fish.elf");
    ASSERT_TRUE(read_fish().ok);
    ASSERT_EQ(3, fish_count);
    EXPECT_EQ(kAlive, fish_table[0].state);
    EXPECT_EQ(6, fish_table[0].speed);
    // "f:4,5,6,7": the fourth value is ignored; the "c" line between is another file's.
    EXPECT_EQ(4, fish_table[1].extra1);
    EXPECT_EQ(5, fish_table[1].extra2);
    EXPECT_EQ(6, fish_table[1].extra3);
    EXPECT_EQ(8, fish_table[2].extra1);
    for (int j = 0; j < fish_count; ++j) {
        const Fish& f = fish_table[j];
        EXPECT_TRUE(f.x >= 1 && f.x <= world_width) << j;
        EXPECT_TRUE(f.y >= 1 && f.y <= world_height) << j;
        EXPECT_TRUE(f.direction >= 1 && f.direction <= 9) << j;
        if (j > 0) {
            EXPECT_EQ(kFree, f.state);
            EXPECT_TRUE(f.speed >= 4 && f.speed <= 7) << j;
        }
    }
}

TEST_F(WorldFiles, PredatorsNeverStartWithDirectionFive) {
    load_valid_currents_and_sprites();
    for (int run = 0; run < 40; ++run) {
        std::free(predator_table);
        predator_table = nullptr;
        install("predator_4.elf", "predator.elf");
        ASSERT_TRUE(read_predators().ok);
        for (int k = 0; k < predator_count; ++k) {
            const Predator& p = predator_table[k];
            EXPECT_NE(5, p.direction);
            EXPECT_TRUE(p.speed >= 6 && p.speed <= 8);
            EXPECT_TRUE(p.ai_timer >= 1 && p.ai_timer <= 24);
        }
    }
}

TEST_F(WorldFiles, IslandsKeepTheirSixValues) {
    load_valid_currents_and_sprites();
    install("islands_2.elf", "islands.elf");
    ASSERT_TRUE(read_islands().ok);
    ASSERT_EQ(2, island_count);
    EXPECT_EQ(300, island_table[1].x);
    EXPECT_EQ(19, island_table[1].sprite);
    EXPECT_EQ(3, island_table[1].extra3);
}

TEST_F(WorldFiles, SurplusRecordLinesArePassedOverWithOneLine) {
    install("ocean_surplus.elf", "ocean.elf");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(read_currents().ok);
    // One before the "#" line, two beyond the n + 1 = 2 records.
    EXPECT_EQ(
        "bmp/ocean.elf: 3 lines ignored: c:0,0,10,10,6,0,1 (no # line before it); c:3,3,4,4,2,0,1 "
        "and 1 more (more records than the # line declares)\n",
        testing::internal::GetCapturedStderr());
    EXPECT_EQ(1, current_count);
    EXPECT_EQ(-1, current_table[0].area.x);
    EXPECT_EQ(1, current_table[1].area.x);

    install("sprite_20.elf", "sprite.elf");
    ASSERT_TRUE(read_sprites().ok);
    install("fish_surplus.elf", "fish.elf");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(read_fish().ok);
    EXPECT_EQ(
        "bmp/fish.elf: 2 lines ignored: f:1,1,1 (no # line before it); f:4,4,4 (more "
        "records than the # line declares)\n",
        testing::internal::GetCapturedStderr());
    EXPECT_EQ(3, fish_table[2].extra1);
}

// FIX(corvanta-world-file-named): a file cut short keeps its empty records, as a file of fewer
// record lines always did, and is named in one line with what it lacks; so are lines with fewer
// values than their kind reads (before, both played on without a word).
TEST_F(WorldFiles, AFileCutShortIsNamedInOneLine) {
    load_valid_currents_and_sprites();
    write_file("bmp/fish.elf", "#:4\nf:1,2,3\nf:4,5,6\nf:7,8\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(read_fish().ok);
    EXPECT_EQ(
        "bmp/fish.elf: 2 of its 4 records not given, left empty; 1 line ignored: f:7,8 (too "
        "few values)\n",
        testing::internal::GetCapturedStderr());
    EXPECT_EQ(4, fish_count);
    EXPECT_EQ(0, fish_table[2].speed);
    EXPECT_EQ(kAlive, fish_table[0].state);

    write_file("bmp/islands.elf", "#:2\ni:1,2,3,4,5,6\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(read_islands().ok);
    EXPECT_EQ("bmp/islands.elf: 1 of its 2 records not given, left empty\n",
              testing::internal::GetCapturedStderr());
}

// Whether the n + 1 records of a table are all zero.
template <typename Record>
bool all_zero(const Record* table, int16_t n) {
    const Record zero{};
    for (int k = 0; k <= n; ++k) {
        if (std::memcmp(&table[k], &zero, sizeof zero) != 0)
            return false;
    }
    return true;
}

// FIX(corvanta-world-count-bound): a "#" line the file's lines cannot fill gets its n + 1
// zero-filled records, n = 0 one (before, a count above the file's lines ended the game with
// status 255); the records no line gave are named in one line.
TEST_F(WorldFiles, ACountBeyondTheLinesOfTheFileGivesItsZeroRecords) {
    struct Case {
        const char* file;
        std::string text;
        WorldFileResult (*reader)();
        int16_t count;
        const char* said;
    };
    const Case cases[] = {
        {"islands.elf", "#:3", read_islands, 3,
         "bmp/islands.elf: 3 of its 3 records not given, left empty\n"},
        {"islands.elf", "#:0", read_islands, 0, ""},
        {"islands.elf", "#:100\n", read_islands, 100,
         "bmp/islands.elf: 100 of its 100 records not given, left empty\n"},
        // Only the low 16 bits count: 65636 is 100.
        {"islands.elf", "#:65636\n", read_islands, 100,
         "bmp/islands.elf: 100 of its 100 records not given, left empty\n"},
        {"predator.elf", "#:3\n", read_predators, 3,
         "bmp/predator.elf: 3 of its 3 records not given, left empty\n"},
        {"fish.elf", "#:5\n", read_fish, 5,
         "bmp/fish.elf: 5 of its 5 records not given, left empty\n"},
        {"ocean.elf", "#:9,640,480,10,1\n", read_currents, 9,
         "bmp/ocean.elf: 9 of its 9 records not given, left empty\n"},
    };
    for (const Case& c : cases) {
        free_world();
        if (std::string(c.file) != "ocean.elf")
            load_valid_currents_and_sprites();
        write_file(std::string("bmp/") + c.file, c.text);
        testing::internal::CaptureStderr();
        const WorldFileResult result = c.reader();
        EXPECT_EQ(c.said, testing::internal::GetCapturedStderr()) << c.text;
        ASSERT_TRUE(result.ok) << c.text << ": " << result.message;
        if (std::string(c.file) == "islands.elf") {
            EXPECT_EQ(c.count, island_count) << c.text;
            EXPECT_TRUE(all_zero(island_table, island_count)) << c.text;
        } else if (std::string(c.file) == "predator.elf") {
            EXPECT_EQ(c.count, predator_count) << c.text;
            EXPECT_TRUE(all_zero(predator_table, predator_count)) << c.text;
        } else if (std::string(c.file) == "fish.elf") {
            EXPECT_EQ(c.count, fish_count) << c.text;
            // Fish 0 is the player: alive, whatever its file gave it.
            EXPECT_EQ(kAlive, fish_table[0].state);
            fish_table[0].state = 0;
            EXPECT_TRUE(all_zero(fish_table, fish_count)) << c.text;
        } else {
            EXPECT_EQ(c.count, current_count) << c.text;
            EXPECT_TRUE(all_zero(current_table, current_count)) << c.text;
            EXPECT_EQ(640, world_width);
        }
    }

    // The record lines there are fill the table from its start.
    free_world();
    load_valid_currents_and_sprites();
    write_file("bmp/fish.elf", "#:100\nf:1,2,3\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(read_fish().ok);
    EXPECT_EQ("bmp/fish.elf: 99 of its 100 records not given, left empty\n",
              testing::internal::GetCapturedStderr());
    ASSERT_EQ(100, fish_count);
    EXPECT_EQ(1, fish_table[0].extra1);
    EXPECT_EQ(3, fish_table[0].extra3);
    EXPECT_TRUE(all_zero(fish_table + 1, 99));
}

// FIX(corvanta-world-count-bound): a count whose n + 1 records cannot be made (n + 1 below one
// record; a count above 32767 reads as one in 16 bits) is the allocation failure, status 1
// (before, a negative count gave the reading message and status 255).
// FIX(corvanta-count-named): the line names the count as the file gives it and its limit.
TEST_F(WorldFiles, ANegativeCountIsTheAllocationFailure) {
    struct Case {
        const char* file;
        std::string text;
        WorldFileResult (*reader)();
        const char* message;
    };
    const Case cases[] = {
        {"ocean.elf", fixture("ocean_negative_count.elf"), read_currents,
         "fatal error allocating ocean: a # count of -2, less than 0\n"},
        {"sprite.elf", "#:-1\n", read_sprites,
         "fatal error allocating sprite: a # count of -1, less than 0\n"},
        {"sprite.elf", "#:32768\n", read_sprites,
         "fatal error allocating sprite: a # count of 32768, more than 32767\n"},
        {"fish.elf", fixture("fish_negative_count.elf"), read_fish,
         "fatal error allocating fish: a # count of -1, less than 0\n"},
        {"predator.elf", "#:40000\np:1,2,3,4\n", read_predators,
         "fatal error allocating predator: a # count of 40000, more than 32767\n"},
        {"islands.elf", "#:-32768\n", read_islands,
         "fatal error allocating islands: a # count of -32768, less than 0\n"},
        {"islands.elf", "#:32768\n", read_islands,
         "fatal error allocating islands: a # count of 32768, more than 32767\n"},
        {"islands.elf", "#:65535\n", read_islands,
         "fatal error allocating islands: a # count of 65535, more than 32767\n"},
    };
    for (const Case& c : cases) {
        free_world();
        if (std::string(c.file) != "ocean.elf" && std::string(c.file) != "sprite.elf")
            load_valid_currents_and_sprites();
        write_file(std::string("bmp/") + c.file, c.text);
        testing::internal::CaptureStderr();
        const WorldFileResult result = c.reader();
        EXPECT_EQ("", testing::internal::GetCapturedStderr()) << c.text;
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(1, result.exit_status) << c.text;
        EXPECT_EQ(c.message, result.message) << c.text;
    }
    EXPECT_EQ(nullptr, island_table);
}

TEST_F(WorldFiles, LoadEndsTheProgramOnACountThatCannotBeAllocated) {
    load_valid_currents_and_sprites();
    write_file("bmp/islands.elf", "#:-1\n");
    EXPECT_EXIT(load_islands(), testing::ExitedWithCode(1),
                "^fatal error allocating islands: a # count of -1, less than 0\n$");
}

// FIX(corvanta-frame-count): a definition's frames that the file's lines cannot give end the game
// as a file that cannot be read.
TEST_F(WorldFiles, AFrameCountBeyondTheLinesOfTheFileIsFatal) {
    std::string twenty_defs = "#:20\n";
    for (int k = 0; k < 20; ++k)
        twenty_defs +=
            std::string(k == 0 ? "s:0,0,1,1,0,30000,1\n" : "s:0,0,1,1,0,1,1\n") + "q:0,0,1,1\n";
    write_file("bmp/sprite.elf", twenty_defs);
    const WorldFileResult result = read_sprites();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(255, result.exit_status);
    EXPECT_EQ("fatal error reading bmp/sprite.elf\n", result.message);
}

// The key token holds 255 characters: a "#" line or a record line of 254 or 255 is read whole;
// one of 256 is too long for it, and is read as a line without values (a "#" line so is fatal).
TEST_F(WorldFiles, ATokenOfUpTo255CharactersIsReadWhole) {
    // A token of `length` characters: `head`, zeros, and the last value's digit.
    auto token = [](const std::string& head, size_t length, char digit) {
        return head + std::string(length - head.size() - 1, '0') + digit;
    };
    for (size_t length : {254, 255, 256}) {
        const bool whole = length <= 255;
        free_world();
        load_valid_currents_and_sprites();
        write_file("bmp/islands.elf", token("#:", length, '1') + "\ni:7,2,3,4,5,6\n");
        testing::internal::CaptureStderr();
        WorldFileResult result = read_islands();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(whole, result.ok) << "# line of " << length;
        if (whole) {
            ASSERT_EQ(1, island_count) << "# line of " << length;
            EXPECT_EQ(7, island_table[0].x);
        } else {
            EXPECT_EQ(255, result.exit_status);
            EXPECT_EQ("fatal error reading bmp/islands.elf\n", result.message);
        }

        free_world();
        load_valid_currents_and_sprites();
        write_file("bmp/islands.elf", "#:1\n" + token("i:7,2,3,4,5,", length, '6') + "\n");
        testing::internal::CaptureStderr();
        result = read_islands();
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(result.ok) << "i line of " << length;
        EXPECT_EQ(whole ? 6 : 0, island_table[0].extra3) << "i line of " << length;
        EXPECT_EQ(whole, said.empty()) << "i line of " << length << ": " << said;
        if (!whole) {
            EXPECT_NE(std::string::npos, said.find("1 line ignored: i:7,2,3,4,5,0")) << said;
        }
    }
}

TEST_F(WorldFiles, WhatIsNoFileIsNamedInOneLineAndIsFatal) {
    ASSERT_EQ(0, mkdir("bmp", 0755));
    ASSERT_EQ(0, mkdir("bmp/ocean.elf", 0755));
    const WorldFileResult result = read_currents();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(255, result.exit_status);
    EXPECT_EQ("bmp/ocean.elf: not a regular file: Is a directory\n", result.message);
}

// Files whose content would leave a table missing, out of bounds or dividing by zero.
struct RejectedFile {
    const char* fixture;
    const char* game_file;
    WorldFileResult (*reader)();
    const char* message;
};

class RejectedWorldFile : public WorldFiles, public testing::WithParamInterface<RejectedFile> {};

TEST_P(RejectedWorldFile, GivesItsReadingMessageAndStatus255) {
    const RejectedFile& c = GetParam();
    if (std::string(c.game_file) != "ocean.elf" && std::string(c.game_file) != "sprite.elf")
        load_valid_currents_and_sprites();
    install(c.fixture, c.game_file);
    const WorldFileResult result = c.reader();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(255, result.exit_status);
    EXPECT_EQ(c.message, result.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedWorldFile,
    testing::Values(RejectedFile{"ocean_reset_zero.elf", "ocean.elf", read_currents,
                                 "fatal error reading bmp/ocean.elf\n"},
                    RejectedFile{"ocean_hash_short.elf", "ocean.elf", read_currents,
                                 "fatal error reading bmp/ocean.elf\n"},
                    RejectedFile{"ocean_no_hash.elf", "ocean.elf", read_currents,
                                 "fatal error reading bmp/ocean.elf\n"},
                    // FIX(corvanta-count-named): the count is named, and the 20 it lacks.
                    RejectedFile{"sprite_19.elf", "sprite.elf", read_sprites,
                                 "fatal error reading bmp/sprite.elf: a # count of 19, fewer than "
                                 "the 20 definitions the game names\n"},
                    RejectedFile{"sprite_declared_21_given_20.elf", "sprite.elf", read_sprites,
                                 "fatal error reading bmp/sprite.elf\n"},
                    RejectedFile{"sprite_def_without_q.elf", "sprite.elf", read_sprites,
                                 "fatal error reading bmp/sprite.elf\n"},
                    RejectedFile{"sprite_frame_count_zero.elf", "sprite.elf", read_sprites,
                                 "fatal error reading bmp/sprite.elf\n"},
                    RejectedFile{"islands_bad_sprite.elf", "islands.elf", read_islands,
                                 "fatal error reading bmp/islands.elf\n"},
                    RejectedFile{"islands_negative_sprite.elf", "islands.elf", read_islands,
                                 "fatal error reading bmp/islands.elf\n"}));

TEST_F(WorldFiles, AMissingFileGivesItsReadingMessage) {
    struct Case {
        WorldFileResult (*reader)();
        const char* message;
    };
    const Case cases[] = {
        {read_currents, "fatal error reading bmp/ocean.elf\n"},
        {read_sprites, "fatal error reading bmp/sprite.elf\n"},
        {read_fish, "fatal error reading bmp/fish.elf\n"},
        {read_predators, "fatal error reading bmp/predator.elf\n"},
        {read_islands, "fatal error reading bmp/islands.elf\n"},
    };
    for (const Case& c : cases) {
        const WorldFileResult result = c.reader();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(255, result.exit_status);
        EXPECT_EQ(c.message, result.message);
    }
}

void* no_memory(size_t, size_t) {
    return nullptr;
}

TEST_F(WorldFiles, ATextThatCannotBeHeldLeavesNoTableAndIsFatal) {
    install("ocean_grid.elf", "ocean.elf");
    key_line_text_allocator = no_memory;
    const WorldFileResult result = read_currents();
    key_line_text_allocator = calloc;
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(255, result.exit_status);
    EXPECT_EQ("fatal error reading bmp/ocean.elf\n", result.message);
    EXPECT_EQ(nullptr, current_table);
}

TEST_F(WorldFiles, LoadEndsTheProgramWithTheMessageAndStatus) {
    install("ocean_reset_zero.elf", "ocean.elf");
    EXPECT_EXIT(load_currents(), testing::ExitedWithCode(255),
                "^fatal error reading bmp/ocean.elf\n$");
}

}  // namespace
