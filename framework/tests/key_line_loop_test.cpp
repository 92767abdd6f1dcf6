/*
 * Drives the key line scan that ends a token with "," and the loop built on it, which turns text
 * into KeyLineValues. The first two tests call the scan directly and look at token, cut flag and
 * return value. The others run the loop over small texts and collect what it hands to the
 * callback, so they cover the scan and the number reading together.
 */
#include "framework/key_line_loop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kTokenSize = 16;

// Takes the key set "eq", so lines with other keys are passed over by the tests built on it.
int scan_eq(const char** position, char* token, bool* too_long) {
    return key_line_scan_with_comma(position, "eq", token, kTokenSize, too_long);
}

std::vector<KeyLineValues> lines_of(const char* text) {
    std::vector<KeyLineValues> lines;
    // The loop and scan_eq use the same constant, so the size given to the scan agrees with the
    // loop's.
    for_each_key_line<kTokenSize>(text, scan_eq,
                                  [&](const KeyLineValues& line) { lines.push_back(line); });
    return lines;
}

TEST(KeyLineScanWithComma, AppendsASeparatorAndTellsWhenTheTokenWasCut) {
    struct Case {
        const char* text;
        size_t token_size;
        const char* token;
        bool too_long;
    };
    const Case cases[] = {
        {"e:1,2\n", 16, "e:1,2,", false},
        {"e:1,2\n", 7, "e:1,2,", false},  // just fits: five characters and the ","
        {"e:1,23\n", 7, "e:1,2,", true},  // one too many: cut before the last digit
        {"e:\n", 4, "e:,", false},
    };
    for (const Case& c : cases) {
        const char* position = c.text;
        char token[32];
        // Starts as the opposite of the expected answer, so a scan that leaves the flag unset
        // fails.
        bool too_long = !c.too_long;
        ASSERT_EQ(1, key_line_scan_with_comma(&position, "e", token, c.token_size, &too_long))
            << c.text;
        EXPECT_STREQ(c.token, token) << c.text;
        EXPECT_EQ(c.too_long, too_long) << c.text;
    }
}

TEST(KeyLineScanWithComma, RefusesBufferSizesItCannotServe) {
    const char* position = "e:1\n";
    char token[600];
    EXPECT_EQ(0, key_line_scan_with_comma(&position, "e", token, 1, nullptr));
    EXPECT_EQ(0, key_line_scan_with_comma(&position, "e", token, 512, nullptr));
}

TEST(ForEachKeyLine, HandsOnEachLineOfTheKeySetWithItsNumbers) {
    const auto lines = lines_of("#:2\ne:4,-5,,6\nx:9\nq:7\n");
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ('e', lines[0].key);
    EXPECT_EQ(3, lines[0].n);  // the empty field is passed over
    EXPECT_EQ(4, lines[0].v[0]);
    EXPECT_EQ(-5, lines[0].v[1]);
    EXPECT_EQ(6, lines[0].v[2]);
    EXPECT_EQ(0, lines[0].v[3]);  // values the line lacks read 0
    EXPECT_EQ('q', lines[1].key);
    EXPECT_EQ(1, lines[1].n);
    EXPECT_EQ(7, lines[1].v[0]);
}

TEST(ForEachKeyLine, ATokenTooLongForItsBufferComesWithoutValues) {
    // The first line has 17 characters before the comma is added, too many for 16 bytes. Its key
    // is still reported, but n is 0, and the next line is read as usual.
    const auto lines = lines_of("e:1,2,3,4,5,6,7,8\nq:1\n");
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ('e', lines[0].key);
    EXPECT_EQ(0, lines[0].n);
    EXPECT_EQ(1, lines[1].n);
}

TEST(ForEachKeyLine, KeepsAtMostTheFirstTwelveNumbers) {
    std::string text = "e:";
    // Fourteen numbers make 37 characters with "e:" and the commas, so 64 bytes hold them and the
    // limit on values is what cuts the list.
    for (int k = 1; k <= 14; ++k)
        text += std::to_string(k) + ",";
    std::vector<KeyLineValues> lines;
    for_each_key_line<64>(
        text.c_str(),
        [](const char** position, char* token, bool* too_long) {
            return key_line_scan_with_comma(position, "e", token, 64, too_long);
        },
        [&](const KeyLineValues& line) { lines.push_back(line); });
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(kKeyLineMaxValues, lines[0].n);
    EXPECT_EQ(12, lines[0].v[11]);
}

}  // namespace
