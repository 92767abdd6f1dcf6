// The level file reader, its scanner form, the platform test and the pickups.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "level_work.h"
#include "tests/support/allocation_peak.h"
#include "world_test_support.h"

namespace {

#define EXPECT_LOADED(call)                                        \
    do {                                                           \
        const LevelFileResult loaded_ = (call);                    \
        EXPECT_TRUE(loaded_.loaded()) << loaded_.message("level"); \
        EXPECT_EQ("", loaded_.ignored);                            \
    } while (0)

void expect_basic_level() {
    EXPECT_EQ(1024, map_width);
    EXPECT_EQ(768, map_height);
    ASSERT_EQ(11, decor_count);
    ASSERT_EQ(2, nine_count);

    // Decor 0 and its three silent copies, 100 pixels apart, with frames of their own.
    const LevelObject& first = decor_objects[0];
    EXPECT_EQ(5, first.sound);
    EXPECT_EQ(32, first.w);
    EXPECT_EQ(16, first.h);
    for (int k = 1; k <= 3; ++k) {
        const LevelObject& copy = decor_objects[k];
        EXPECT_EQ(200 + 100 * k, copy.x) << "copy " << k;
        EXPECT_EQ(40, copy.y);
        EXPECT_EQ(0, copy.sound);
        EXPECT_EQ(2, copy.delay);
        EXPECT_EQ(2, copy.frame_count);
        EXPECT_EQ(32, copy.w);
        EXPECT_EQ(16, copy.h);
        ASSERT_NE(first.frames, copy.frames);
        EXPECT_EQ(32, copy.frames[1].x);
    }

    EXPECT_EQ(10, nine_objects[0].x);
    EXPECT_EQ(9, nine_objects[0].z);
    EXPECT_EQ(16, nine_objects[0].w);
    EXPECT_EQ(1, nine_objects[1].t);

    // Fewer q lines than frames: the reader leaves the object at the first unfilled frame.
    EXPECT_EQ(1, decor_objects[9].frame);
    // More q lines than frames: only the size and the count change.
    const LevelObject& extra = decor_objects[10];
    EXPECT_EQ(2, extra.frame);
    EXPECT_EQ(6, extra.w);
    EXPECT_EQ(7, extra.h);
    EXPECT_EQ(4, extra.frames[0].w);  // level frames keep x2, y2 as read

    // Five ammunition pickups from the decor objects, then the energy pickup of the nine object.
    ASSERT_EQ(6, pickup_count);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(2, pickup_kinds[k]);
        EXPECT_EQ(600 + 20 * k, pickup_rects[k].x);
        EXPECT_EQ(300, pickup_rects[k].y);
        EXPECT_EQ(16, pickup_rects[k].w);
    }
    EXPECT_EQ(1, pickup_kinds[5]);
    EXPECT_EQ(50, pickup_rects[5].x);

    ASSERT_EQ(3, platform_count);
    EXPECT_EQ(300, platforms[2].x);
    EXPECT_EQ(200, platforms[2].y);
    EXPECT_EQ(10, platforms[2].w);
}

// The reader's line for the level as it stands, refused for the work it gives a frame.
std::string frame_overload_line() {
    return "its " + std::to_string(decor_count + nine_count) + " objects, " +
           std::to_string(platform_count) + " platforms and " + std::to_string(pickup_count) +
           " pickups take " + std::to_string(level_frame_work()) +
           " instructions a frame, more than " + std::to_string(kLevelFrameWorkLimit);
}

}  // namespace

using LevelFileTest = WorldTest;

TEST_F(LevelFileTest, ReadsObjectsCopiesPickupsAndPlatforms) {
    EXPECT_LOADED(level_load(fixture("level_basic.elf").c_str()));
    expect_basic_level();
}

TEST_F(LevelFileTest, CountLineMayStandAnywhere) {
    std::string text = read_file(fixture("level_basic.elf"));
    const std::string count_line = "#:13,1024,768,3\n";
    text.erase(text.find(count_line), count_line.size());
    TempDir dir(TempDir::Mode::enter);
    write_file("level.elf", text + count_line);
    EXPECT_LOADED(level_load("level.elf"));
    expect_basic_level();
}

// A second read makes arrays of the same size, rather than counting on from the first read.
TEST_F(LevelFileTest, ReadingTwiceGivesTheSameLevel) {
    EXPECT_LOADED(level_load(fixture("level_basic.elf").c_str()));
    EXPECT_LOADED(level_load(fixture("level_basic.elf").c_str()));
    expect_basic_level();
}

TEST_F(LevelFileTest, ObjectCountHoldsDecorAndNineObjects) {
    TempDir dir(TempDir::Mode::enter);
    std::string text = "#:12,2560,1920,0\n";
    for (int k = 0; k < 10; ++k)
        text += "e:0,0,0,0,0,1,0,0,0,0,0\n";
    text += "e:0,0,9,0,0,1,0,0,0,0,0\ne:0,0,9,0,0,1,0,0,0,0,0\n";
    write_file("level.elf", text);
    EXPECT_LOADED(level_load("level.elf"));
    EXPECT_EQ(10, decor_count);
    EXPECT_EQ(2, nine_count);
}

TEST_F(LevelFileTest, PickupKindComesFromTheObjectBeforeTheCopies) {
    TempDir dir(TempDir::Mode::enter);
    write_file("ammo.elf", "#:5,2560,1920,0\ne:0,0,0,0,2,1,0,0,0,0,0\nq:0,0,8,8\ns:4,10,0\n");
    EXPECT_LOADED(level_load("ammo.elf"));
    EXPECT_EQ(5, pickup_count);
    write_file("none.elf", "#:5,2560,1920,0\ne:0,0,0,0,0,1,0,0,0,0,0\nq:0,0,8,8\ns:4,10,0\n");
    EXPECT_LOADED(level_load("none.elf"));
    EXPECT_EQ(0, pickup_count);
}

TEST_F(LevelFileTest, MissingFileKeepsTheDefaultsAndIsNamed) {
    const std::string path = fixture("no_such_level.elf");
    const LevelFileResult result = level_load(path.c_str());
    EXPECT_EQ(TextReadResult::open_failed, result.read);
    EXPECT_FALSE(result.loaded());
    EXPECT_EQ(path + ": cannot open it: No such file or directory", result.message(path.c_str()));
    EXPECT_EQ(2560, map_width);
    EXPECT_EQ(1920, map_height);
    EXPECT_EQ(0, platform_count);
    EXPECT_EQ(0, decor_count);
    EXPECT_EQ(0, pickup_count);
    EXPECT_EQ(0, ground_at(500, 1897));
    EXPECT_EQ(-1, ground_at(500, 1898));
}

// A file that opens but cannot be read into memory is not parsed at all.
TEST_F(LevelFileTest, FileThatCannotBeReadKeepsTheDefaults) {
    const TextAllocator calloc_before = key_line_text_allocator;
    key_line_text_allocator = [](size_t, size_t) -> void* { return nullptr; };
    const LevelFileResult result = level_load(fixture("level_basic.elf").c_str());
    key_line_text_allocator = calloc_before;
    EXPECT_EQ(TextReadResult::no_memory, result.read);
    EXPECT_FALSE(result.loaded());
    EXPECT_EQ(2560, map_width);
    EXPECT_EQ(0, decor_count);
    EXPECT_EQ(0, platform_count);
}

// Lines that do not fit the counts of the "#" line, or have nothing to belong to, are passed over
// without writing past the arrays (ASan watches), and summed up in one line by reason.
TEST_F(LevelFileTest, MalformedLinesAreSkippedSafely) {
    const std::string path = fixture("level_malformed.elf");
    const LevelFileResult result = level_load(path.c_str());
    EXPECT_TRUE(result.loaded()) << result.message(path.c_str());
    EXPECT_EQ(path +
                  ": 9 lines ignored: e:1,2,3 and 1 more (too few values); q:0,0,4,4 and 3 more "
                  "(no object before it); s:2,10,0 and 1 more (more objects than the # line "
                  "declares); f:4,5,6 (more platforms than the # line declares)",
              result.ignored);
    ASSERT_EQ(2, decor_count);
    EXPECT_EQ(8, decor_objects[0].w);
    EXPECT_EQ(10, decor_objects[1].x);
    EXPECT_EQ(0, decor_objects[1].w);
    ASSERT_EQ(1, platform_count);
    EXPECT_EQ(1, ground_at(1, 2));
    EXPECT_EQ(0, ground_at(4, 5));
}

TEST_F(LevelFileTest, MapWithoutAreaIsNoLevel) {
    TempDir dir(TempDir::Mode::enter);
    write_file("level.elf", "#:0,0,768,1\nf:0,100,50\n");
    const LevelFileResult result = level_load("level.elf");
    EXPECT_FALSE(result.loaded());
    EXPECT_EQ("level.elf: no # line with the map's size and counts", result.message("level.elf"));
    EXPECT_EQ(
        "level.elf: 2 lines ignored: f:0,100,50 (more platforms than the # line declares); "
        "#:0,0,768,1 (map without area)",
        result.ignored);
    EXPECT_EQ(2560, map_width);
    EXPECT_EQ(0, platform_count);
}

TEST_F(LevelFileTest, MoreNineObjectsThanDeclaredObjects) {
    TempDir dir(TempDir::Mode::enter);
    write_file("level.elf",
               "#:1,1024,768,0\ne:0,0,9,0,0,1,0,0,0,0,0\ne:5,0,9,0,0,1,0,0,0,0,0\n"
               "e:0,0,0,0,0,1,0,0,0,0,0\n");
    const LevelFileResult result = level_load("level.elf");
    EXPECT_TRUE(result.loaded()) << result.message("level.elf");
    EXPECT_EQ(
        "level.elf: 2 lines ignored: e:0,0,0,0,0,1,0,0,0,0,0 (more objects than the # line "
        "declares); # (more nine objects than the # line's objects)",
        result.ignored);
    EXPECT_EQ(0, decor_count);
    ASSERT_EQ(2, nine_count);
    EXPECT_EQ(5, nine_objects[1].x);
}

// A text that was read but holds no level: one line names the file and why; the game ends on it.
TEST_F(LevelFileTest, ATextWithoutALevelIsNamed) {
    TempDir dir(TempDir::Mode::enter);
    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } cases[] = {
        {"empty", "", "no # line with the map's size and counts"},
        {"garbage",
         std::string("\x7f"
                     "ELF\x01\x02\0\0\xff:x\n\x93q\x00:z",
                     16),
         "no # line with the map's size and counts"},
        {"objects cut off", "#:3,1024,768,1\ne:0,0,0,0,0,1,0,0,0,0,0\ne:1,0,0,0,0,1,0,0,0,0,0\n",
         "cut short: 2 of its 3 objects and 0 of its 1 platforms"},
        {"platforms cut off", "#:1,1024,768,2\ne:0,0,0,0,0,1,0,0,0,0,0\nf:0,100,50\n",
         "cut short: 1 of its 1 objects and 1 of its 2 platforms"},
        {"copies cut off", "#:4,1024,768,0\ne:0,0,0,0,0,1,0,0,0,0,0\ns:2,10,0\n",
         "cut short: 3 of its 4 objects and 0 of its 0 platforms"},
    };
    for (const auto& c : cases) {
        write_file("level.elf", c.text);
        const LevelFileResult result = level_load("level.elf");
        EXPECT_FALSE(result.loaded()) << c.name;
        EXPECT_EQ(TextReadResult::ok, result.read) << c.name;
        EXPECT_EQ(std::string("level.elf: ") + c.problem, result.message("level.elf")) << c.name;
    }
}

// FIX(gribbleton-level-count-bound): a "#" count above kLevelCountLimit (or below 0) is passed over
// (and so the file holds no level) instead of reserving memory for it.
TEST_F(LevelFileTest, CountsAboveTheLimitArePassedOver) {
    TempDir dir(TempDir::Mode::enter);
    // FIX(gribbleton-level-count-named): the level's line names the count and its range.
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"#:30000000,2560,1920,0", "a # count of 30000000 objects, more than 32768"},
        {"#:0,2560,1920,20000000", "a # count of 20000000 platforms, more than 32768"},
        {"#:-1,2560,1920,0", "a # count of -1 objects, less than 0"},
        {"#:0,2560,1920,-1", "a # count of -1 platforms, less than 0"},
        {"#:32769,2560,1920,0", "a # count of 32769 objects, more than 32768"},
        {"#:0,2560,1920,32769", "a # count of 32769 platforms, more than 32768"},
        {"#:32769,2560,1920,32769", "a # count of 32769 objects, more than 32768"},
    };
    for (const auto& c : cases) {
        write_file("level.elf", std::string(c.line) + "\n");  // two lines
        const LevelFileResult result = level_load("level.elf");
        EXPECT_FALSE(result.loaded()) << c.line;
        EXPECT_EQ(std::string("level.elf: ") + c.problem, result.message("level.elf")) << c.line;
        EXPECT_EQ(std::string("level.elf: 1 line ignored: ") + c.line + " (count out of range)",
                  result.ignored)
            << c.line;
        EXPECT_EQ(0, decor_count) << c.line;
        EXPECT_EQ(0, platform_count) << c.line;
    }
    // A count out of range beside a "#" line that holds is summed up, and the level loads.
    write_file("level.elf", "#:32769,2560,1920,0\n#:0,2560,1920,0\n");
    const LevelFileResult beside = level_load("level.elf");
    EXPECT_TRUE(beside.loaded()) << beside.message("level.elf");
    EXPECT_EQ("level.elf: 1 line ignored: #:32769,2560,1920,0 (count out of range)",
              beside.ignored);
    // As many as the file has lines is in range.
    write_file("level.elf", "#:1,2560,1920,1\ne:0,0,0,0,0,1,0,0,0,0,0\nf:0,10,5");
    EXPECT_LOADED(level_load("level.elf"));
}

// FIX(gribbleton-level-count-bound): counts up to the limit that the file's lines cannot fill get
// their zero-filled records (before, a count above the file's lines was passed over); a level
// whose "#" line declares more than its lines give still does not load.
TEST_F(LevelFileTest, CountsBeyondTheLinesOfTheFileGetTheirRecords) {
    TempDir dir(TempDir::Mode::enter);
    const std::string nine = "e:5,6,9,0,0,1,0,0,0,0,0\n";
    struct Case {
        std::string text;
        int32_t decor, nine, platforms;
        const char* problem;
    };
    const Case cases[] = {
        {"#:3,2560,1920,3\n", 3, 0, 3, "cut short: 0 of its 3 objects and 0 of its 3 platforms"},
        {"#:12,2560,1920,0\n" + nine + nine, 10, 2, 0,
         "cut short: 2 of its 12 objects and 0 of its 0 platforms"},
        {"#:32768,2560,1920,32768", 32768, 0, 32768,
         "cut short: 0 of its 32768 objects and 0 of its 32768 platforms"},
    };
    for (const Case& c : cases) {
        write_file("level.elf", c.text);
        const LevelFileResult result = level_load("level.elf");
        EXPECT_EQ("", result.ignored) << c.text;
        EXPECT_EQ(std::string("level.elf: ") + c.problem, result.message("level.elf")) << c.text;
        ASSERT_EQ(c.decor, decor_count) << c.text;
        ASSERT_EQ(c.nine, nine_count) << c.text;
        ASSERT_EQ(c.platforms, platform_count) << c.text;
        for (int32_t k = 0; k <= decor_count; ++k) {
            ASSERT_TRUE(decor_objects[k].x == 0 && decor_objects[k].frame_count == 0 &&
                        decor_objects[k].frames == nullptr)
                << c.text << ", decor " << k;
        }
        for (int32_t k = 0; k <= platform_count; ++k) {
            ASSERT_TRUE(platforms[k].x == 0 && platforms[k].y == 0 && platforms[k].w == 0)
                << c.text << ", platform " << k;
        }
        for (int32_t k = 0; k < nine_count; ++k)
            EXPECT_EQ(5, nine_objects[k].x) << c.text;
        EXPECT_EQ(0, pickup_count) << c.text;
    }
    level_free();
}

// FIX(gribbleton-level-frame-bound): the frames of all objects together are held to
// kLevelFrameLimit; an object or copy beyond it is passed over and the level, cut short, does not
// load (before, one object of 32767 frames and its 32767 copies took 8 GB and minutes).
TEST_F(LevelFileTest, ObjectsBeyondTheLevelsFramesArePassedOver) {
    TempDir dir(TempDir::Mode::enter);
    ASSERT_EQ(262144, kLevelFrameLimit);  // eight objects of 32767 frames and 8 frames more
    auto object = [](int frames) {
        return "e:0,0,0,0,0," + std::to_string(frames) + ",0,0,0,0,0\n";
    };
    std::string eight;
    for (int k = 0; k < 8; ++k)
        eight += object(32767);
    struct Case {
        const char* what;
        std::string text;
        int32_t made;
        std::string ignored;  // after "level.elf: "
    };
    const Case cases[] = {
        {"copies", "#:20,100,100,0\n" + object(32767) + "s:19,0,0\n", 8,
         "1 line ignored: s:19,0,0 (more frames than a level holds)"},
        {"objects", "#:10,100,100,0\n" + eight + object(32767) + object(32767), 8,
         "2 lines ignored: e:0,0,0,0,0,32767,0,0,0,0,0 and 1 more (more frames than a level "
         "holds)"},
        {"the last frame that fits", "#:9,100,100,0\n" + eight + object(8), 9, ""},
        {"one frame more", "#:9,100,100,0\n" + eight + object(9), 8,
         "1 line ignored: e:0,0,0,0,0,9,0,0,0,0,0 (more frames than a level holds)"},
    };
    for (const Case& c : cases) {
        write_file("level.elf", c.text);
        const LevelFileResult result = level_load("level.elf");
        EXPECT_EQ(c.ignored.empty() ? "" : "level.elf: " + c.ignored, result.ignored) << c.what;
        EXPECT_EQ(c.ignored.empty(), result.loaded()) << c.what;
        int32_t made = 0;
        while (made < decor_count && decor_objects[made].frames != nullptr)
            ++made;
        EXPECT_EQ(c.made, made) << c.what;
    }
    level_free();
}

// FIX(gribbleton-pickup-sum-bound), FIX(gribbleton-nine-count-bound),
// FIX(gribbleton-level-sizes-once): the worst level files under the text cap, one for each sum of
// the file's values, are read within the reader's bound (and those whose pickups or platforms no
// frame has room for are refused: FIX(gribbleton-level-work-bound)). The bound: the text
// (kKeyLineTextMaxSize + 1 bytes); the decor and nine arrays, which hold the larger of the "#"
// line's objects and the nine objects, both at most kLevelCountLimit, and a spare record each, of
// sizeof(LevelObject); one platform array of kLevelCountLimit + 1 records; pickups for
// kLevelCountLimit objects and a spare (a rectangle and a kind each); kLevelFrameLimit frames of
// sizeof(FrameRect) (an object without frames holds one, and counts it); and 64 KiB for the
// summary's first tokens (256 bytes a reason). Only the "#" line that holds makes arrays: a file of
// "#" lines whose last declares nothing holds no more than the text and those 64 KiB.
TEST_F(LevelFileTest, TheWorstFilesUnderTheTextCapStayWithinTheBound) {
    TempDir dir(TempDir::Mode::enter);
    const size_t text_bound = kKeyLineTextMaxSize + 1 + 64 * 1024;
    const size_t reader_bound = text_bound + (kLevelCountLimit + 2) * sizeof(LevelObject) +
                                (kLevelCountLimit + 1) * sizeof(Platform) +
                                (kLevelCountLimit + 1) * (sizeof(SDL_Rect) + sizeof(int16_t)) +
                                kLevelFrameLimit * sizeof(FrameRect);
    auto lines_of = [](const std::string& text) {
        return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    };
    // One reason of the summary: "q:1 and 9 more (too few values)".
    auto reason = [](long lines, const std::string& first, const char* why) {
        return first + (lines > 1 ? " and " + std::to_string(lines - 1) + " more" : "") + " (" +
               why + ")";
    };
    auto summary = [](long lines, const std::string& reasons) {
        return std::to_string(lines) + " lines ignored: " + reasons;
    };
    const char* beyond = "more objects than the # line declares";
    const std::string most = "#:32768,2560,1920,0\n";  // the most objects, no platform

    // An ammunition object and "s" lines of 32767 copies (65540 of them overflowed the count).
    const std::string copies = text_at_cap(most + "e:0,0,0,0,2,1,0,0,0,0,0\n", "s:32767,0,0\n");
    // Nine objects, which the "#" line does not bound, each an energy pickup.
    const std::string nine = text_at_cap(most, "e:0,0,9,0,1,0,0,0,0,0,0\n");
    // Objects of 32767 frames, and copies of one.
    const std::string big = "e:0,0,0,0,0,32767,0,0,0,0,0";
    const std::string objects = text_at_cap(most, big + "\n");
    const std::string big_copies = text_at_cap(most + big + "\n", "s:32767,0,0\n");
    // The most platforms, and "f" lines beyond them.
    const std::string platform_lines = text_at_cap("#:0,2560,1920,32768\n", "f:0,0,0\n");
    // A "#" line in every line, the last of which, declaring nothing, holds.
    const std::string size_line = "#:32768,2560,1920,32768\n";
    std::string sizes = text_at_cap("", size_line);
    sizes.resize(sizes.size() - size_line.size());
    sizes += "#:0,2560,1920,0\n";

    struct Case {
        const char* what;
        std::string text;
        int32_t decor, nine, platforms, pickups;
        std::string
            problem;  // after "level.elf: "; "" when the level loads, kFrame: past the frame
        std::string ignored;  // after "level.elf: "
        size_t bound = reader_bound;
    };
    const std::string kFrame = "frame";
    const long nine_beyond = lines_of(nine) - 1 - kLevelCountLimit;
    const Case cases[] = {
        {"pickups of copies", copies, 32768, 0, 0, 32768, kFrame,
         summary(lines_of(copies) - 3, reason(lines_of(copies) - 3, "s:32767,0,0", beyond))},
        {"nine objects", nine, 0, 32768, 0, 32768, kFrame,
         summary(nine_beyond, reason(nine_beyond, "e:0,0,9,0,1,0,0,0,0,0,0", beyond))},
        {"frames of objects", objects, 32768, 0, 0, 0,
         "cut short: 8 of its 32768 objects and 0 of its 0 platforms",
         summary(lines_of(objects) - 9,
                 reason(lines_of(objects) - 9, big, "more frames than a level holds"))},
        {"frames of copies", big_copies, 32768, 0, 0, 0,
         "cut short: 8 of its 32768 objects and 0 of its 0 platforms",
         summary(lines_of(big_copies) - 2, reason(lines_of(big_copies) - 2, "s:32767,0,0",
                                                  "more frames than a level holds"))},
        {"platforms", platform_lines, 0, 0, 32768, 0, kFrame,
         summary(lines_of(platform_lines) - 1 - 32768,
                 reason(lines_of(platform_lines) - 1 - 32768, "f:0,0,0",
                        "more platforms than the # line declares"))},
        {"size lines", sizes, 0, 0, 0, 0, "", "", text_bound},
    };
    for (const Case& c : cases) {
        ASSERT_LE(c.text.size(), kKeyLineTextMaxSize) << c.what;
        write_file("level.elf", c.text);
        level_free();
        LevelFileResult result;
        const size_t peak = allocation_peak([&] { result = level_load("level.elf"); });
        EXPECT_EQ(TextReadResult::ok, result.read) << c.what;
        const std::string problem = c.problem == kFrame ? frame_overload_line() : c.problem;
        EXPECT_EQ(problem.empty() ? "" : "level.elf: " + problem, result.message("level.elf"))
            << c.what;
        EXPECT_EQ(c.ignored.empty() ? "" : "level.elf: " + c.ignored, result.ignored) << c.what;
        EXPECT_EQ(c.decor, decor_count) << c.what;
        EXPECT_EQ(c.nine, nine_count) << c.what;
        EXPECT_EQ(c.platforms, platform_count) << c.what;
        EXPECT_EQ(c.pickups, pickup_count) << c.what;
        if (allocation_peak_measurable()) {
            EXPECT_LE(peak, c.bound) << c.what;
        }
    }
    level_free();
}

// FIX(gribbleton-level-work-bound): a level whose objects, platforms and pickups take a frame's
// work up to kLevelFrameWorkLimit loads; one more object, platform or pickup is refused, naming
// the counts and the work.
TEST_F(LevelFileTest, ALevelWithinTheFrameLimitLoadsAndOneMoreIsRefused) {
    TempDir dir(TempDir::Mode::enter);
    auto repeated = [](const std::string& line, int n) {
        std::string text;
        for (int k = 0; k < n; ++k)
            text += line;
        return text;
    };
    const std::string whole_picture = "q:0,0,256,174\n";  // the game's decor picture, whole
    struct Row {
        const char* what;
        std::string (*level)(int n, const std::string& frame,
                             std::string (*repeat)(const std::string&, int));
    };
    const Row rows[] = {
        {"copies of the whole decor picture",
         [](int n, const std::string& frame, std::string (*)(const std::string&, int)) {
             return "#:" + std::to_string(n + 1) + ",2560,1920,0\ne:500,500,0,0,0,1,0,0,0,0,0\n" +
                    frame + "s:" + std::to_string(n) + ",0,0\n";
         }},
        {"nine objects of the whole picture, with a sound",
         [](int n, const std::string& frame, std::string (*repeat)(const std::string&, int)) {
             return "#:" + std::to_string(n) + ",2560,1920,0\n" +
                    repeat("e:500,500,9,0,0,1,0,0,0,0,7\n" + frame, n);
         }},
        {"copies on a map one screen wide",
         [](int n, const std::string& frame, std::string (*)(const std::string&, int)) {
             return "#:" + std::to_string(n + 1) + ",320,240,0\ne:0,0,0,0,0,1,0,0,0,0,0\n" + frame +
                    "s:" + std::to_string(n) + ",0,0\n";
         }},
        {"platforms",
         [](int n, const std::string&, std::string (*repeat)(const std::string&, int)) {
             return "#:0,2560,1920," + std::to_string(n) + "\n" + repeat("f:0,100,50\n", n);
         }},
        {"energy pickups",
         [](int n, const std::string&, std::string (*repeat)(const std::string&, int)) {
             return "#:" + std::to_string(n) + ",2560,1920,0\n" +
                    repeat("e:500,500,0,0,1,1,0,0,0,0,0\nq:0,0,2,2\n", n);
         }},
    };
    for (const Row& row : rows) {
        auto load = [&](int n) {
            write_file("level.elf", row.level(n, whole_picture, repeated));
            return level_load("level.elf");
        };
        // Each item adds the same work: two levels give the most that fit.
        ASSERT_TRUE(load(0).loaded()) << row.what;
        const int64_t without = level_frame_work();
        ASSERT_TRUE(load(1).loaded()) << row.what;
        const int64_t each = level_frame_work() - without;
        ASSERT_GT(each, 0) << row.what;
        const int most = static_cast<int>((kLevelFrameWorkLimit - without) / each);
        const LevelFileResult at_the_limit = load(most);
        EXPECT_TRUE(at_the_limit.loaded()) << row.what << ": " << at_the_limit.message("level.elf");
        EXPECT_LE(level_frame_work(), kLevelFrameWorkLimit) << row.what;
        const LevelFileResult past_it = load(most + 1);
        EXPECT_FALSE(past_it.loaded()) << row.what;
        EXPECT_GT(level_frame_work(), kLevelFrameWorkLimit) << row.what;
        EXPECT_EQ("level.elf: " + frame_overload_line(), past_it.message("level.elf")) << row.what;
        EXPECT_EQ("", past_it.ignored) << row.what;
    }
    level_free();
}

// FIX(gribbleton-level-work-bound): an object is counted as the view draws it: clipped to the
// play area, twice where it is wide enough to show in both pieces of the view at the map's wrap,
// with its sound; a record no line filled is only culled.
TEST_F(LevelFileTest, TheFrameWorkCountsEachObjectAsTheViewDrawsIt) {
    TempDir dir(TempDir::Mode::enter);
    // The work of the level a text leaves, whether it loads or not (one cut short keeps its
    // records).
    auto work_of = [](const std::string& level) {
        write_file("level.elf", level);
        EXPECT_EQ(TextReadResult::ok, level_load("level.elf").read) << level;
        return level_frame_work();
    };
    auto object = [](int map_width, int w, int h, int sound) {
        return "#:1," + std::to_string(map_width) + ",1920,0\ne:0,0,0,0,0,1,0,0,0,0," +
               std::to_string(sound) + "\nq:0,0," + std::to_string(w) + "," + std::to_string(h) +
               "\n";
    };
    struct Case {
        const char* what;
        std::string level, other;
        int order;  // the sign of work(level) - work(other)
    };
    const Case cases[] = {
        {"wider than the view", object(2560, 321, 205, 0), object(2560, 320, 205, 0), 0},
        {"taller than the view", object(2560, 320, 206, 0), object(2560, 320, 205, 0), 0},
        {"the whole view", object(2560, 320, 205, 0), object(2560, 319, 205, 0), 1},
        {"a negative size", object(2560, -5, -5, 0), object(2560, 0, 0, 0), 0},
        {"with a sound", object(2560, 10, 10, 3), object(2560, 10, 10, 0), 1},
        {"as wide as the map less two views", object(2560, 1920, 10, 0), object(2560, 1919, 10, 0),
         0},
        {"wider: in both pieces", object(2560, 1921, 10, 0), object(2560, 1920, 10, 0), 1},
        {"a record no line filled", "#:2,2560,1920,0\ne:0,0,0,0,0,1,0,0,0,0,0\nq:0,0,10,10\n",
         object(2560, 10, 10, 0), 1},
    };
    for (const Case& c : cases) {
        const int64_t work = work_of(c.level);
        const int64_t other = work_of(c.other);
        EXPECT_EQ(c.order, (work > other) - (work < other)) << c.what;
    }
    // The second piece doubles an object's whole draw.
    const int64_t once = work_of(object(2560, 1920, 10, 0));
    const int64_t twice = work_of(object(2560, 1921, 10, 0));
    const int64_t culls = work_of("#:1,2560,1920,0\n");  // the record alone, never filled
    EXPECT_EQ(2 * (once - culls), twice - culls);
    level_free();
}

// The level form of the scanner keeps 254 characters of a line and appends its ",": an f line of
// 254 is read whole; one of 255 or 256 is cut, and passed over as a line without its values.
TEST_F(LevelFileTest, AnFLineOfUpTo254CharactersIsReadWhole) {
    TempDir dir(TempDir::Mode::enter);
    const std::string head = "f:100,200,";
    for (size_t length : {254, 255, 256}) {
        const std::string line = head + std::string(length - head.size() - 1, '0') + "7";
        write_file("level.elf", "#:0,2560,1920,1\n" + line + "\n");
        const LevelFileResult result = level_load("level.elf");
        const bool whole = length <= 254;
        EXPECT_EQ(whole, result.loaded()) << length << ": " << result.message("level.elf");
        EXPECT_EQ(whole ? 1 : 0, ground_at(107, 200)) << length;
        EXPECT_EQ(whole ? std::string::npos : 0,
                  result.ignored.find("level.elf: 1 line ignored: " + head))
            << result.ignored;
        EXPECT_EQ(!whole, result.ignored.find("(too few values)") != std::string::npos) << length;
    }
    level_free();
}

// FIX(gribbleton-level-reread): a level read over another frees the old arrays by their own
// counts (ASan's leak check and its heap checks watch both ways).
TEST_F(LevelFileTest, ALevelReadOverAnotherReplacesItWhole) {
    TempDir dir(TempDir::Mode::enter);
    auto level_of = [](int decor, int nine, int platforms_made) {
        std::string text = "#:" + std::to_string(decor + nine) + ",1000,800," +
                           std::to_string(platforms_made) + "\n";
        for (int k = 0; k < decor; ++k)
            text += "e:" + std::to_string(k) + ",0,0,0,2,2,0,0,1,0,0\nq:0,0,8,8\nq:8,0,16,8\n";
        for (int k = 0; k < nine; ++k)
            text += "e:" + std::to_string(k) + ",0,9,0,0,3,0,0,1,0,0\nq:0,0,4,4\n";
        for (int k = 0; k < platforms_made; ++k)
            text += "f:0," + std::to_string(100 + k) + ",50\n";
        return text;
    };
    write_file("large.elf", level_of(40, 12, 30));
    write_file("small.elf", level_of(3, 1, 2));
    for (const char* order : {"large,small", "small,large"}) {
        const bool large_last = std::string(order) == "small,large";
        EXPECT_LOADED(level_load(large_last ? "small.elf" : "large.elf"));
        EXPECT_LOADED(level_load(large_last ? "large.elf" : "small.elf"));
        EXPECT_EQ(large_last ? 40 : 3, decor_count) << order;
        EXPECT_EQ(large_last ? 12 : 1, nine_count) << order;
        EXPECT_EQ(large_last ? 30 : 2, platform_count) << order;
        EXPECT_EQ(large_last ? 40 : 3, pickup_count) << order;
        EXPECT_EQ(2, decor_objects[decor_count - 1].frame_count) << order;
        EXPECT_EQ(8, decor_objects[decor_count - 1].frames[1].x) << order;
        EXPECT_EQ(nullptr, decor_objects[decor_count].frames) << order;  // the spare record
        EXPECT_EQ(3, nine_objects[nine_count - 1].frame_count) << order;
        EXPECT_EQ(1, ground_at(10, 100 + platform_count - 1)) << order;
        EXPECT_EQ(0, ground_at(10, 100 + platform_count)) << order;
    }
    // A text without a level, read over a level, still leaves arrays that agree with the counts.
    write_file("cut.elf", "#:9,1000,800,0\ne:0,0,9,0,0,1,0,0,0,0,0\n" + std::string(9, '\n'));
    EXPECT_FALSE(level_load("cut.elf").loaded());
    EXPECT_EQ(8, decor_count);
    EXPECT_EQ(1, nine_count);
    EXPECT_EQ(0, platform_count);
    EXPECT_EQ(0, pickup_count);
    level_free();
}

// FIX(gribbleton-pickup-bound): pickups are the objects made, not the lines counted; an ammunition
// object beyond the "#" line's count (passed over) makes no pickup of nothing. Found by fuzzing.
TEST_F(LevelFileTest, PickupsAreTheObjectsMadeNotTheLinesCounted) {
    TempDir dir(TempDir::Mode::enter);
    write_file("level.elf",
               "#:3,1024,768,0\ne:0,0,0,0,2,1,0,0,0,0,0\ne:5,0,0,0,0,1,0,0,0,0,0\n"
               "e:6,0,0,0,0,1,0,0,0,0,0\ne:90,0,0,0,1,1,0,0,0,0,0\n");
    const LevelFileResult result = level_load("level.elf");
    EXPECT_TRUE(result.loaded()) << result.message("level.elf");
    ASSERT_EQ(1, pickup_count);
    EXPECT_EQ(2, pickup_kinds[0]);
}

TEST_F(LevelFileTest, WhatIsNoFileIsRefusedAndNamed) {
    TempDir dir(TempDir::Mode::enter);
    ASSERT_EQ(0, mkdir("level.elf", 0755));
    const LevelFileResult result = level_load("level.elf");
    EXPECT_EQ(TextReadResult::not_regular_file, result.read);
    EXPECT_EQ("level.elf: not a regular file: Is a directory", result.message("level.elf"));
}

TEST(LevelScanner, ReadsOnlyItsKeysAndAppendsAComma) {
    const char* text = "x:1,2\nf:1,2,3\r\n:e:4\ns:1,2,3\\ comment\n";
    const char* position = text;
    char token[kLevelTokenSize];
    ASSERT_EQ(1, level_key_line_scan(&position, token));
    EXPECT_STREQ("f:1,2,3,", token);
    ASSERT_EQ(1, level_key_line_scan(&position, token));
    EXPECT_STREQ("s:1,2,3,", token);
    EXPECT_EQ(0, level_key_line_scan(&position, token));
}

TEST_F(WorldTest, GroundAtPlatformEdgesAndTheFloor) {
    set_platforms({{100, 500, 50}});
    struct Case {
        int32_t x, y;
        int expected;
    } cases[] = {
        {100, 500, 1}, {150, 500, 1}, {99, 500, 0},  {151, 500, 0},   {120, 499, 0},
        {120, 501, 0}, {0, 1897, 0},  {0, 1898, -1}, {120, 1898, -1}, {120, 3000, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ground_at(c.x, c.y)) << c.x << ", " << c.y;
}

// FIX(gribbleton-platform-end-overflow): a platform whose end lies past the largest 32-bit x still
// holds what stands on it.
TEST_F(WorldTest, APlatformEndingPastTheLargestXStillHolds) {
    set_platforms({{INT32_MAX - 10, 500, 100}});
    EXPECT_EQ(1, ground_at(INT32_MAX - 10, 500));
    EXPECT_EQ(1, ground_at(INT32_MAX, 500));
    EXPECT_EQ(0, ground_at(INT32_MAX - 11, 500));
}

TEST_F(WorldTest, GroundAtSearchesOnlyTheDeclaredPlatforms) {
    set_platforms({{0, 100, 10}});
    platforms[1] = Platform{0, 200, 10};  // the spare record
    EXPECT_EQ(1, ground_at(5, 100));
    EXPECT_EQ(0, ground_at(5, 200));
}

TEST_F(WorldTest, LevelResetGivesDefaultsAndPaths) {
    map_width = 128;
    level_load_pending = 0;
    level_reset();
    EXPECT_EQ(2560, map_width);
    EXPECT_EQ(1920, map_height);
    EXPECT_EQ(252, sky_colour);
    EXPECT_EQ(1, level_load_pending);
    EXPECT_STREQ("bmp/minet.bmp", tile_picture_path);
    EXPECT_STREQ("bmp/mined.bmp", decor_picture_path);
    EXPECT_STREQ("bmp/mine.elf", level_file_path);
}

// FIX(gribbleton-path-bounds): a level name too long for the paths is cut to them.
TEST_F(WorldTest, ALevelNameTooLongForThePathsIsCut) {
    level_set_name("a_level_name_far_too_long_for_the_paths");
    EXPECT_STREQ("bmp/a_level_name_far_too_long_f", tile_picture_path);
    EXPECT_STREQ("bmp/a_level_name_far_too_long_f", decor_picture_path);
    EXPECT_STREQ("bmp/a_level_name_far_too_long_f", level_file_path);
    EXPECT_EQ(1, level_load_pending);
}

TEST_F(WorldTest, BackgroundOfALevelReplacesTheTilePicture) {
    TempDir dir(TempDir::Mode::enter);
    ASSERT_EQ(0, mkdir("bmp", 0755));
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 128, 128, 8, 0, 0, 0, 0);
    ASSERT_EQ(0, SDL_SaveBMP(s, "bmp/level2.bmp"));
    SDL_FreeSurface(s);

    level_load_background("level", 2);
    ASSERT_NE(nullptr, tile_picture);
    EXPECT_EQ(128, tile_picture->w);
    EXPECT_FALSE(tile_picture->flags & SDL_SRCCOLORKEY);

    level_load_background("level", 3);  // missing: no tiles from now on
    EXPECT_EQ(nullptr, tile_picture);
}

class PickupTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        pickup_count = 1;
        pickup_rects = static_cast<SDL_Rect*>(std::calloc(2, sizeof(SDL_Rect)));
        pickup_kinds = static_cast<int16_t*>(std::calloc(2, sizeof(int16_t)));
        pickup_rects[0] = SDL_Rect{95, 195, 10, 10};  // centre (100, 200)
    }
    void place(int i, int16_t x, int16_t y) {
        frog_table[i].x = x;
        frog_table[i].y = y;
    }
};

TEST_F(PickupTest, EnergyRefillsStopsAndShowsThePanel) {
    pickup_kinds[0] = 1;
    frog_count = 2;
    panel_visible = 0;
    place(0, 100, 200);
    frog_table[0].energy = 50;
    frog_table[0].speed = 8;
    frog_table[0].state = kStateDead;  // a dead frog is brought back too
    place(1, 105, 205);
    frog_table[1].energy = 50;
    EXPECT_EQ(0, pickups_update(cues));
    EXPECT_EQ(kStateStanding, frog_table[0].state);
    EXPECT_EQ(11996, frog_table[0].energy);
    EXPECT_EQ(0, frog_table[0].speed);
    EXPECT_EQ(1, panel_visible);
    EXPECT_EQ(5998, frog_table[1].energy);
}

TEST_F(PickupTest, AmmunitionRefillsOnly) {
    pickup_kinds[0] = 2;
    place(1, 100, 200);
    frog_table[1].ammo = 3;
    frog_table[1].state = kStateMoving;
    pickups_update(cues);
    EXPECT_EQ(5998, frog_table[1].ammo);
    EXPECT_EQ(kStateMoving, frog_table[1].state);
}

TEST_F(PickupTest, CentreOnTheBoxEdgeOrOtherKindsDoNothing) {
    pickup_kinds[0] = 2;
    place(0, 110, 200);  // box x from 100 to 120: the centre lies on its edge
    frog_table[0].ammo = 3;
    pickups_update(cues);
    EXPECT_EQ(3, frog_table[0].ammo);

    pickup_kinds[0] = 3;
    place(0, 100, 200);
    frog_table[0].energy = 50;
    pickups_update(cues);
    EXPECT_EQ(3, frog_table[0].ammo);
    EXPECT_EQ(50, frog_table[0].energy);
}

TEST_F(PickupTest, FrogsOutOfPlayAreLeftAlone) {
    pickup_kinds[0] = 2;
    frog_count = 2;
    place(2, 100, 200);
    frog_table[2].ammo = 3;
    pickups_update(cues);
    EXPECT_EQ(3, frog_table[2].ammo);
}

// Each frame on a pickup asks for its sample again: 18 for energy, 19 for ammunition, none for
// others.
TEST_F(PickupTest, RefillsStartTheirSampleInEveryFrame) {
    struct Case {
        int16_t kind;
        std::vector<int> sounds;
    } cases[] = {{1, {18}}, {2, {19}}, {3, {}}};
    for (const Case& c : cases) {
        pickup_kinds[0] = c.kind;
        place(0, 100, 200);
        for (int frame = 0; frame < 2; ++frame) {
            FrameCues frame_cues;
            pickups_update(frame_cues);
            std::vector<int> sounds;
            for (const FrameCue& cue : frame_cues.list()) {
                EXPECT_EQ(FrameCue::Kind::sound, cue.kind);
                sounds.push_back(cue.value);
            }
            EXPECT_EQ(c.sounds, sounds) << "kind " << c.kind << ", frame " << frame;
        }
    }
}

TEST_F(LevelFileTest, DebugPrintListsDecorThenNineObjectsWithTheirFrames) {
    TempDir dir(TempDir::Mode::enter);
    write_file("level.elf",
               "#:2,1024,768,0\ne:200,40,0,0,0,1,0,0,0,0,0\nq:0,0,32,16\n"
               "e:10,20,9,0,2,1,0,0,0,0,0\nq:64,0,80,8\n");
    ASSERT_TRUE(level_load("level.elf").loaded());
    testing::internal::CaptureStdout();
    level_debug_print();
    std::fflush(stdout);
    EXPECT_EQ(
        "max: X: 1024 Y: 768  name: bmp/mined.bmp\n"
        "sc: 1 nc: 1\n"
        "decor = X: 200 Y: 40 Z: 0 W: 32 H: 16 T: 0 F: 1\n"
        "frame = X: 0 Y: 0 W: 32 H: 16\n"
        "nine = X: 10 Y: 20 Z: 9 W: 16 H: 8 T: 2 F: 1\n"
        "X: 64 Y: 0 W: 80 H: 8\n",
        testing::internal::GetCapturedStdout());
}
