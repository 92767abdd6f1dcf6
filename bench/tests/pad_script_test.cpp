/*
 * Checks how pad script text becomes button events. parse_pad_script must yield either events in
 * script order or an error naming a line, and pad_button_by_name must map a name to its button's
 * number. Errors are compared as whole strings, so rewording a parser message means changing it
 * here too.
 */
#include "bench/runner/pad_script.h"

#include <gtest/gtest.h>

#include "platform/pad_buttons.h"

namespace {

TEST(PadScript, ReadsEventsInOrderWithCommentsAndBlankLines) {
    const PadScript script = parse_pad_script(
        "# leave the splash screen\n"
        "2 start down\n"
        "\n"
        "3   start up   # released\n"
        "3 up-left down\n"
        "40 volume-down up\n");
    ASSERT_TRUE(script.ok) << script.error;
    // The comment line and the blank line give no event, so six lines leave four; stopping here on
    // a mismatch keeps the indexing below in range.
    ASSERT_EQ(4u, script.events.size());
    EXPECT_EQ(2, script.events[0].frame);
    EXPECT_EQ(kPadStart, script.events[0].button);
    EXPECT_TRUE(script.events[0].pressed);
    EXPECT_EQ(3, script.events[1].frame);
    EXPECT_FALSE(script.events[1].pressed);
    EXPECT_EQ(kPadUpLeft, script.events[2].button);
    EXPECT_EQ(40, script.events[3].frame);
    EXPECT_EQ(kPadVolumeDown, script.events[3].button);
}

TEST(PadScript, EmptyScriptHasNoEvents) {
    const PadScript script = parse_pad_script("# nothing pressed\n\n");
    ASSERT_TRUE(script.ok);
    EXPECT_TRUE(script.events.empty());
}

TEST(PadScript, RefusesMalformedLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"2 start\n", "line 1: expected \"FRAME BUTTON down|up\""},
        {"2 start down now\n", "line 1: expected \"FRAME BUTTON down|up\""},
        {"\n2 jump down\n", "line 2: unknown button \"jump\""},
        {"2 b pressed\n", "line 1: \"pressed\" is neither down nor up"},
        {"two b down\n", "line 1: \"two\" is not a frame number"},
        {"-3 b down\n", "line 1: \"-3\" is not a frame number"},
        {"1 b down\n", "line 1: frames start at 2 (frame 1 sees no input)"},
        {"5 b down\n4 b up\n", "line 2: frame 4 comes after frame 5"},
    };
    for (const Case& c : cases) {
        const PadScript script = parse_pad_script(c.text);
        EXPECT_FALSE(script.ok) << c.text;
        EXPECT_EQ(std::string(c.error), script.error) << c.text;
    }
}

TEST(PadScript, EveryPadButtonHasAName) {
    // A name's position must equal its button's number. If kPadButtonCount grows without a name
    // added here, the array ends in null pointers.
    const char* names[kPadButtonCount] = {
        "up",       "up-left", "left",      "down-left",   "down", "down-right", "right",
        "up-right", "start",   "select",    "l",           "r",    "a",          "b",
        "x",        "y",       "volume-up", "volume-down", "stick"};
    for (int button = 0; button < kPadButtonCount; ++button)
        EXPECT_EQ(button, pad_button_by_name(names[button])) << names[button];
    // Lookup is case-sensitive: "start" is found above, "START" is not.
    EXPECT_EQ(-1, pad_button_by_name("START"));
    EXPECT_EQ(-1, pad_button_by_name(""));
}

}  // namespace
