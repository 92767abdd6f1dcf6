// The worst world files that fit under the text cap, one table per reader: each row builds the
// file that drives one sum or product of the file's values as far as it goes, and the reader must
// end as its rules say and hold no more heap at once than the bound its limits give. The peak is
// counted in the sanitizer build; the normal build checks the outcome alone.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "frame_work.h"
#include "framework/key_line.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "world.h"
#include "world_builder.h"
#include "world_files.h"

namespace {

constexpr size_t kTextCap = kKeyLineTextMaxSize;
// The text is held whole while it is read: its size and the NUL after it.
constexpr size_t kTextHeld = kTextCap + 1;
// A full table: n + 1 records of the largest "#" count.
constexpr size_t kFullTable = static_cast<size_t>(kLargestWorldCount) + 1;
// The reading's own strings besides the tables: the one summary line and the first token of each
// reason a line is passed over for (a few hundred bytes); 64 KiB leaves room for the library's
// small blocks.
constexpr size_t kBookkeeping = 64 * 1024;

// `head`, then as many copies of `line` as fit before `tail` within the text cap, then `tail`.
std::string up_to_the_cap(const std::string& head, const std::string& line,
                          const std::string& tail = "") {
    std::string text = head;
    const size_t copies = (kTextCap - head.size() - tail.size()) / line.size();
    text.reserve(kTextCap);
    for (size_t k = 0; k < copies; ++k)
        text += line;
    return text + tail;
}

// `copies` copies of `line`.
std::string repeated(const std::string& line, int copies) {
    std::string text;
    text.reserve(line.size() * static_cast<size_t>(copies));
    for (int k = 0; k < copies; ++k)
        text += line;
    return text;
}

// `head` and blank lines (no key lines, but lines of the file) that fill the text to the cap.
std::string padded_to_the_cap(const std::string& head) {
    return head + std::string(kTextCap - head.size(), '\n');
}

// How many copies of `line` a text holds.
long copies_in(const std::string& text, const std::string& line) {
    long count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

// The summary of `ignored` lines passed over for one reason, the first being `first`.
std::string ignored_line(const char* path, long ignored, const std::string& first,
                         const char* reason) {
    return std::string(path) + ": " + std::to_string(ignored) + " lines ignored: " + first +
           " and " + std::to_string(ignored - 1) + " more (" + reason + ")\n";
}

// The most records of the kind `field` names that keep a frame's work within the limit, beside the
// counts read so far.
int16_t most_that_fit(int64_t WorldCounts::*field) {
    WorldCounts counts = world_counts();
    int16_t most = 0;
    for (counts.*field = 1; counts.*field <= kLargestWorldCount; ++(counts.*field)) {
        if (world_frame_work(counts) > kWorldFrameWorkLimit)
            break;
        most = static_cast<int16_t>(counts.*field);
    }
    return most;
}

// The allocation failure of a "#" count of `count` past the `most` a frame has room for.
std::string past_the_frame(const char* table, long count, int16_t most) {
    return std::string("fatal error allocating ") + table + ": a # count of " +
           std::to_string(count) + ", more than the " + std::to_string(most) +
           " a frame has room for\n";
}

// What a row's reader is expected to end with.
struct Outcome {
    bool ok;
    int exit_status;      // when not ok
    std::string message;  // when not ok
    std::string said;     // on standard error while it read
};

Outcome read_whole(std::string said) {
    return Outcome{true, 0, "", std::move(said)};
}

Outcome fatal(int exit_status, std::string message) {
    return Outcome{false, exit_status, std::move(message), ""};
}

class WorldFileBounds : public WorldTest {
protected:
    // Writes `text` as the game's `file`, runs `reader` on it, checks its outcome and returns the
    // most heap it held at once (0 in a build that does not count).
    size_t read_measured(const char* file, const std::string& text, WorldFileResult (*reader)(),
                         const Outcome& expected, const std::string& row) {
        write_file(std::string("bmp/") + file, text);
        WorldFileResult result;
        testing::internal::CaptureStderr();
        const size_t peak = allocation_peak([&] { result = reader(); });
        EXPECT_EQ(expected.said, testing::internal::GetCapturedStderr()) << row;
        EXPECT_EQ(expected.ok, result.ok) << row << ": " << result.message;
        if (!expected.ok) {
            EXPECT_EQ(expected.exit_status, result.exit_status) << row;
            EXPECT_EQ(expected.message, result.message) << row;
        }
        // Where the heap is counted, the text alone is held while it is read.
        if (allocation_peak_measurable()) {
            EXPECT_GE(peak, text.size() + 1) << row;
        }
        RecordProperty(row, std::to_string(peak));
        return peak;
    }
    // The ocean, sprites and `fish` fish that the fish, predator and island readers build on.
    void read_world_before(const std::string& ocean_head, int fish = 0) {
        write_file("bmp/ocean.elf", ocean_head);
        testing::internal::CaptureStderr();  // the currents it declares and does not give
        const bool read = read_currents().ok;
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(read) << ocean_head;
        world_builder::make_sprites();
        if (fish > 0)
            world_builder::make_fish(fish, 100, 100);
    }
    TempDir dir_{TempDir::Mode::enter};
};

// The rectangles all sprite definitions hold.
long rectangles_held() {
    long held = 0;
    for (int k = 0; k <= sprite_def_count; ++k) {
        if (sprite_defs[k].frame_rects != nullptr)
            held += sprite_defs[k].frame_count + 1;
    }
    return held;
}

// `definitions` "s" lines of `frames` frames, each with one "q" line.
std::string definitions_of(int definitions, int frames) {
    return repeated("s:0,0,8,8,0," + std::to_string(frames) + ",1\nq:0,0,8,8\n", definitions);
}

// FIX(corvanta-sprite-frame-bound): the frames of all definitions together stay within
// kSpriteFrameLimit; one rectangle more is the allocation failure, which leaves no definitions.
// FIX(corvanta-frames-given-count): "q" lines past a definition's 32768 rectangles are passed
// over, not written before them.
TEST_F(WorldFileBounds, SpriteFilesHoldTheTextOneTableAndTheFrameLimit) {
    // Bound: the text, a full table of definitions and the frames they may hold together; a file
    // that asks for more frames ends before it gets them.
    const size_t bound = kTextHeld + kFullTable * sizeof(SpriteDef) +
                         static_cast<size_t>(kSpriteFrameLimit) * sizeof(SDL_Rect) + kBookkeeping;
    // Twenty definitions holding the limit exactly: seven of 32767 frames, twelve of one and one
    // of the rest; the blank lines that pad the file make it long enough for 32767 frames.
    const int rest = static_cast<int>(kSpriteFrameLimit - 7 * 32768 - 12 * 2) - 1;
    const std::string at_the_limit =
        "#:20\n" + definitions_of(7, 32767) + definitions_of(1, rest) + definitions_of(12, 1);
    const std::string past_the_limit = "#:20\n" + definitions_of(7, 32767) +
                                       definitions_of(1, rest) + definitions_of(11, 1) +
                                       definitions_of(1, 2);
    // One definition of 32767 frames (32768 rectangles) and "q" lines to the cap, then the other
    // nineteen the drawing needs.
    const std::string many_frames =
        up_to_the_cap("#:20\ns:0,0,8,8,0,32767,1\n", "q:0,0,8,8\n", definitions_of(19, 1));
    const long frames_beyond = copies_in(many_frames, "q:0,0,8,8\n") - 19 - 32768;
    const Outcome no_memory = fatal(1, "fatal error allocating sprite\n");
    struct Row {
        const char* what;
        std::string text;
        Outcome outcome;
        // What a file read whole leaves:
        int16_t count;        // sprite_def_count
        long held;            // rectangles held by all definitions
        int32_t first_given;  // "q" lines taken by the first definition
    };
    const Row rows[] = {
        // 983 KB that asked for 8.6 GB: 32768 definitions of 32767 frames. The "#" count, not the
        // text, limits the definitions, so the file at the cap asks for no more.
        {"32767 definitions of 32767 frames", "#:32767\n" + definitions_of(32768, 32767), no_memory,
         0, 0, 0},
        {"frames of all definitions at the limit", padded_to_the_cap(at_the_limit), read_whole(""),
         20, kSpriteFrameLimit, 1},
        {"one rectangle past the limit", padded_to_the_cap(past_the_limit), no_memory, 0, 0, 0},
        {"q lines past a definition's 32768 rectangles", many_frames,
         read_whole(ignored_line("bmp/sprite.elf", frames_beyond, "q:0,0,8,8",
                                 "beyond the frames of its s line")),
         20, 32768 + 19 * 2, 32768},
        {"the most definitions, each of one frame",
         padded_to_the_cap("#:32767\n" + definitions_of(32768, 1)), read_whole(""), 32767,
         32768 * 2, 1},
    };
    for (const Row& row : rows) {
        free_world();
        const size_t peak =
            read_measured("sprite.elf", row.text, read_sprites, row.outcome, row.what);
        EXPECT_LE(peak, bound) << row.what;
        if (!row.outcome.ok) {
            EXPECT_EQ(nullptr, sprite_defs) << row.what;
            EXPECT_EQ(0, sprite_def_count) << row.what;
            continue;
        }
        ASSERT_NE(nullptr, sprite_defs) << row.what;
        EXPECT_EQ(row.count, sprite_def_count) << row.what;
        EXPECT_EQ(row.held, rectangles_held()) << row.what;
        EXPECT_EQ(row.first_given, sprite_defs[0].frames_given) << row.what;
    }
}

TEST_F(WorldFileBounds, OceanFilesHoldTheTextAndOneTable) {
    // Bound: the text and a full table of currents. The world's size sizes nothing. The ocean is
    // read first, so no records of other files are there to be tested against its currents: 32767
    // currents alone take a frame's recount, well within kWorldFrameWorkLimit.
    const size_t bound = kTextHeld + kFullTable * sizeof(Current) + kBookkeeping;
    const std::string current = "c:0,0,0,0,0,0,0\n";
    const std::string most_currents = up_to_the_cap("#:32767,32767,32767,32767,32767\n", current);
    struct Row {
        const char* what;
        std::string text;
        Outcome outcome;
        int16_t count, width, height;
    };
    const Row rows[] = {
        {"the most currents, and lines beyond them", most_currents,
         read_whole(ignored_line("bmp/ocean.elf", copies_in(most_currents, current) - 32768,
                                 "c:0,0,0,0,0,0,0", "more records than the # line declares")),
         32767, 32767, 32767},
        {"the largest world", padded_to_the_cap("#:0,32767,32767,32767,32767\n"), read_whole(""), 0,
         32767, 32767},
        {"the most negative world", padded_to_the_cap("#:0,-32768,-32768,-32768,-32768\n"),
         read_whole(""), 0, -32768, -32768},
    };
    for (const Row& row : rows) {
        free_world();
        const size_t peak =
            read_measured("ocean.elf", row.text, read_currents, row.outcome, row.what);
        EXPECT_LE(peak, bound) << row.what;
        EXPECT_EQ(row.count, current_count) << row.what;
        EXPECT_EQ(row.width, world_width) << row.what;
        EXPECT_EQ(row.height, world_height) << row.what;
    }
}

// Whether a random start lies where random_upto(size) puts it: 1 to size, or, for a size below
// 1, from above size to 1.
bool start_within(int16_t position, int16_t size) {
    return size >= 1 ? position >= 1 && position <= size : position > size && position <= 1;
}

// FIX(corvanta-world-pair-bound), FIX(corvanta-world-frame-bound): fish whose steps, blits and
// tests against the currents would take a frame's work past kWorldFrameWorkLimit are the
// allocation failure, which names the count and the most that fit, and no table is made.
TEST_F(WorldFileBounds, FishFilesHoldTheTextAndOneTable) {
    // Bound: the text and a full table of fish. Their starts are drawn, not sized, from the world.
    const size_t bound = kTextHeld + kFullTable * sizeof(Fish) + kBookkeeping;
    const std::string fish = "f:0,0,0\n";
    auto fish_file = [&](long count) {
        return up_to_the_cap("#:" + std::to_string(count) + "\n", fish);
    };
    auto taken = [&](const std::string& text, int16_t count) {
        return read_whole(ignored_line("bmp/fish.elf", copies_in(text, fish) - (count + 1),
                                       "f:0,0,0", "more records than the # line declares"));
    };
    struct Row {
        const char* what;
        const char* ocean;
        long count;  // the "#" line's; -1: the most that fit, -2: one more
        bool ok;
        int16_t width, height;
    };
    const Row rows[] = {
        {"fish to the frame limit in the largest world", "#:0,32767,32767,1,0\n", -1, true, 32767,
         32767},
        {"fish to the frame limit in the most negative world", "#:0,-32768,-32768,1,0\n", -1, true,
         -32768, -32768},
        {"fish to the frame limit beside 32 currents", "#:32,1280,960,1,0\n", -1, true, 1280, 960},
        {"one fish past the frame limit beside 32 currents", "#:32,1280,960,1,0\n", -2, false, 0,
         0},
        {"the most fish", "#:0,1280,960,1,0\n", 32767, false, 0, 0},
        // 32767 x 32767 tests a frame, from two files of a few bytes before the lines.
        {"the most fish against the most currents", "#:32767,1280,960,1,0\n", 32767, false, 0, 0},
    };
    for (const Row& row : rows) {
        free_world();
        read_world_before(row.ocean);
        const int16_t most = most_that_fit(&WorldCounts::fish);
        const long count = row.count == -1 ? most : row.count == -2 ? most + 1 : row.count;
        const std::string text = fish_file(count);
        const Outcome outcome = row.ok ? taken(text, static_cast<int16_t>(count))
                                       : fatal(1, past_the_frame("fish", count, most));
        const size_t peak = read_measured("fish.elf", text, read_fish, outcome, row.what);
        EXPECT_LE(peak, bound) << row.what;
        if (!row.ok) {
            EXPECT_EQ(nullptr, fish_table) << row.what;
            continue;
        }
        ASSERT_EQ(count, fish_count) << row.what;
        EXPECT_EQ(kAlive, player().state) << row.what;
        EXPECT_LE(world_frame_work(world_counts()), kWorldFrameWorkLimit) << row.what;
        for (int j = 0; j <= fish_count; ++j) {
            ASSERT_TRUE(start_within(fish_table[j].x, row.width)) << row.what << " fish " << j;
            ASSERT_TRUE(start_within(fish_table[j].y, row.height)) << row.what << " fish " << j;
        }
    }
}

// FIX(corvanta-world-pair-bound), FIX(corvanta-world-frame-bound): predators that a frame would
// step, draw and test against the fish past kWorldFrameWorkLimit are the allocation failure.
TEST_F(WorldFileBounds, PredatorFilesHoldTheTextAndOneTable) {
    // Bound: the text and a full table of predators, drawn over the world like the fish.
    const size_t bound = kTextHeld + kFullTable * sizeof(Predator) + kBookkeeping;
    const std::string predator = "p:0,0,0,0\n";
    struct Row {
        const char* what;
        const char* ocean;
        int fish;    // read before
        long count;  // the "#" line's; -1: the most that fit, -2: one more
        bool ok;
        int16_t width, height;
    };
    const Row rows[] = {
        {"predators to the frame limit in the largest world", "#:0,32767,32767,1,0\n", 0, -1, true,
         32767, 32767},
        {"predators to the frame limit in the most negative world", "#:0,-32768,-32768,1,0\n", 0,
         -1, true, -32768, -32768},
        {"predators to the frame limit beside 100 fish", "#:0,1280,960,1,0\n", 100, -1, true, 1280,
         960},
        {"one predator past the frame limit beside 100 fish", "#:0,1280,960,1,0\n", 100, -2, false,
         0, 0},
        {"the most predators against the most fish", "#:0,1280,960,1,0\n", 32767, 32767, false, 0,
         0},
    };
    for (const Row& row : rows) {
        free_world();
        read_world_before(row.ocean, row.fish);
        const int16_t most = most_that_fit(&WorldCounts::predators);
        const long count = row.count == -1 ? most : row.count == -2 ? most + 1 : row.count;
        const std::string text = up_to_the_cap("#:" + std::to_string(count) + "\n", predator);
        const Outcome outcome =
            row.ok ? read_whole(ignored_line("bmp/predator.elf",
                                             copies_in(text, predator) - (count + 1), "p:0,0,0,0",
                                             "more records than the # line declares"))
                   : fatal(1, past_the_frame("predator", count, most));
        const size_t peak = read_measured("predator.elf", text, read_predators, outcome, row.what);
        EXPECT_LE(peak, bound) << row.what;
        if (!row.ok) {
            EXPECT_EQ(nullptr, predator_table) << row.what;
            continue;
        }
        ASSERT_EQ(count, predator_count) << row.what;
        EXPECT_LE(world_frame_work(world_counts()), kWorldFrameWorkLimit) << row.what;
        for (int k = 0; k <= predator_count; ++k) {
            ASSERT_TRUE(start_within(predator_table[k].x, row.width)) << row.what << " " << k;
            ASSERT_TRUE(start_within(predator_table[k].y, row.height)) << row.what << " " << k;
        }
    }
}

// FIX(corvanta-world-pair-bound), FIX(corvanta-world-frame-bound): islands that a frame would draw
// and test against the fish past kWorldFrameWorkLimit are the allocation failure.
TEST_F(WorldFileBounds, IslandFilesHoldTheTextAndOneTable) {
    // Bound: the text and a full table of islands; an island names a definition, it makes none.
    const size_t bound = kTextHeld + kFullTable * sizeof(Island) + kBookkeeping;
    const std::string island = "i:-32768,32767,0,21,0,0\n";
    // The records of a count, and an island line naming a definition past the sprite file's.
    auto past_the_definitions = [&](long count) {
        return padded_to_the_cap("#:" + std::to_string(count) + "\n" +
                                 repeated(island, static_cast<int>(count)) + "i:0,0,0," +
                                 std::to_string(world_builder::kSpriteDefs) + ",0,0\n");
    };
    struct Row {
        const char* what;
        bool naming_no_definition;  // the text: its last record names no definition
        int fish;                   // read before
        long count;                 // the "#" line's; -1: the most that fit, -2: one more
        Outcome outcome;            // when the count fits
    };
    const Row rows[] = {
        {"islands to the frame limit, and lines beyond them", false, 0, -1, read_whole("")},
        {"islands to the frame limit, the last naming no definition", true, 0, -1,
         fatal(255, "fatal error reading bmp/islands.elf\n")},
        {"islands to the frame limit beside 100 fish", false, 100, -1, read_whole("")},
        {"one island past the frame limit beside 100 fish", false, 100, -2, Outcome{}},
        {"the most islands", false, 0, 32767, Outcome{}},
        {"the most islands against the most fish", false, 32767, 32767, Outcome{}},
    };
    for (const Row& row : rows) {
        free_world();
        read_world_before("#:0,1280,960,1,0\n", row.fish);
        const int16_t most = most_that_fit(&WorldCounts::islands);
        const long count = row.count == -1 ? most : row.count == -2 ? most + 1 : row.count;
        const bool fits = count <= most;
        const std::string text = row.naming_no_definition
                                     ? past_the_definitions(count)
                                     : up_to_the_cap("#:" + std::to_string(count) + "\n", island);
        Outcome outcome = fits ? row.outcome : fatal(1, past_the_frame("islands", count, most));
        if (fits && outcome.ok) {
            outcome.said =
                ignored_line("bmp/islands.elf", copies_in(text, island) - (count + 1),
                             "i:-32768,32767,0,21,0,0", "more records than the # line declares");
        }
        const size_t peak = read_measured("islands.elf", text, read_islands, outcome, row.what);
        EXPECT_LE(peak, bound) << row.what;
        if (outcome.exit_status == 1) {
            EXPECT_EQ(nullptr, island_table) << row.what;
            continue;
        }
        ASSERT_EQ(count, island_count) << row.what;
        EXPECT_EQ(21, island_table[count - 1].sprite) << row.what;
        EXPECT_LE(world_frame_work(world_counts()), kWorldFrameWorkLimit) << row.what;
    }
}

}  // namespace
