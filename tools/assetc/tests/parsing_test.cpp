// Source parsing and scene drawing: the lexical rules, scene commands and their faults,
// pixel art, text, and the recipe's checks of output names.
#include <gtest/gtest.h>

#include "pixel_art.h"
#include "recipe.h"
#include "scene.h"
#include "source_error.h"
#include "test_files.h"
#include "textures.h"
#include "tokenizer.h"

using namespace assetc;

namespace {

// Keeps only the text of each token. The quoted flag is lost here, so checks of quoting must call
// tokenize_line directly.
std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> out;
    for (const Token& t : tokenize_line(line))
        out.push_back(t.text);
    return out;
}

using Words = std::vector<std::string>;

// Renders a scene written into a fresh folder (with optional neighbour files).
SceneImage render_text(const std::string& scene,
                       const std::vector<std::pair<std::string, std::string>>& files = {}) {
    TempDir dir;
    // The neighbour files must exist before render runs, since the scene refers to them by bare
    // name and they are looked up in its own folder.
    for (const auto& f : files)
        dir.write(f.first, f.second);
    std::string path = dir.write("test.scene", scene);
    FontLibrary fonts;
    SceneRenderer renderer(fonts);
    return renderer.render(path);
}

// Returns the message of the source error, or "(no error)" when the scene renders, so a test can
// also use it to show that a scene is accepted.
std::string error_of(const std::string& scene,
                     const std::vector<std::pair<std::string, std::string>>& files = {}) {
    return assetc_test::source_error_of([&] { render_text(scene, files); });
}

int count_colour(const Canvas& c, Rgba colour) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            n += c.get(x, y) == colour;
    return n;
}

const Rgba kRed = opaque(255, 0, 0);
const Rgba kBlue = opaque(0, 0, 255);

}  // namespace

// A '#' within a word, as in C#4/8, is plain text. At the start of a word it opens a comment
// unless a full hex colour of 6 or 8 digits follows, and as the first thing on a line it opens a
// comment even then. Quotes protect blanks and '#', and they join to the text before them, so
// font="/a b/c.ttf" is one word without its quotes.
TEST(Tokenizer, CommentsQuotesAndColours) {
    struct Case {
        const char* line;
        Words expected;
    } cases[] = {
        {"# a comment", {}},
        {"   # indented comment", {}},
        {"rect 1 2 # comment", {"rect", "1", "2"}},
        {"185 #ff00ff key", {"185", "#ff00ff", "key"}},
        {"text 1 2 #ffffff80 \"A # B\"", {"text", "1", "2", "#ffffff80", "A # B"}},
        {"lead: C#4/8 Bb3/4.", {"lead:", "C#4/8", "Bb3/4."}},
        {"fill #abcdef # then a comment", {"fill", "#abcdef"}},
        {"fill #abcdeg", {"fill"}},  // not a colour: a comment
        {"say \"he said \\\"hi\\\"\"", {"say", "he said \"hi\""}},
        {"font=\"/a b/c.ttf\" x", {"font=/a b/c.ttf", "x"}},
        {"\t a\tb  \r", {"a", "b"}},
        {"#ffffff at line start is a comment", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, words_of(c.line)) << c.line;
    // The text of both tokens is the same, so the flag is the one thing that tells a quoted "none"
    // from the bare word.
    EXPECT_TRUE(tokenize_line("\"none\"")[0].quoted);
    EXPECT_FALSE(tokenize_line("none")[0].quoted);
    EXPECT_THROW(tokenize_line("text \"open"), ValueError);
}

TEST(Tokenizer, LineNumbersCountBlankAndCommentLines) {
    std::vector<SourceLine> lines =
        split_source_lines("x", "# head\n\nfill #000000\r\n  \nrect 0 0 1 1 none");
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(3, lines[0].number);
    EXPECT_EQ(5, lines[1].number);
}

TEST(Scene, ShapesAreClippedAndExact) {
    SceneImage img = render_text(
        "size 10 8\n"
        "rect -5 -5 8 7 #ff0000\n"  // clipped to 3 x 2 at the top left
        "frame 5 3 4 4 #0000ff\n"   // 12 outline pixels
        "line 0 7 9 7 #00ff00\n");
    const Canvas& c = img.canvas;
    // The rectangle covers columns -5 to 2 and rows -5 to 1, which leaves columns 0 to 2 and rows
    // 0 to 1 on the canvas. The shapes don't overlap, so each colour can be counted on its own.
    EXPECT_EQ(6, count_colour(c, kRed));
    EXPECT_EQ(kRed, c.get(2, 1));
    EXPECT_EQ(kTransparent, c.get(3, 1));
    EXPECT_EQ(12, count_colour(c, kBlue));
    EXPECT_EQ(kTransparent, c.get(6, 4));  // inside of the frame
    // Both end points belong to the line: columns 0 to 9 make 10 pixels.
    EXPECT_EQ(10, count_colour(c, opaque(0, 255, 0)));
}

TEST(Scene, DiscsRingsEllipsesPolygons) {
    SceneImage img = render_text(
        "size 40 40\n"
        "disc 5 5 0 #ff0000\n"  // a single pixel
        "disc 20 20 3 #0000ff\n"
        "poly #00ff00 30 30 33 30 30 33\n");
    const Canvas& c = img.canvas;
    EXPECT_EQ(1, count_colour(c, kRed));
    EXPECT_EQ(kRed, c.get(5, 5));
    // A disc of radius 3 is symmetric and reaches exactly 3 pixels from its centre.
    EXPECT_EQ(kBlue, c.get(23, 20));
    EXPECT_EQ(kBlue, c.get(17, 20));
    EXPECT_EQ(kBlue, c.get(20, 23));
    EXPECT_EQ(kTransparent, c.get(24, 20));
    // The corner of the bounding square is 3 pixels off in both directions, about 4.24 from the
    // centre, so a disc drawn as a square would be caught here.
    EXPECT_EQ(kTransparent, c.get(23, 23));
    // The triangle includes its vertex pixels and nothing beyond its hypotenuse.
    const Rgba green = opaque(0, 255, 0);
    EXPECT_EQ(green, c.get(30, 30));
    EXPECT_EQ(green, c.get(33, 30));
    EXPECT_EQ(green, c.get(30, 33));
    // The hypotenuse runs along x + y = 63. The sum at (33, 33) is 66, so it lies outside, though
    // it is within the bounding box of the triangle.
    EXPECT_EQ(kTransparent, c.get(33, 33));
    EXPECT_EQ(kTransparent, c.get(34, 30));

    // The radius is measured to the outermost pixels: with centre 10 and radius 5 the ring touches
    // 15 but not 16, and its middle stays open.
    SceneImage ring = render_text("size 21 21\nring 10 10 5 #ff0000\n");
    EXPECT_EQ(kTransparent, ring.canvas.get(10, 10));
    EXPECT_EQ(kRed, ring.canvas.get(15, 10));
    EXPECT_EQ(kRed, ring.canvas.get(10, 5));
    EXPECT_EQ(kTransparent, ring.canvas.get(16, 10));
}

// Alpha 0x80 is 128, so white over black gives 255 * 128 / 255 = 128. Colour none does not blend
// but clears: the last rectangle covers pixels 1 and 2 and removes both the mixed grey and the
// plain fill. Pixels 0 and 3 show what was there before.
TEST(Scene, TranslucentColoursBlendAndNoneErases) {
    SceneImage img = render_text(
        "size 4 1\n"
        "fill #000000\n"
        "rect 0 0 2 1 #ffffff80\n"
        "rect 1 0 2 1 none\n");
    const Canvas& c = img.canvas;
    EXPECT_EQ(opaque(128, 128, 128), c.get(0, 0));
    EXPECT_EQ(kTransparent, c.get(1, 0));
    EXPECT_EQ(kTransparent, c.get(2, 0));
    EXPECT_EQ(opaque(0, 0, 0), c.get(3, 0));
}

// The last column or row gets the end colour exactly, so the step is the distance over size - 1.
// With 5 columns, column 2 is at 2 / 4, and 255 * 0.5 = 127.5 rounds up to 128. With 2 rows the
// gradient has just its two end colours.
TEST(Scene, GradientsReachBothEnds) {
    SceneImage img = render_text(
        "size 5 3\nhgradient 0 0 5 1 #000000 #ff0000\nvgradient 0 1 5 2 #0000ff #00ff00\n");
    EXPECT_EQ(opaque(0, 0, 0), img.canvas.get(0, 0));
    EXPECT_EQ(kRed, img.canvas.get(4, 0));
    EXPECT_EQ(opaque(128, 0, 0), img.canvas.get(2, 0));
    EXPECT_EQ(kBlue, img.canvas.get(3, 1));
    EXPECT_EQ(opaque(0, 255, 0), img.canvas.get(3, 2));
}

TEST(Scene, SpritesFramesFlipsScaleAndTiles) {
    const std::string pix =
        "legend\n"
        "  . none\n"
        "  r #ff0000\n"
        "  b #0000ff\n"
        "grid\n"
        "rb.\n"
        "...\n"
        "frame\n"
        "...\n"
        "..b\n";
    SceneImage img = render_text(
        "size 12 12\n"
        "fill #00ff00\n"
        "sprite 0 0 a.pix\n"
        "sprite 4 0 a.pix flipx\n"
        "sprite 0 4 a.pix frame=1 flipy\n"
        "sprite 6 6 a.pix scale=2\n",
        {{"a.pix", pix}});
    const Canvas& c = img.canvas;
    EXPECT_EQ(kRed, c.get(0, 0));
    EXPECT_EQ(kBlue, c.get(1, 0));
    EXPECT_EQ(opaque(0, 255, 0), c.get(2, 0));  // transparent cells leave the canvas alone
    // The sprite is 3 wide, so the flipped row ".br" lands on columns 4 to 6. The transparent
    // column moves to the left and red ends up at 6.
    EXPECT_EQ(kRed, c.get(6, 0));               // flipped
    EXPECT_EQ(kBlue, c.get(5, 0));
    // Frames are numbered from 0. The second frame has blue in its lower row, so flipy brings it
    // to the upper one, row 4.
    EXPECT_EQ(kBlue, c.get(2, 4));  // frame 1 upside down
    EXPECT_EQ(opaque(0, 255, 0), c.get(2, 5));
    // At scale 2 each cell covers 2 x 2 pixels: red takes columns 6 and 7, blue takes 8 and 9,
    // both on rows 6 and 7.
    EXPECT_EQ(kRed, c.get(7, 7));  // scaled 2x
    EXPECT_EQ(kBlue, c.get(8, 7));
    EXPECT_EQ(kBlue, c.get(9, 6));

    // Copies start at columns 0, 3 and 6. Only one column of the third fits into the width of 7,
    // so red shows there but no blue follows.
    SceneImage tiled = render_text("size 7 2\ntile 0 0 7 2 a.pix\n", {{"a.pix", pix}});
    for (int x : {0, 3, 6})
        EXPECT_EQ(kRed, tiled.canvas.get(x, 0)) << x;
    for (int x : {1, 4})
        EXPECT_EQ(kBlue, tiled.canvas.get(x, 0)) << x;
    EXPECT_EQ(kTransparent, tiled.canvas.get(0, 1));
}

TEST(Scene, PaletteColoursKeysAndNestedScenes) {
    const std::string pal = "1 #102030 ink\n7 #00ff00\n185 #ff00ff key\n";
    SceneImage img = render_text(
        "size 4 2\n"
        "palette p.pal\n"
        "rect 0 0 1 1 @7\n"
        "rect 1 0 1 1 ink\n"
        "scene 2 0 inner.scene\n",
        {{"p.pal", pal},
         {"inner.scene", "size 1 2\nfill ink\n"}});  // the inner scene uses our palette
    EXPECT_EQ(opaque(0, 255, 0), img.canvas.get(0, 0));
    EXPECT_EQ(opaque(0x10, 0x20, 0x30), img.canvas.get(1, 0));
    EXPECT_EQ(opaque(0x10, 0x20, 0x30), img.canvas.get(2, 1));
    // The inner scene is one pixel wide and is placed at column 2, so column 3 must stay
    // untouched.
    EXPECT_EQ(kTransparent, img.canvas.get(3, 0));
    EXPECT_EQ(185, img.key_index);  // the palette's entry named "key"
    EXPECT_EQ(opaque(255, 0, 255), img.key_colour);

    SceneImage plain = render_text("size 1 1\n");
    EXPECT_EQ(opaque(0, 0, 0), plain.key_colour);
    EXPECT_EQ(-1, plain.key_index);

    // The palette names entry 185 as its key, but the key line takes over. A key given as a colour
    // is looked up among the entries, here giving 7.
    SceneImage keyed = render_text("size 1 1\npalette p.pal\nkey #00ff00\n", {{"p.pal", pal}});
    EXPECT_EQ(7, keyed.key_index);
    SceneImage named = render_text("size 1 1\npalette p.pal\nkey @1\n", {{"p.pal", pal}});
    EXPECT_EQ(1, named.key_index);
    EXPECT_EQ(opaque(0x10, 0x20, 0x30), named.key_colour);
}

// The index and the colour of the key are checked together because they are set by different
// routes: a name, an @ index or a colour. Without a palette there is no entry to point at, so the
// index is -1 even when a key line sets the colour.
TEST(Scene, KeyComesFromTheKeyLineOrThePalettesEntryNamedKey) {
    struct Case {
        const char* palette;
        const char* scene;
        int key_index;
        Rgba key_colour;
    } cases[] = {
        // Entry 185 is nothing special: the entry named "key" is the key.
        {"42 #00ffff key\n185 #ff00ff\n", "size 1 1\npalette p.pal\n", 42, opaque(0, 255, 255)},
        {"7 #102030\nname 7 key\n", "size 1 1\npalette p.pal\n", 7, opaque(0x10, 0x20, 0x30)},
        // A key line wins over the palette, and needs no entry named "key".
        {"42 #00ffff key\n3 #ffffff white\n", "size 1 1\npalette p.pal\nkey white\n", 3,
         opaque(255, 255, 255)},
        {"3 #ffffff white\n", "size 1 1\npalette p.pal\nkey @3\n", 3, opaque(255, 255, 255)},
        {"3 #ffffff white\n", "size 1 1\npalette p.pal\nkey #ffffff\n", 3, opaque(255, 255, 255)},
        // Without a palette the key colour is black unless a key line says otherwise.
        {"", "size 1 1\n", -1, opaque(0, 0, 0)},
        {"", "size 1 1\nkey #ff00ff\n", -1, opaque(255, 0, 255)},
    };
    for (const Case& c : cases) {
        // The palette file is written for each case, but the last two scenes have no palette line
        // and so never refer to it.
        SceneImage img = render_text(c.scene, {{"p.pal", c.palette}});
        EXPECT_EQ(c.key_index, img.key_index) << c.palette << c.scene;
        EXPECT_EQ(c.key_colour, img.key_colour) << c.palette << c.scene;
    }
}

TEST(Scene, APaletteWithoutAKeyNeedsAKeyLine) {
    // Entry 185 holds magenta, but nothing names it the key: the scene must say which it is.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"p.pal", "1 #ffffff white\n185 #ff00ff\n"}};
    // The comment line in the scene shifts the palette line to 3, and the message must point at
    // that line, not at the first line or the end.
    std::string message = error_of("size 2 2\n# a picture without a key\npalette p.pal\n", files);
    EXPECT_NE(std::string::npos,
              message.find("test.scene:3: the palette names no entry 'key' and the scene has no "
                           "'key' line; give the scene one (key @N, key NAME or key #rrggbb)"))
        << message;
    EXPECT_EQ("(no error)", error_of("size 2 2\npalette p.pal\nkey @185\n", files));

    // A scene drawn inside another needs no key of its own: only the outer scene is an output.
    SceneImage outer = render_text("size 2 1\npalette p.pal\nscene 0 0 inner.scene\n",
                                   {{"p.pal", "9 #123456 key\n"},
                                    {"q.pal", "185 #ff00ff\n"},
                                    {"inner.scene", "size 1 1\npalette q.pal\nfill @185\n"}});
    // Each scene resolves @185 with its own palette, so the inner fill is magenta from q.pal. That
    // palette must not leak out: the outer key remains entry 9 of p.pal.
    EXPECT_EQ(9, outer.key_index);
    EXPECT_EQ(opaque(255, 0, 255), outer.canvas.get(0, 0));
}

// The second pixel differs from the searched colour by a single step of red and must not change.
// Colour none can be searched for as well: pixel 2 was never drawn, so it is still transparent and
// turns green.
TEST(Scene, ReplaceChangesOneExactColour) {
    SceneImage img = render_text(
        "size 3 1\n"
        "rect 0 0 1 1 #ff0000\n"
        "rect 1 0 1 1 #fe0000\n"
        "replace #ff0000 #0000ff\n"
        "replace none #00ff00\n");
    EXPECT_EQ(kBlue, img.canvas.get(0, 0));
    EXPECT_EQ(opaque(254, 0, 0), img.canvas.get(1, 0));
    EXPECT_EQ(opaque(0, 255, 0), img.canvas.get(2, 0));
}

TEST(Scene, SeededCommandsRepeatAndDifferBySeed) {
    // The body begins with the size line and the seed is put in front of it, so seed is one of the
    // commands that may come before size.
    const std::string body =
        "size 32 32\nnoise 0 0 32 32 0.3 #ff0000 #0000ff\nspeckle 0 0 32 32 20 2 #00ff00\n";
    SceneImage a = render_text("seed 5\n" + body);
    SceneImage b = render_text("seed 5\n" + body);
    SceneImage c = render_text("seed 6\n" + body);
    int same = 0, differ = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            same += a.canvas.get(x, y) == b.canvas.get(x, y);
            differ += a.canvas.get(x, y) != c.canvas.get(x, y);
        }
    }
    EXPECT_EQ(32 * 32, same);
    // Two seeds may agree on many pixels by chance, as there are only a few colours, so the test
    // asks for a clear difference and not for a full one.
    EXPECT_GT(differ, 50);
    // Density 0.3 over 1024 pixels, before the speckles.
    SceneImage n = render_text("size 32 32\nnoise 0 0 32 32 0.3 #ff0000\n");
    // About 0.3 * 1024 = 307 red pixels are expected, with a standard deviation near 15. The
    // limits lie more than five deviations away on either side, so they catch a wrong density but
    // not ordinary scatter.
    int red = count_colour(n.canvas, kRed);
    EXPECT_GT(red, 230);
    EXPECT_LT(red, 390);
}

TEST(Scene, TexturesFillTheirAreaTileAndStayInTheirColours) {
    for (const char* kind : {"water", "stone", "grass", "wood", "stars", "sand"}) {
        SceneImage img = render_text(std::string("size 64 48\ntexture ") + kind +
                                     " 0 0 64 48 #000000 #ff8040\n");
        const Canvas& c = img.canvas;
        // These start at the wrong ends of the range so that the first pixel replaces both. Red is
        // enough to measure contrast, since it runs over the full 0 to 255 between the two colours
        // given.
        int lo = 255, hi = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                Rgba p = c.get(x, y);
                ASSERT_EQ(255, p.a) << kind;
                // Every colour lies on the line from dark to light.
                EXPECT_NEAR(p.g, p.r * 0x80 / 255.0, 1.5) << kind;
                lo = std::min<int>(lo, p.r);
                hi = std::max<int>(hi, p.r);
            }
        }
        EXPECT_GT(hi - lo, 60) << kind << " has too little contrast";
    }
    // Seamless: the noise repeats with its period.
    for (double u : {0.0, 0.3, 2.7}) {
        // The last two arguments act as the periods: adding 4 to the first coordinate or 3 to the
        // second must give the same value. A visible seam would appear at the edge of a tile if
        // this failed.
        EXPECT_NEAR(periodic_value_noise(9, u, 1.5, 4, 3),
                    periodic_value_noise(9, u + 4, 1.5, 4, 3), 1e-12);
        EXPECT_NEAR(periodic_value_noise(9, u, 1.5, 4, 3), periodic_value_noise(9, u, 4.5, 4, 3),
                    1e-12);
    }
}

TEST(Scene, TextIsDrawnInsideItsBoxAndAligned) {
    TextStyle style;
    // This must equal the size in the scenes below, or the measured width could not be used as the
    // limit for the drawn text.
    style.size = 16;
    FontLibrary fonts;
    int w = 0, h = 0;
    measure_text(fonts, "HELLO", style, &w, &h);
    ASSERT_GT(w, 30);
    ASSERT_GT(h, 14);

    // Finds the first and last column with ink. Pixels below half alpha are ignored, so faint
    // smoothed edges don't widen the result. Both values stay -1 if nothing was drawn, which makes
    // the first >= 10 check fail.
    auto ink_columns = [](const Canvas& c, int* first, int* last) {
        *first = -1;
        *last = -1;
        for (int x = 0; x < c.width(); ++x)
            for (int y = 0; y < c.height(); ++y)
                if (c.get(x, y).a >= 128) {
                    if (*first < 0)
                        *first = x;
                    *last = x;
                }
    };
    int first, last;
    SceneImage left = render_text("size 200 30\ntext 10 2 16 #ffffff \"HELLO\"\n");
    ink_columns(left.canvas, &first, &last);
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 13);
    EXPECT_LE(last, 10 + w);
    SceneImage right = render_text("size 200 30\ntext 150 2 16 #ffffff \"HELLO\" align=right\n");
    ink_columns(right.canvas, &first, &last);
    // With align=right the given x is the right edge of the text, so ink may stop a few pixels
    // short of 150 but may not pass it.
    EXPECT_LE(last, 150);
    EXPECT_GE(last, 146);
    SceneImage centre = render_text("size 200 30\ntext 100 2 16 #ffffff \"HELLO\" align=center\n");
    ink_columns(centre.canvas, &first, &last);
    // The middle of the ink is compared, not of the measured box. The blank margins beside the
    // first and last letters can differ, hence the tolerance of 3 pixels.
    EXPECT_NEAR((first + last) / 2.0, 100, 3);

    // Hard-edged text has only fully opaque or transparent pixels; outlines add a second colour.
    SceneImage hard =
        render_text("size 60 20\ntext 0 0 12 #ffffff \"Ag\" aa=off outline=#ff0000\n");
    int white = count_colour(hard.canvas, opaque(255, 255, 255)),
        red = count_colour(hard.canvas, kRed);
    EXPECT_GT(white, 20);
    EXPECT_GT(red, white / 2);
    // The three counts must add up to the whole canvas of 1200 pixels. A single blended edge pixel
    // would belong to none of them and break the sum.
    EXPECT_EQ(60 * 20, white + red + count_colour(hard.canvas, kTransparent));
}

TEST(Scene, GlyphStripKeepsEachGlyphInItsCell) {
    // The text size of 12 is larger than the 10 pixel cells, so ink could spill over. Cells 6 and
    // 7 lie right of F and below C and D, which is where a spill would show.
    SceneImage img = render_text("size 40 20\nglyphs 0 0 10 10 A F 12 #ffffff per_row=4 aa=off\n");
    const Canvas& c = img.canvas;
    // Six glyphs in rows of four: cells (0..3, 0) and (0..1, 1) hold ink, the rest is empty.
    for (int cell = 0; cell < 8; ++cell) {
        int cx = (cell % 4) * 10, cy = (cell / 4) * 10;
        int ink = 0;
        for (int y = cy; y < cy + 10; ++y)
            for (int x = cx; x < cx + 10; ++x)
                ink += c.get(x, y).a != 0;
        if (cell < 6) {
            EXPECT_GT(ink, 8) << "cell " << cell;
        } else {
            EXPECT_EQ(0, ink) << "cell " << cell;
        }
    }
    // A single character stands for its own code, even a digit: "7" gives 55, not 7. Longer words
    // are read as decimal codes, which is how a blank can be given as 32. "AB" is neither and is
    // refused.
    EXPECT_EQ(uint32_t('!'), parse_glyph_bound("!"));
    EXPECT_EQ(uint32_t('#'), parse_glyph_bound("#"));
    EXPECT_EQ(uint32_t('7'), parse_glyph_bound("7"));
    EXPECT_EQ(32u, parse_glyph_bound("32"));
    EXPECT_THROW(parse_glyph_bound("AB"), ValueError);
}

// Each expected text is searched for within the message, so a row may hold just the file and line
// where the wording doesn't matter. In the #12 row the word is not a colour and so starts a
// comment, which is why the message speaks of a missing colour and adds a hint.
TEST(Scene, FaultsNameFileAndLine) {
    struct Case {
        std::string scene;
        std::string expected;
    } cases[] = {
        {"fill #000000\n", "test.scene:1: 'fill' before 'size'"},
        {"size 4 4\n\nblit 1 2\n", "test.scene:3: unknown command 'blit'"},
        {"size 4 4\nrect 0 0 2\n", "test.scene:2: 'rect': missing height"},
        {"size 4 4\nrect 0 0 2 2 #12\n",
         "test.scene:2: 'rect': missing colour (a '#' word that is not #rrggbb"},
        {"size 4 4\nrect 0 0 2 2 @3\n", "test.scene:2:"},  // no palette
        {"size 4 4\nrect 0 x 2 2 #000000\n", "test.scene:2:"},
        {"size 4 4\nrect 0 0 2 2 #000000 extra\n", "test.scene:2: unexpected word 'extra'"},
        {"size 4 4\nsprite 0 0 missing.pix\n", "test.scene:2: cannot read"},
        {"size 4 4\nsprite 0 0 bad.pix\n", "bad.pix:4:"},
        {"size 4 4\nsprite 0 0 ok.pix frame=2\n", "test.scene:2:"},
        {"size 4 4\nscene 0 0 test.scene\n", "includes itself"},
        {"size 4 4\ntexture lava 0 0 4 4 #000000 #ffffff\n",
         "test.scene:2: unknown texture 'lava'"},
        {"size 4 4\ntext 0 0 10 #ffffff \"A\" font=/no/such.ttf\n",
         "test.scene:2: cannot open font"},
        {"size 4 4\ntext 0 0 10 #ffffff \"A\" colour=red\n",
         "test.scene:2: unknown option 'colour'"},
        {"size 4 4\nnoise 0 0 4 4 1.5 #000000\n", "test.scene:2:"},
        {"palette p.pal\n", "test.scene:1: no 'size' line"},
        {"size 0 4\n", "test.scene:1:"},
        {"size 4 4\nrect 0 0 1 1 #000000\n\"unterminated\n", "test.scene:3: unterminated"},
    };
    // A fault inside a sprite file is reported under that file's own name and line, as bad.pix
    // shows, while a frame that doesn't exist in ok.pix is the fault of the scene line asking for
    // it. The palette p.pal has no key entry, but the missing size is what gets reported.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"bad.pix", "legend\n. none\ngrid\n..x\n"},
        {"ok.pix", "legend\n. none\ngrid\n..\n"},
        {"p.pal", "1 #ffffff\n"}};
    for (const Case& c : cases) {
        std::string message = error_of(c.scene, files);
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.scene << " -> " << message;
    }
}

// The first grid row fixes the width and the first frame fixes the height, and both hold for the
// frames after it. A legend character given twice is a fault at its second line, not an override.
TEST(PixelArt, RowsMustMatchAndCharactersMustBeKnown) {
    const assetc_test::SourceErrorCase cases[] = {
        {"legend\n. none\ngrid\n...\n..\n", "a.pix:5: row has 2 characters, expected 3"},
        {"legend\n. none\ngrid\n.x.\n", "a.pix:4: 'x' is not in the legend"},
        {"legend\n. none\n. #ffffff\ngrid\n.\n", "a.pix:3:"},
        {"legend\n. none\n", "no 'grid'"},
        {"legend\n. none\ngrid\n..\n..\nframe\n..\n", "every frame must have 2 rows"},
        {"legend\n. none\ngrid\n..\nframe\n...\n", "a.pix:6: row has 3 characters, expected 2"},
    };
    assetc_test::expect_source_errors("a.pix", cases,
                                      [](const std::string& path) { load_pixel_art(path); });
}

// Any ".." part is refused, even in a/../b, which would still end up inside the folder, while a
// "." part is allowed. An empty path or one ending in a slash names no file, so it is refused too.
TEST(Recipe, OutputPathsStayInsideTheGameFolder) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {{"bmp/tank.bmp", true}, {"scores.dat", true}, {"a/./b.wav", true},
                 {"/etc/passwd", false}, {"../x.bmp", false},  {"a/../../x", false},
                 {"a/../b", false},      {"", false},          {"dir/", false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.safe, is_safe_output_path(c.path)) << c.path;
}
