// The sprite-type file reader, its scanner form, the size functions and the start-up checks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "tests/support/allocation_peak.h"
#include "world_test_support.h"

namespace {

class SpriteFileTest : public ::testing::Test {
protected:
    void TearDown() override { sprites_free(); }
};

void expect_frame(const SpriteType& t, int i, int16_t x, int16_t y, int16_t w, int16_t h) {
    ASSERT_NE(nullptr, t.frames);
    EXPECT_EQ(x, t.frames[i].x) << "frame " << i;
    EXPECT_EQ(y, t.frames[i].y) << "frame " << i;
    EXPECT_EQ(w, t.frames[i].w) << "frame " << i;
    EXPECT_EQ(h, t.frames[i].h) << "frame " << i;
}

void expect_fixture_types() {
    ASSERT_EQ(3, sprite_type_count);
    const SpriteType& t0 = sprite_types[0];
    EXPECT_EQ(1, t0.x);
    EXPECT_EQ(-2, t0.y);
    EXPECT_EQ(3, t0.z);
    EXPECT_EQ(4, t0.o);
    EXPECT_EQ(5, t0.t);
    EXPECT_EQ(2, t0.frame_count);
    EXPECT_EQ(6, t0.r);
    EXPECT_EQ(7, t0.speed);
    EXPECT_EQ(8, t0.delay);
    EXPECT_EQ(9, t0.time);
    EXPECT_EQ(10, t0.sound);
    EXPECT_EQ(1, t0.palette);
    EXPECT_EQ(0, t0.tick);
    expect_frame(t0, 0, 0, 0, 10, 12);
    expect_frame(t0, 1, 10, 0, 14, 14);
    EXPECT_EQ(14, t0.w);
    EXPECT_EQ(14, t0.h);

    // Three q lines for one frame: the size is the last line's, only the first is stored.
    const SpriteType& t1 = sprite_types[1];
    expect_frame(t1, 0, 0, 20, 8, 8);
    EXPECT_EQ(5, t1.w);
    EXPECT_EQ(11, t1.h);

    // No q lines: no size, zeroed frames.
    const SpriteType& t2 = sprite_types[2];
    EXPECT_EQ(0, t2.w);
    EXPECT_EQ(0, t2.h);
    expect_frame(t2, 0, 0, 0, 0, 0);
    expect_frame(t2, 1, 0, 0, 0, 0);

    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(0, sprite_types[k].frame) << "type " << k;
        EXPECT_EQ(0, sprite_types[k].sentinel) << "type " << k;
    }
    EXPECT_EQ(-1, sprite_types[3].sentinel);
}

}  // namespace

void expect_read_whole(const SpriteFileResult& result, int32_t defined) {
    EXPECT_EQ(TextReadResult::ok, result.read);
    EXPECT_EQ(defined, result.defined);
    EXPECT_EQ("", result.ignored);
}

TEST_F(SpriteFileTest, ReadsTypesFramesAndSizes) {
    expect_read_whole(sprites_load(fixture("sprites_lf.elf").c_str()), 3);
    expect_fixture_types();
}

TEST_F(SpriteFileTest, CrLfLineEndsGiveTheSameTypes) {
    expect_read_whole(sprites_load(fixture("sprites_crlf.elf").c_str()), 3);
    expect_fixture_types();
}

TEST_F(SpriteFileTest, CountLineTakesItsFirstValueOnly) {
    TempDir dir(TempDir::Mode::enter);
    write_file("types.elf", "#:30,5\n" + std::string(30, '\n'));
    expect_read_whole(sprites_load("types.elf"), 0);  // declared, none defined
    EXPECT_EQ(30, sprite_type_count);
    EXPECT_EQ(-1, sprite_types[30].sentinel);
}

// FIX(gribbleton-sprite-count-bound): a count above the file's lines makes its n + 1 records, those
// no e line fills left zero (before, it was passed over); a negative count is passed over.
TEST_F(SpriteFileTest, ACountBeyondTheLinesOfTheFileMakesItsRecords) {
    TempDir dir(TempDir::Mode::enter);
    struct Case {
        std::string text;
        int32_t count;  // -1: no type array
        int32_t defined;
        std::string ignored;
    };
    const std::string type = "e:1,0,0,0,0,1,0,0,0,0,0,0\n";
    const Case cases[] = {
        {"#:3\n" + type, 3, 1, ""},  // three lines
        {"#:4\n" + type, 4, 1, ""},
        {"#:30,5", 30, 0, ""},
        {"#:32767", 32767, 0, ""},
        {"#:-1\n" + type, -1, 0,
         "types.elf: 2 lines ignored: #:-1 (count out of range); e:1,0,0,0,0,1,0,0,0,0,0,0 (no "
         "# line before it)"},
        {"#:40000", -1, 0, "types.elf: 1 line ignored: #:40000 (count out of range)"},
    };
    for (const Case& c : cases) {
        sprites_free();
        write_file("types.elf", c.text);
        const SpriteFileResult result = sprites_load("types.elf");
        EXPECT_EQ(c.defined, result.defined) << c.text;
        EXPECT_EQ(c.ignored, result.ignored) << c.text;
        if (c.count < 0) {
            EXPECT_EQ(nullptr, sprite_types) << c.text;
            continue;
        }
        ASSERT_EQ(c.count, sprite_type_count) << c.text;
        ASSERT_NE(nullptr, sprite_types) << c.text;
        EXPECT_EQ(c.defined, sprite_types[0].x) << c.text;
        for (int32_t k = c.defined; k < c.count; ++k) {
            const SpriteType& t = sprite_types[k];
            ASSERT_TRUE(t.x == 0 && t.frame_count == 0 && t.sentinel == 0 && t.frames == nullptr)
                << c.text << ", type " << k;
        }
        EXPECT_EQ(-1, sprite_types[c.count].sentinel) << c.text;
    }
}

// The sprite form of the scanner keeps 254 characters of a line and appends its ",": an e line of
// 254 is read whole; one of 255 or 256 is cut, and passed over as a line without its values.
TEST_F(SpriteFileTest, AnELineOfUpTo254CharactersIsReadWhole) {
    TempDir dir(TempDir::Mode::enter);
    const std::string head = "e:1,0,0,0,0,1,0,0,0,0,0,";
    for (size_t length : {254, 255, 256}) {
        const std::string line = head + std::string(length - head.size() - 1, '0') + "7";
        write_file("types.elf", "#:1\n" + line + "\n");
        const SpriteFileResult result = sprites_load("types.elf");
        const bool whole = length <= 254;
        EXPECT_EQ(whole ? 1 : 0, result.defined) << length;
        EXPECT_EQ(whole ? 7 : 0, sprite_types[0].palette) << length;
        EXPECT_EQ(whole, result.ignored.empty()) << length << ": " << result.ignored;
        EXPECT_EQ(whole ? std::string::npos : 0,
                  result.ignored.find("types.elf: 1 line ignored: " + head))
            << result.ignored;
        EXPECT_EQ(!whole, result.ignored.find("(too few values)") != std::string::npos) << length;
    }
}

// The types defined are counted from 0, one after another: a type skipped for its values, or
// one the file never reached, is the first not defined.
TEST_F(SpriteFileTest, TypesAreCountedAsDefinedNotAsDeclared) {
    TempDir dir(TempDir::Mode::enter);
    const std::string type = "e:0,0,0,0,0,1,0,0,0,0,0,0\nq:0,0,4,4\n";
    struct Case {
        const char* name;
        std::string text;
        int32_t defined;
    };
    const Case cases[] = {
        {"declared alone", "#:3\n\n\n", 0},
        {"cut after two", "#:3\n" + type + type, 2},
        {"all three", "#:3\n" + type + type + type, 3},
        {"the second lacks a value", "#:3\n" + type + "e:0,0,0\n" + type, 1},
        {"more than declared", "#:2\n" + type + type + type, 2},
    };
    for (const Case& c : cases) {
        write_file("types.elf", c.text);
        EXPECT_EQ(c.defined, sprites_load("types.elf").defined) << c.name;
    }
}

// FIX(gribbleton-sprite-frame-bound), FIX(gribbleton-sprite-count-once): the worst sprite-type
// files under the text cap, one for each sum of the file's values, are read within the reader's
// bound. The bound: the text (kKeyLineTextMaxSize + 1 bytes); one type array of the largest count
// (32767 types and the end record, of sizeof(SpriteType)); kSpriteFrameLimit frames of
// sizeof(FrameRect) (a type without frames holds one, and counts it); and 64 KiB for the rest (the
// defined flags, 4 KiB at most, and the summary's first tokens, 256 bytes a reason).
TEST_F(SpriteFileTest, TheWorstFilesUnderTheTextCapStayWithinTheBound) {
    TempDir dir(TempDir::Mode::enter);
    constexpr int32_t kMostTypes = 32767;
    const size_t bound = kKeyLineTextMaxSize + 1 + (kMostTypes + 1) * sizeof(SpriteType) +
                         kSpriteFrameLimit * sizeof(FrameRect) + 64 * 1024;
    auto lines_of = [](const std::string& text) {
        return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    };
    // One reason of the summary: "q:1 and 9 more (too few values)".
    auto reason = [](long lines, const std::string& first, const char* why) {
        return first + " and " + std::to_string(lines - 1) + " more (" + why + ")";
    };
    auto summary = [](long lines, const std::string& reasons) {
        return std::to_string(lines) + " lines ignored: " + reasons;
    };

    // Every type of 32767 frames (1.4 MB asked for 8 GB): eight fit under the limit.
    const std::string big_type = "e:0,0,0,0,0,32767,0,0,2,0,0,0";
    std::string frames = "#:32767\n";
    for (int32_t k = 0; k < kMostTypes; ++k)
        frames += big_type + "\nq:0,0,32,24\n";
    // The most types, each with its one frame, and the rest of the cap in types beyond the count.
    const std::string small_type = "e:0,0,0,0,0,1,0,0,0,0,0,0";
    const std::string types = text_at_cap("#:32767\n", small_type + "\n");
    // A "#" line in every line: only the first declares.
    const std::string counts = text_at_cap("", "#:32767\n");

    struct Case {
        const char* what;
        std::string text;
        int32_t defined;
        std::string ignored;  // after "types.elf: "
    };
    const Case cases[] = {
        {"frames of all types", frames, 8,
         summary(2 * (kMostTypes - 8),
                 reason(kMostTypes - 8, "q:0,0,32,24", "no sprite type before it") + "; " +
                     reason(kMostTypes - 8, big_type, "more frames than the sprite types hold"))},
        {"types", types, kMostTypes,
         summary(lines_of(types) - 1 - kMostTypes,
                 reason(lines_of(types) - 1 - kMostTypes, small_type,
                        "more types than the # line declares"))},
        {"count lines", counts, 0,
         summary(lines_of(counts) - 1, reason(lines_of(counts) - 1, "#:32767", "second # line"))},
    };
    for (const Case& c : cases) {
        ASSERT_LE(c.text.size(), kKeyLineTextMaxSize) << c.what;
        write_file("types.elf", c.text);
        sprites_free();
        SpriteFileResult result;
        const size_t peak = allocation_peak([&] { result = sprites_load("types.elf"); });
        EXPECT_EQ(TextReadResult::ok, result.read) << c.what;
        EXPECT_EQ(c.defined, result.defined) << c.what;
        EXPECT_EQ("types.elf: " + c.ignored, result.ignored) << c.what;
        ASSERT_EQ(kMostTypes, sprite_type_count) << c.what;
        EXPECT_EQ(-1, sprite_types[kMostTypes].sentinel) << c.what;
        if (allocation_peak_measurable()) {
            EXPECT_LE(peak, bound) << c.what;
        }
    }
}

// FIX(gribbleton-sprite-frame-bound) at its edge: types whose frames come to exactly
// kSpriteFrameLimit all load; one frame more, in the last type or in a type after them, is refused.
TEST_F(SpriteFileTest, FramesUpToTheLimitLoadAndOneMoreIsRefused) {
    TempDir dir(TempDir::Mode::enter);
    auto type_of = [](long frames) {
        return "e:0,0,0,0,0," + std::to_string(frames) + ",0,0,2,0,0,0";
    };
    // Eight types of 32767 frames, and the rest of the limit in a ninth.
    std::string full_types;
    for (int k = 0; k < 8; ++k)
        full_types += type_of(32767) + "\n";
    const long rest = kSpriteFrameLimit - 8 * 32767;
    ASSERT_GT(rest, 0);
    ASSERT_LE(rest, 32767);
    auto refused = [](const std::string& line) {
        return "types.elf: 1 line ignored: " + line + " (more frames than the sprite types hold)";
    };

    struct Case {
        const char* what;
        std::string text;
        int32_t defined;
        std::string ignored;
    };
    const Case cases[] = {
        {"the limit exactly", "#:9\n" + full_types + type_of(rest) + "\n", 9, ""},
        {"one frame over in the last type", "#:9\n" + full_types + type_of(rest + 1) + "\n", 8,
         refused(type_of(rest + 1))},
        {"a type of one frame after the limit",
         "#:10\n" + full_types + type_of(rest) + "\n" + type_of(1) + "\n", 9, refused(type_of(1))},
    };
    for (const Case& c : cases) {
        sprites_free();
        write_file("types.elf", c.text);
        const SpriteFileResult result = sprites_load("types.elf");
        EXPECT_EQ(c.defined, result.defined) << c.what;
        EXPECT_EQ(c.ignored, result.ignored) << c.what;
    }
}

TEST_F(SpriteFileTest, MissingFileChangesNothing) {
    make_sprite_types();
    SpriteType* before = sprite_types;
    EXPECT_EQ(TextReadResult::open_failed, sprites_load(fixture("no_such_file.elf").c_str()).read);
    EXPECT_EQ(before, sprite_types);
    EXPECT_EQ(kSpriteTypesNeeded, sprite_type_count);
}

// Lines that do not fit the declared count, or come before what they belong to, are passed over
// without writing past the array (ASan watches), and summed up in one line by reason.
TEST_F(SpriteFileTest, MalformedLinesAreSkippedSafely) {
    const std::string path = fixture("sprites_malformed.elf");
    const SpriteFileResult result = sprites_load(path.c_str());
    EXPECT_EQ(TextReadResult::ok, result.read);
    EXPECT_EQ(
        path +
            ": 6 lines ignored: e:0,0,0 and 1 more (too few values); e:1,1,1,1,1,1,1,1,1,1,1,1 "
            "(no # line before it); e:0,0,0,0,0,1,0,0,0,0,0,0 (more types than the # line "
            "declares); q:0,0,4,4 and 1 more (no sprite type before it)",
        result.ignored);
    EXPECT_EQ(0, result.defined);  // record 0 stays empty

    ASSERT_EQ(2, sprite_type_count);
    // The file's first e line stood before the count line: record 0 stays empty.
    EXPECT_EQ(0, sprite_types[0].w);
    EXPECT_EQ(nullptr, sprite_frame_rect(&sprite_types[0], 0));
    EXPECT_EQ(6, sprite_types[1].w);
    EXPECT_EQ(-1, sprite_types[2].sentinel);
    EXPECT_EQ(0, sprite_types[2].w);
}

TEST_F(SpriteFileTest, OverLongLineIsSkipped) {
    TempDir dir(TempDir::Mode::enter);
    std::string long_line = "e:0,0,0,0,0,1,0,0,0,0,0,0";
    while (long_line.size() < 300)
        long_line += ",7";
    write_file("types.elf",
               "#:2\ne:0,0,0,0,0,1,0,0,0,0,0,0\nq:0,0,3,4\n" + long_line + "\nq:0,0,9,9\n");
    const SpriteFileResult result = sprites_load("types.elf");
    // The cut line shows as far as the token buffer took it.
    EXPECT_EQ(0u,
              result.ignored.find("types.elf: 2 lines ignored: e:0,0,0,0,0,1,0,0,0,0,0,0,7,7,"));
    EXPECT_NE(std::string::npos,
              result.ignored.find(",7, (too few values); q:0,0,9,9 (no sprite type before it)"))
        << result.ignored;
    EXPECT_EQ(3, sprite_types[0].w);
    // The cut line filled nothing, and the q line after it had no type to extend.
    EXPECT_EQ(0, sprite_types[1].w);
    EXPECT_EQ(0, sprite_types[1].frame_count);
}

TEST(SpriteScanner, AppendsACommaAndCutsLongTokens) {
    char token[kSpriteTokenSize];
    bool too_long = true;
    const char* text = "x:1\nq:1,2,3,4 tail\n";
    const char* position = text;
    ASSERT_EQ(1, sprite_key_line_scan(&position, token, &too_long));
    EXPECT_STREQ("q:1,2,3,4,", token);
    EXPECT_FALSE(too_long);
    EXPECT_EQ(0, sprite_key_line_scan(&position, token, &too_long));

    const std::string fits = "e:" + std::string(252, '1');  // 254 characters: the most that fit
    position = fits.c_str();
    ASSERT_EQ(1, sprite_key_line_scan(&position, token, &too_long));
    EXPECT_FALSE(too_long);
    EXPECT_EQ(fits + ",", token);

    const std::string longer = fits + "2";
    position = longer.c_str();
    ASSERT_EQ(1, sprite_key_line_scan(&position, token, &too_long));
    EXPECT_TRUE(too_long);
    EXPECT_EQ(fits + ",", token);
}

TEST(SpriteRecords, SetFrameStoresOnlyInsideTheFrameArray) {
    SpriteType t{};
    t.frame_count = 2;
    object_alloc_frames(&t);
    object_set_frame(&t, 1, 1, 2, 3, 4);
    object_set_frame(&t, 2, 9, 9, 9, 9);
    object_set_frame(&t, -1, 9, 9, 9, 9);
    EXPECT_EQ(3, t.frames[1].w);
    EXPECT_EQ(0, t.frames[0].x);
    EXPECT_EQ(nullptr, sprite_frame_rect(&t, 2));
    EXPECT_EQ(&t.frames[1], sprite_frame_rect(&t, 1));
    std::free(t.frames);

    // A record without frames still gets one zeroed frame to read.
    SpriteType none{};
    none.frame_count = 0;
    object_alloc_frames(&none);
    ASSERT_NE(nullptr, sprite_frame_rect(&none, 0));
    EXPECT_EQ(0, sprite_frame_rect(&none, 0)->w);
    EXPECT_EQ(nullptr, sprite_frame_rect(&none, 1));
    object_clear(&none);
    EXPECT_EQ(nullptr, none.frames);
    EXPECT_EQ(2, none.tick);
    EXPECT_EQ(1, none.o);
}

TEST_F(WorldTest, HalfSizesRoundTowardZero) {
    sprite_types[kStateStanding].w = 15;
    sprite_types[kStateStanding].h = -15;
    frog_table[3].state = kStateStanding;
    EXPECT_EQ(15, sprite_width(3));
    EXPECT_EQ(7, sprite_half_width(3));
    EXPECT_EQ(-7, sprite_half_height(3));
}

TEST_F(WorldTest, TypeNumbersOutsideTheSetReadAsEmpty) {
    EXPECT_EQ(&sprite_types[5], &sprite_type_of(5));
    EXPECT_EQ(-1, sprite_type_of(kSpriteTypesNeeded).sentinel);
    EXPECT_EQ(0, sprite_type_of(kSpriteTypesNeeded + 1).w);
    EXPECT_EQ(nullptr, sprite_type_of(-1).frames);
}

// Start-up with the sprite sheet and the sprite-type file in a scratch working directory.
class SpritesInitTest : public ::testing::Test {
protected:
    void write_sheet() {
        ASSERT_EQ(0, mkdir("bmp", 0755));
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 8, 0, 0, 0, 0);
        ASSERT_NE(nullptr, s);
        ASSERT_EQ(0, SDL_SaveBMP(s, "bmp/tank.bmp"));
        SDL_FreeSurface(s);
    }
    static std::string types_file(int count) {
        std::string text = "#:" + std::to_string(count) + "\n";
        for (int k = 0; k < count; ++k)
            text += "e:0,0,0,0,0,1,0,0,0,0,0,0\nq:0,0,4,4\n";
        return text;
    }
    void TearDown() override { sprites_free(); }
    TempDir dir{TempDir::Mode::enter};
};

TEST_F(SpritesInitTest, LoadsSheetTypesAndAnEmptyPool) {
    write_sheet();
    write_file("bmp/tank.elf", types_file(28));
    sprites_init();
    ASSERT_NE(nullptr, sprite_sheet);
    EXPECT_TRUE(sprite_sheet->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(185u, sprite_sheet->format->colorkey);
    EXPECT_EQ(28, sprite_type_count);
    EXPECT_STREQ("bmp/tank.bmp", sprite_picture_path);
    EXPECT_STREQ("bmp/tank.elf", sprite_file_path);
    EXPECT_EQ(0, sprites_reload_pending);
    ASSERT_NE(nullptr, shots);
    EXPECT_EQ(0, live_shots());
}

TEST_F(SpritesInitTest, MissingSheetEndsTheGame) {
    write_file("tank.elf", types_file(28));
    EXPECT_EXIT(sprites_init(), testing::ExitedWithCode(1), "Error loading bmp/tank.bmp");
}

TEST_F(SpritesInitTest, AFileThatCannotBeReadEndsTheGameWithOneLineNamingIt) {
    write_sheet();
    EXPECT_EXIT(sprites_init(), testing::ExitedWithCode(1),
                "^Error reading bmp/tank.elf: cannot open it: No such file or directory\n$");
    ASSERT_EQ(0, mkdir("bmp/tank.elf", 0755));
    EXPECT_EXIT(sprites_init(), testing::ExitedWithCode(1),
                "^Error reading bmp/tank.elf: not a regular file: Is a directory\n$");
}

// FIX(gribbleton-sprite-types-defined): a file that declares the types but defines fewer (cut
// short, or "#:28" alone) ends the game; before the mend its frogs were never drawn.
TEST_F(SpritesInitTest, TooFewTypesDefinedEndTheGame) {
    write_sheet();
    const std::string full = types_file(28);
    const struct {
        const char* name;
        std::string text;
        int first_missing;
    } cases[] = {
        {"27 types", types_file(27), 27},
        {"declared alone", "#:28\n" + std::string(28, '\n'), 0},
        {"cut in half", full.substr(0, full.size() / 2), 14},
    };
    for (const auto& c : cases) {
        write_file("bmp/tank.elf", c.text);
        EXPECT_EXIT(sprites_init(), testing::ExitedWithCode(1),
                    "^Error reading bmp/tank.elf: sprite type " + std::to_string(c.first_missing) +
                        " is not defined \\(the game needs types 0 to 27\\)\n$")
            << c.name;
    }
}

// FIX(gribbleton-sprite-count-named): a file whose "#" counts are all out of range ends the game
// with a line naming the count and its range, where it ended on "sprite type 0 is not defined";
// a count out of range beside one that declares the types is summed up and the game goes on.
TEST_F(SpritesInitTest, ACountOutOfRangeEndsTheGameNamingTheCount) {
    write_sheet();
    const std::string types = types_file(28).substr(std::string("#:28\n").size());
    const struct {
        const char* count;
        const char* line;
    } cases[] = {
        {"32768", "a # count of 32768, more than 32767"},
        {"98304", "a # count of 98304, more than 32767"},  // -32768 in 16 bits
        {"-1", "a # count of -1, less than 0"},
    };
    for (const auto& c : cases) {
        write_file("bmp/tank.elf", std::string("#:") + c.count + "\n" + types);
        EXPECT_EXIT(sprites_init(), testing::ExitedWithCode(1),
                    std::string("^Error reading bmp/tank.elf: ") + c.line + "\n$")
            << c.count;
    }
    write_file("bmp/tank.elf", "#:32768\n" + types_file(28));
    testing::internal::CaptureStderr();
    sprites_init();
    EXPECT_EQ("bmp/tank.elf: 1 line ignored: #:32768 (count out of range)\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(28, sprite_type_count);
}

TEST_F(SpritesInitTest, LinesPassedOverAreSummedUpInOneLineWhenTheGameGoesOn) {
    write_sheet();
    write_file("bmp/tank.elf", types_file(28) + "q:1\nx:9\nq:2\n");
    testing::internal::CaptureStderr();
    sprites_init();
    EXPECT_EQ("bmp/tank.elf: 2 lines ignored: q:1 and 1 more (too few values)\n",
              testing::internal::GetCapturedStderr());
}

TEST_F(SpritesInitTest, SetNameFillsBothPaths) {
    sprites_set_name("other");
    EXPECT_STREQ("bmp/other.bmp", sprite_picture_path);
    EXPECT_STREQ("bmp/other.elf", sprite_file_path);
    EXPECT_EQ(1, sprites_reload_pending);
    sprites_set_name("a_name_far_too_long_for_the_path_buffer");
    EXPECT_EQ(kSpritePathSize - 1, static_cast<int>(std::strlen(sprite_picture_path)));
}
