// Palette files, colour words and the matching of picture colours to palette entries.
#include <gtest/gtest.h>

#include "color.h"
#include "scene.h"
#include "source_error.h"
#include "test_files.h"

using namespace assetc;

namespace {

Palette small_palette() {
    Palette p;  // entries not set stay black
    p.entries[1] = opaque(255, 255, 255);
    p.entries[2] = opaque(200, 0, 0);
    p.entries[3] = opaque(0, 0, 200);
    p.entries[10] = opaque(200, 0, 0);  // same colour as entry 2
    p.entries[185] = opaque(255, 0, 255);
    return p;
}

}  // namespace

TEST(PaletteMatch, NearestEntryTable) {
    const Palette p = small_palette();
    struct Case {
        Rgba colour;
        int excluded;
        int expected;
    } cases[] = {
        {opaque(255, 255, 255), 185, 1},  // exact
        {opaque(250, 250, 250), 185, 1},  // nearest
        {opaque(200, 0, 0), 185, 2},      // equal colours at 2 and 10: the lower index
        {opaque(200, 0, 0), 2, 10},       // the excluded entry is skipped
        {opaque(255, 0, 255), 185,
         1},  // the key colour itself never maps to the key: white is nearest
        {opaque(250, 5, 250), 185, 1},  // near the key: the nearest other entry
        {opaque(150, 0, 150), 185, 2},  // darker: red is nearer than white
        {opaque(10, 10, 10), 185, 0},   // black: entry 0 before all the other blacks
        {opaque(0, 0, 0), 0, 4},        // black with entry 0 excluded: the next black
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, p.nearest(c.colour, c.excluded))
            << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b) << " excluding "
            << c.excluded;
    }
}

TEST(PaletteMatch, QuantizeGivesKeyOnlyToTransparentPixels) {
    Palette p = small_palette();
    Canvas canvas(4, 1);
    canvas.set(0, 0, opaque(255, 0, 255));   // opaque key colour: nearest other entry (white)
    canvas.set(1, 0, kTransparent);          // transparent
    canvas.set(2, 0, Rgba{0, 0, 200, 100});  // mostly transparent: key
    canvas.set(3, 0, Rgba{0, 0, 200, 200});  // mostly opaque: its colour
    std::vector<uint8_t> indices = quantize(canvas, p, 185);
    EXPECT_EQ((std::vector<uint8_t>{1, 185, 185, 3}), indices);
}

TEST(PaletteMatch, EveryOpaqueColourAvoidsTheKey) {
    // A palette that is all key colour except one far-away entry.
    Palette p;
    for (auto& e : p.entries)
        e = opaque(255, 0, 255);
    p.entries[77] = opaque(0, 255, 0);
    Canvas canvas(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            canvas.set(x, y, opaque(uint8_t(x * 17), uint8_t(y * 9), uint8_t(255 - x * 16)));
    for (uint8_t index : quantize(canvas, p, 185))
        EXPECT_NE(index, 185);
}

TEST(PaletteFile, EntriesRampsAndNames) {
    TempDir dir;
    std::string path = dir.write("p.pal",
                                 "# comment line\n"
                                 "185 #ff00ff key\n"
                                 "252 #5090d0  sky   # trailing comment\n"
                                 "ramp 16 19 #000000 #ffffff grey\n"
                                 "name 252 heaven\n"
                                 "20 grey2\n");
    Palette p = load_palette(path);
    EXPECT_EQ(opaque(255, 0, 255), p.entries[185]);
    EXPECT_EQ(opaque(0x50, 0x90, 0xd0), p.entries[252]);
    EXPECT_EQ(opaque(0, 0, 0), p.entries[16]);
    EXPECT_EQ(opaque(85, 85, 85), p.entries[17]);
    EXPECT_EQ(opaque(170, 170, 170), p.entries[18]);
    EXPECT_EQ(opaque(255, 255, 255), p.entries[19]);
    EXPECT_EQ(p.entries[18], p.entries[20]);  // a colour may be given by an earlier name
    EXPECT_EQ(185, p.names.at("key"));
    EXPECT_EQ(252, p.names.at("sky"));
    EXPECT_EQ(252, p.names.at("heaven"));
    EXPECT_EQ(16, p.names.at("grey"));
    EXPECT_EQ(16, p.names.at("grey0"));
    EXPECT_EQ(19, p.names.at("grey3"));
    EXPECT_EQ(opaque(0, 0, 0), p.entries[0]);  // untouched entries are black
}

TEST(PaletteFile, FaultsNameFileAndLine) {
    const assetc_test::SourceErrorCase cases[] = {
        {"1 #ffffff\n256 #000000\n", "p.pal:2:"},
        {"ramp 20 10 #000000 #ffffff\n", "p.pal:1:"},
        {"\n\n3 #12345\n", "p.pal:3:"},
        {"4 #00000080\n", "p.pal:1:"},  // translucent palette entries make no sense
        {"5 nosuchname\n", "p.pal:1:"},
        {"blend 1 2\n", "p.pal:1:"},
    };
    assetc_test::expect_source_errors("p.pal", cases,
                                      [](const std::string& path) { load_palette(path); });
}

TEST(ColourWords, Table) {
    Palette p = small_palette();
    p.names["magenta"] = 185;
    struct Case {
        const char* word;
        Rgba expected;
    } cases[] = {
        {"#102030", opaque(0x10, 0x20, 0x30)},
        {"#A0b0C0", opaque(0xa0, 0xb0, 0xc0)},
        {"#10203080", Rgba{0x10, 0x20, 0x30, 0x80}},
        {"@3", opaque(0, 0, 200)},
        {"magenta", opaque(255, 0, 255)},
        {"none", kTransparent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, parse_colour(c.word, &p)) << c.word;
    for (const char* bad : {"#12345", "#1234567", "#gg0000", "@256", "@-1", "@x", "purple", ""}) {
        EXPECT_THROW(parse_colour(bad, &p), ValueError) << bad;
    }
    EXPECT_THROW(parse_colour("@3", nullptr), ValueError);
    EXPECT_THROW(parse_colour("magenta", nullptr), ValueError);
}
