// Builds the sample recipe in fixtures/ with the assetc program and reads every output back
// with the libraries the games use: SDL (BMP), SDL_image (PNG), SDL_mixer (WAV, Ogg),
// SDL_ttf (font), and vorbisfile for the exact length of the Ogg stream.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <vorbis/vorbisfile.h>

#include <cstdlib>
#include <filesystem>

#include "test_files.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = ASSETC_FIXTURES;
// FontAndFilesAreCopiedByteForByte compares the built Face.ttf with this system font, so it must
// be installed where the tests run.
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The status starts at -1, which no normal exit gives, so a run that never finished cannot pass
// for success or for an expected failure.
struct RunResult {
    int status = -1;
    std::string errors;
};

// Runs the assetc program with its standard error captured.
RunResult run_assetc(const std::string& arguments, const TempDir& scratch) {
    // The error file lies directly in `scratch` and is overwritten by the next run there, so its
    // text is read into the result before returning. `arguments` goes to the shell unchanged,
    // which is why callers put their own quotes around paths.
    std::string err_file = scratch.file("assetc-stderr.txt");
    std::string command =
        std::string("'") + ASSETC_PROGRAM + "' " + arguments + " 2> '" + err_file + "'";
    int raw = std::system(command.c_str());
    RunResult r;
    // std::system returns a wait status, not an exit code; WEXITSTATUS means something only after
    // WIFEXITED holds.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.errors = read_file(err_file);
    return r;
}

// Gives the raw stored value: a palette index for an 8-bit surface, a packed colour otherwise.
// Rows are found by pitch, which counts bytes and includes padding, so width times pixel size
// would drift on odd widths. x and y must lie inside the surface.
Uint32 pixel_value(SDL_Surface* s, int x, int y) {
    const Uint8* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *reinterpret_cast<const Uint16*>(p);
    case 3:
        // There is no three-byte integer to read, so the bytes are joined in the machine's order,
        // the one SDL's channel masks for 24-bit surfaces assume.
        return SDL_BYTEORDER == SDL_BIG_ENDIAN
                   ? (Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2])
                   : (Uint32(p[0]) | Uint32(p[1]) << 8 | Uint32(p[2]) << 16);
    default: return *reinterpret_cast<const Uint32*>(p);
    }
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// GoogleTest finds this operator by argument lookup and uses it to print colours when a comparison
// fails.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// SDL_GetRGB resolves the value through the surface's own format, palette included, so the same
// check works at each depth.
Rgb pixel_rgb(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(pixel_value(s, x, y), s->format, &r, &g, &b);
    return Rgb{r, g, b};
}

struct WavHeader {
    int format_tag = 0, channels = 0, rate = 0, bits = 0;
    uint32_t data_bytes = 0;
};

// Reads fixed offsets, which holds for a plain 44-byte header: a 16-byte format chunk followed
// directly by the data chunk. A shorter file gives an all-zero header, so the expectations fail
// instead of reading past the end.
WavHeader wav_header(const std::string& path) {
    std::vector<uint8_t> b = read_bytes(path);
    WavHeader h;
    if (b.size() < 44)
        return h;
    auto u16 = [&](size_t at) { return int(b[at] | b[at + 1] << 8); };
    auto u32 = [&](size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
               uint32_t(b[at + 3]) << 24;
    };
    h.format_tag = u16(20);
    h.channels = u16(22);
    h.rate = int(u32(24));
    h.bits = u16(34);
    h.data_bytes = u32(40);
    return h;
}

// Runs the sample build once for the whole suite and shares the output folder and the result
// through static members. Setup does not assert that the build succeeded; tests that depend on it
// check build_.status themselves. Tests must leave the output as they found it, because the others
// read the same files in whatever order they run.
class FixtureBuild : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = new TempDir();
        out_ = scratch_->file("run");
        // A score file and an unrelated file in an output folder that the build must leave alone.
        write_file(out_ + "/scores.dat", "ten best");
        write_file(out_ + "/bmp/keep.txt", "mine");
        // The two files above have to exist before this call, since the tests check that a build
        // into a used folder spares them. The captured error text goes beside the output folder,
        // not into it, and so stays out of the file counts.
        build_ = run_assetc("build '" + kFixtures + "' '" + out_ + "'", *scratch_);

        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO)) << SDL_GetError();
        // Mix_LoadWAV converts samples to this device format, so the chunk lengths expected below
        // rest on it: 2 channels of 2 bytes make 4 bytes a frame at 22050 Hz. A failure here or in
        // TTF_Init is just recorded, so picture tests still run on a machine without audio.
        mixer_open_ = Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
        ttf_open_ = TTF_Init() == 0;
    }

    // Closes the libraries before SDL_Quit, on which they rest, and only those that were opened.
    static void TearDownTestSuite() {
        if (ttf_open_)
            TTF_Quit();
        if (mixer_open_)
            Mix_CloseAudio();
        SDL_Quit();
        delete scratch_;
        scratch_ = nullptr;
    }

    static std::string out(const std::string& name) { return out_ + "/" + name; }

    static TempDir* scratch_;
    static std::string out_;
    static RunResult build_;
    static bool mixer_open_, ttf_open_;
};

TempDir* FixtureBuild::scratch_ = nullptr;
std::string FixtureBuild::out_;
RunResult FixtureBuild::build_;
// Both flags start false, so if the SDL_Init assertion ends setup early, teardown closes nothing
// that was not opened.
bool FixtureBuild::mixer_open_ = false;
bool FixtureBuild::ttf_open_ = false;

}  // namespace

TEST_F(FixtureBuild, BuildSucceedsAndLeavesOtherFilesAlone) {
    ASSERT_EQ(0, build_.status) << build_.errors;
    EXPECT_EQ((std::vector<uint8_t>{'t', 'e', 'n', ' ', 'b', 'e', 's', 't'}),
              read_bytes(out("scores.dat")));
    EXPECT_TRUE(file_exists(out("bmp/keep.txt")));
    // Only the recipe's files were added.
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out_))
        files += entry.is_regular_file();
    // Nine recipe outputs plus the two files written by the setup; directories are not counted.
    EXPECT_EQ(9 + 2, files);
}

// Setup has already built into this folder, so this run is the second one even when the test is
// run alone.
TEST_F(FixtureBuild, RebuildIntoTheSameFolderRewritesNothingAndKeepsTheScoreFile) {
    ASSERT_EQ(0, build_.status) << build_.errors;
    RunResult again = run_assetc("build '" + kFixtures + "' '" + out_ + "'", *scratch_);
    ASSERT_EQ(0, again.status) << again.errors;
    EXPECT_NE(std::string::npos, again.errors.find("(0 changed)")) << again.errors;
    EXPECT_EQ("ten best", read_file(out("scores.dat")));
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out_))
        files += entry.is_regular_file();
    EXPECT_EQ(9 + 2, files);  // no file left behind by the writes either
}

// Compares indices as well as colours, because a colour does not identify its entry: 0 and 100 are
// both black here, yet the sprite's eye must use 0.
TEST_F(FixtureBuild, EightBitBmpKeepsPaletteAndIndices) {
    SDL_Surface* s = SDL_LoadBMP(out("bmp/frog.bmp").c_str());
    ASSERT_NE(s, nullptr) << SDL_GetError();
    ASSERT_EQ(8, s->format->BitsPerPixel);
    ASSERT_NE(s->format->palette, nullptr);
    EXPECT_EQ(256, s->format->palette->ncolors);
    EXPECT_EQ(41, s->w);
    EXPECT_EQ(30, s->h);
    const SDL_Color* pal = s->format->palette->colors;
    struct Entry {
        int index, r, g, b;
    } entries[] = {
        {0, 0, 0, 0},           {1, 255, 255, 255}, {16, 0x10, 0x30, 0x10},  {31, 0xa0, 0xf0, 0xa0},
        {40, 0xe0, 0xc0, 0x20}, {185, 255, 0, 255}, {252, 0x50, 0x90, 0xd0}, {100, 0, 0, 0}};
    for (const Entry& e : entries) {
        EXPECT_EQ(e.r, pal[e.index].r) << e.index;
        EXPECT_EQ(e.g, pal[e.index].g) << e.index;
        EXPECT_EQ(e.b, pal[e.index].b) << e.index;
    }
    // Expected indices at chosen points. (6, 12) and (7, 13) fall in one cell of the doubled
    // sprite, so both hold 20; a sprite drawn unscaled or one pixel off would break such pairs.
    struct Pixel {
        int x, y, index;
    } pixels[] = {
        {0, 0, 252},                  // sky band
        {0, 29, 185},                 // untouched: transparent, the key index
        {2, 12, 185},                 // transparent cell of the sprite
        {6, 12, 20},                  // 'g' (@20), scaled two times
        {7, 13, 20},   {6, 16, 1},    // the white of the eye
        {8, 17, 0},                   // the black of the eye ('k', entry 0)
        {8, 14, 28},                  // 'G' (green12)
        {23, 14, 1},                  // the second frame (eye "kw"), flipped: "wk"
        {24, 14, 0},   {20, 16, 20},  // its row 4 "g.g.g.g" flipped is the same pattern
        {21, 16, 185},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(p.index, int(pixel_value(s, p.x, p.y))) << p.x << "," << p.y;
    // Counts text pixels in the 16 x 10 area at the top right. Matching index 40 exactly leaves
    // out blended shades, and a lower bound leaves the exact glyph shapes open.
    int gold = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 25; x < 41; ++x)
            gold += pixel_value(s, x, y) == 40;
    EXPECT_GT(gold, 10);  // the hard-edged text, right-aligned at x 40
    SDL_FreeSurface(s);
}

TEST_F(FixtureBuild, TwentyFourBitBmpColoursAndKey) {
    SDL_Surface* s = SDL_LoadBMP(out("gfx/ship.bmp").c_str());
    ASSERT_NE(s, nullptr) << SDL_GetError();
    EXPECT_EQ(24, s->format->BitsPerPixel);
    // A row takes 17 * 3 = 51 bytes and is padded to 52, so wrong padding would shift the colours
    // checked in the lower rows.
    EXPECT_EQ(17, s->w);  // odd width: rows padded in the file
    EXPECT_EQ(9, s->h);
    EXPECT_EQ((Rgb{255, 0, 255}), pixel_rgb(s, 0, 0));
    EXPECT_EQ((Rgb{255, 0, 255}), pixel_rgb(s, 16, 0));
    EXPECT_EQ((Rgb{0x30, 0xa0, 0xff}), pixel_rgb(s, 8, 2));
    EXPECT_EQ((Rgb{0xff, 0xe0, 0x40}), pixel_rgb(s, 8, 6));
    EXPECT_EQ((Rgb{0x30, 0xa0, 0xff}), pixel_rgb(s, 1, 8));
    SDL_FreeSurface(s);
}

TEST_F(FixtureBuild, PngLoadsWithSizeColoursAndKey) {
    SDL_Surface* s = IMG_Load(out("data/back.png").c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(64, s->w);
    EXPECT_EQ(48, s->h);
    // A zero alpha mask shows that the file has no alpha channel, so transparency can only appear
    // as the key colour.
    EXPECT_EQ(0u, s->format->Amask);
    EXPECT_EQ((Rgb{0, 0, 0}), pixel_rgb(s, 3, 45));  // transparent corner: the key colour
    // The water lies between its dark and light colours, never on the key.
    for (int x : {10, 40, 60}) {
        // The exact shade depends on the noise, so only limits are checked; blue of at least 0x60
        // also rules out the black key.
        Rgb c = pixel_rgb(s, x, 30);
        EXPECT_GE(c.b, 0x60) << x;
        EXPECT_LE(c.r, 0x80) << x;
    }
    int white = 0;
    for (int y = 4; y < 20; ++y)
        for (int x = 16; x < 48; ++x)
            white += pixel_rgb(s, x, y) == (Rgb{255, 255, 255});
    EXPECT_GT(white, 20);  // the title text
    SDL_FreeSurface(s);
}

TEST_F(FixtureBuild, SoundEffectWavLoadsWithItsLength) {
    WavHeader h = wav_header(out("wav/jump.wav"));
    EXPECT_EQ(1, h.format_tag);
    EXPECT_EQ(22050, h.rate);
    EXPECT_EQ(8, h.bits);
    EXPECT_EQ(2, h.channels);
    // 0.40 s at 22050 Hz is 8820 frames, each with two channels of one byte: 17640 bytes.
    EXPECT_EQ(8820u * 2u, h.data_bytes);  // 0.40 s
    ASSERT_TRUE(mixer_open_) << Mix_GetError();
    Mix_Chunk* chunk = Mix_LoadWAV(out("wav/jump.wav").c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // The frame count stays 8820 because file and mixer share one rate; only the frame grows, from
    // 2 bytes to 4.
    EXPECT_EQ(8820u * 4u, chunk->alen);  // converted to the mixer's 16-bit stereo
    Mix_FreeChunk(chunk);
}

TEST_F(FixtureBuild, MusicWavLoadsWithItsLength) {
    WavHeader h = wav_header(out("wav/music/01-marsh.wav"));
    EXPECT_EQ(8, h.bits);
    EXPECT_EQ(1, h.channels);
    // 2.4 s at 22050 Hz is 52920 frames, and one 8-bit channel makes that the byte count too.
    EXPECT_EQ(52920u, h.data_bytes);  // 4 beats at 100 a minute: 2.4 s
    ASSERT_TRUE(mixer_open_) << Mix_GetError();
    Mix_Chunk* chunk = Mix_LoadWAV(out("wav/music/01-marsh.wav").c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // One byte a frame becomes four: doubled for 16 bits and doubled again for stereo.
    EXPECT_EQ(52920u * 4u, chunk->alen);
    Mix_FreeChunk(chunk);
}

TEST_F(FixtureBuild, OggLoadsAsMusicAndLastsTheSong) {
    ASSERT_TRUE(mixer_open_) << Mix_GetError();
    Mix_Music* music = Mix_LoadMUS(out("data/theme.ogg").c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    Mix_FreeMusic(music);

    OggVorbis_File vf;
    ASSERT_EQ(0, ov_fopen(out("data/theme.ogg").c_str(), &vf));
    // Link -1 asks for the current stream here, and for the whole file in the totals below.
    vorbis_info* info = ov_info(&vf, -1);
    EXPECT_EQ(2, info->channels);
    EXPECT_EQ(22050, info->rate);
    // 8 beats at 120 a minute, played twice: 8 s exactly.
    EXPECT_EQ(8 * 22050, ov_pcm_total(&vf, -1));
    EXPECT_NEAR(ov_time_total(&vf, -1), 8.0, 1e-3);
    // It decodes, and it is not silent.
    char buffer[4096];
    int section = 0;
    long total = 0, loud = 0;
    for (;;) {
        // The arguments ask for little-endian, two-byte, signed samples. Zero means the end and a
        // negative value an error; both end the loop, and an error then shows as a short total.
        long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n <= 0)
            break;
        total += n;
        for (long i = 0; i + 1 < n; i += 2) {
            // Joins the bytes low first, matching the order requested from ov_read whatever the
            // machine's own order is.
            int16_t v = int16_t(uint8_t(buffer[i]) | uint8_t(buffer[i + 1]) << 8);
            loud += v > 3000 || v < -3000;
        }
    }
    // 176400 frames of two channels and two bytes: 705600 bytes.
    EXPECT_EQ(8L * 22050 * 2 * 2, total);
    EXPECT_GT(loud, 1000);
    // Also closes the file that ov_fopen opened.
    ov_clear(&vf);
}

TEST_F(FixtureBuild, SpeechLoadsAsASample) {
    WavHeader h = wav_header(out("quindo/speech_go.wav"));
    EXPECT_EQ(22050, h.rate);
    EXPECT_EQ(16, h.bits);
    EXPECT_EQ(1, h.channels);
    // The length of spoken words is not fixed by the recipe's numbers, so it is only bounded:
    // between 8820 and 132300 bytes at 44100 bytes a second.
    EXPECT_GT(h.data_bytes, 22050u * 2u / 5u);  // more than a fifth of a second
    EXPECT_LT(h.data_bytes, 22050u * 2u * 3u);  // a short word
    ASSERT_TRUE(mixer_open_) << Mix_GetError();
    Mix_Chunk* chunk = Mix_LoadWAV(out("quindo/speech_go.wav").c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    EXPECT_EQ(h.data_bytes * 2u, chunk->alen);  // mono to stereo
    Mix_FreeChunk(chunk);
}

TEST_F(FixtureBuild, FontAndFilesAreCopiedByteForByte) {
    EXPECT_EQ(read_bytes(kDejaVu), read_bytes(out("quindo/Face.ttf")));
    EXPECT_EQ(read_bytes(kFixtures + "/elf/tank.elf"), read_bytes(out("bmp/tank.elf")));
    ASSERT_TRUE(ttf_open_) << TTF_GetError();
    // Equal bytes prove the copy; opening the font and measuring a word shows that SDL_ttf can use
    // the file.
    TTF_Font* font = TTF_OpenFont(out("quindo/Face.ttf").c_str(), 16);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    int w = 0, h = 0;
    EXPECT_EQ(0, TTF_SizeText(font, "Go", &w, &h));
    EXPECT_GT(w, 10);
    TTF_CloseFont(font);
}

TEST_F(FixtureBuild, SecondBuildGivesTheSameBytes) {
    ASSERT_EQ(0, build_.status) << build_.errors;
    // This folder is both the output and the scratch of the run, so the captured error text lands
    // among the outputs and the loop skips it by name.
    TempDir again;
    RunResult second = run_assetc("build '" + kFixtures + "' '" + again.path() + "'", again);
    ASSERT_EQ(0, second.status) << second.errors;
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(again.path())) {
        if (!entry.is_regular_file() || entry.path().filename() == "assetc-stderr.txt")
            continue;
        std::string relative = fs::relative(entry.path(), again.path()).string();
        // Walks the second build and looks up the same relative path in the first. A file missing
        // from the second would go unseen here, which is why the count is checked after the loop.
        EXPECT_EQ(read_bytes(out(relative)), read_bytes(entry.path().string())) << relative;
        ++compared;
    }
    EXPECT_EQ(9, compared);
}

TEST(AssetcProgram, DataFaultsExitWithStatusOneNamingFileAndLine) {
    struct Case {
        const char* recipe;
        const char* file;
        const char* text;
        const char* expected;
    } cases[] = {
        {"png a.png art/bad.scene\n", "art/bad.scene", "size 4 4\n# note\nrect 0 0 4 4 #0000zz\n",
         "art/bad.scene:3:"},
        {"# head\nbmp8 a.bmp art/ok.scene\n", "art/ok.scene", "size 4 4\nfill #ffffff\n",
         "recipe.txt:2: bmp8 needs a scene with a 'palette' line"},
        {"png a.png art/ok.scene\nsprite b.png art/ok.scene\n", "art/ok.scene", "size 4 4\n",
         "recipe.txt:2: unknown kind"},
        {"png ../a.png art/ok.scene\n", "art/ok.scene", "size 4 4\n",
         "recipe.txt:1: output '../a.png'"},
        {"png a.png art/ok.scene\npng a.png art/ok.scene\n", "art/ok.scene", "size 4 4\n",
         "recipe.txt:2: output 'a.png' is named twice"},
        {"copy a.elf elf/none.elf\n", "art/x", "", "recipe.txt:1: cannot read"},
        {"wav a.wav sfx/a.txt\n", "sfx/a.txt", "", "recipe.txt:1:"},
        {"ogg a.ogg m.mus quality=3\n", "m.mus", "instrument a sine\npattern p\n a: C4/4\n",
         "recipe.txt:1: quality"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so no file from an earlier one can satisfy or disturb the
        // next.
        TempDir dir;
        dir.write("src/recipe.txt", c.recipe);
        dir.write(std::string("src/") + c.file, c.text);
        RunResult r = run_assetc("build '" + dir.file("src") + "' '" + dir.file("out") + "'", dir);
        EXPECT_EQ(1, r.status) << c.recipe;
        EXPECT_NE(r.errors.find(c.expected), std::string::npos) << c.recipe << " -> " << r.errors;
        // The output folder is dir/out, so '../a.png' would land exactly at this path.
        EXPECT_FALSE(file_exists(dir.file("a.png")));  // nothing escapes the output folder
    }
    TempDir dir;
    // A source folder that does not exist counts as a data fault as well: status 1, with the
    // recipe named.
    RunResult missing =
        run_assetc("build '" + dir.file("nothing") + "' '" + dir.file("out") + "'", dir);
    EXPECT_EQ(1, missing.status);
    EXPECT_NE(missing.errors.find("recipe.txt"), std::string::npos) << missing.errors;
}

TEST(AssetcProgram, OneMakesASingleFile) {
    TempDir dir;
    std::string scene = dir.write("s.scene", "size 3 2\nfill #102030\n");
    // The folder o does not exist yet, so the command has to create it for the load below to work.
    RunResult r = run_assetc("one bmp24 '" + dir.file("o/x.bmp") + "' '" + scene + "'", dir);
    ASSERT_EQ(0, r.status) << r.errors;
    SDL_Surface* s = SDL_LoadBMP(dir.file("o/x.bmp").c_str());
    ASSERT_NE(s, nullptr) << SDL_GetError();
    // (2, 1) is the last pixel of the 3 x 2 picture, reached only if size and row padding (9 bytes
    // to 12) are right.
    EXPECT_EQ((Rgb{0x10, 0x20, 0x30}), pixel_rgb(s, 2, 1));
    SDL_FreeSurface(s);
    // A wrong command line exits with 2, which sets it apart from the 1 of faulty data.
    EXPECT_EQ(2, run_assetc("one", dir).status);
}
