// The synth: envelopes, pitch, sound effect and music lengths, limits and determinism.
#include <gtest/gtest.h>

#include <cmath>

#include "audio.h"
#include "sound_sources.h"
#include "source_error.h"
#include "synth.h"
#include "test_files.h"

using namespace assetc;

namespace {

// The folder object lives until the return value is built, so the file is there for the whole
// render; the Sound comes back by value and does not depend on it.
Sound sfx(const std::string& text) {
    TempDir dir;
    return render_sfx_file(dir.write("s.sfx", text));
}

Sound music(const std::string& text) {
    TempDir dir;
    return render_music_file(dir.write("m.mus", text));
}

// The largest magnitude over the samples of all channels together, so one loud channel is enough
// to raise it. A sound without samples gives 0.
double peak(const Sound& s) {
    double p = 0;
    for (double v : s.samples)
        p = std::max(p, std::fabs(v));
    return p;
}

// `from` and `to` index samples, not frames; the two agree only for mono, which is what the
// callers pass. `to` must lie above `from`: an empty range divides 0 by 0, and the resulting NaN
// fails both EXPECT_LT and EXPECT_GT.
double rms(const std::vector<double>& v, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += v[i] * v[i];
    return std::sqrt(sum / double(to - from));
}

// The file name picks the renderer: a name holding ".sfx" goes to the effect renderer, anything
// else to the music one. A source that renders without a fault gives "(no error)", which matches
// none of the expected texts.
std::string error_of(const std::string& file, const std::string& text) {
    TempDir dir;
    std::string path = dir.write(file, text);
    return assetc_test::source_error_of([&] {
        if (file.find(".sfx") != std::string::npos) {
            render_sfx_file(path);
        } else {
            render_music_file(path);
        }
    });
}

}  // namespace

// The level climbs to 1 at 0.1 s, falls to 0.5 at 0.2 s, holds until the gate closes at 1.0 s and
// reaches 0 at 1.2 s. At 0.15 s half the decay is done: 1 - 0.5 / 2 = 0.75. At 1.1 s half the
// release is done: 0.5 / 2 = 0.25. In the last case the gate closes at 0.05 s with the level at
// 0.5, and 0.1 s later half of that is left. Times before 0 are silent.
TEST(Envelope, StagesTable) {
    Envelope e;
    e.attack = 0.1;
    e.decay = 0.1;
    e.sustain = 0.5;
    e.release = 0.2;
    struct Case {
        double t, gate, level;
    } cases[] = {
        {0.0, 1.0, 0.0},  {0.05, 1.0, 0.5},   {0.1, 1.0, 1.0}, {0.15, 1.0, 0.75},
        {0.5, 1.0, 0.5},  {1.1, 1.0, 0.25},   {1.2, 1.0, 0.0}, {1.5, 1.0, 0.0},
        {-0.1, 1.0, 0.0}, {0.15, 0.05, 0.25},  // released during the attack, from the level reached
                                               // (0.5)
    };
    for (const Case& c : cases)
        EXPECT_NEAR(e.level(c.t, c.gate), c.level, 1e-9) << c.t << " gate " << c.gate;
}

TEST(ToneFrequency, SweepsArpeggioAndVibrato) {
    Tone t;
    t.freq_start = 200;
    t.freq_end = 800;
    t.exp_sweep = true;
    // The last argument is the time the sweep takes. The exponential sweep multiplies by equal
    // ratios: 200 * (800 / 200)^0.5 = 400.
    EXPECT_NEAR(tone_frequency(t, 0.5, 1.0), 400.0, 1e-9);  // geometric middle
    EXPECT_NEAR(tone_frequency(t, 2.0, 1.0), 800.0, 1e-9);  // holds the end
    t.exp_sweep = false;
    // The linear sweep adds equal amounts: 200 + 600 * 0.5 = 500.
    EXPECT_NEAR(tone_frequency(t, 0.5, 1.0), 500.0, 1e-9);
    Tone a;
    a.freq_start = a.freq_end = 440;
    a.arp = {0, 12, 7};
    a.arp_period = 0.1;
    // The arpeggio moves one entry every 0.1 s, each a number of semitones above the base: 12
    // doubles the frequency. The times lie in mid-step, away from the changes, and 0.35 s falls in
    // the fourth step, which wraps to the first entry.
    EXPECT_NEAR(tone_frequency(a, 0.05, 1.0), 440.0, 1e-9);
    EXPECT_NEAR(tone_frequency(a, 0.15, 1.0), 880.0, 1e-9);
    EXPECT_NEAR(tone_frequency(a, 0.25, 1.0), 440.0 * std::pow(2.0, 7.0 / 12), 1e-9);
    EXPECT_NEAR(tone_frequency(a, 0.35, 1.0), 440.0, 1e-9);
    Tone v;
    v.freq_start = v.freq_end = 1000;
    v.vibrato_rate = 5;
    v.vibrato_depth = 0.02;
    // At 5 Hz a period lasts 0.2 s, so 0.05 s is a quarter of it, and the depth is a fraction of
    // the frequency: 1000 * (1 + 0.02) = 1020.
    EXPECT_NEAR(tone_frequency(v, 0.05, 1.0), 1020.0, 1e-6);  // a quarter period: the top
}

TEST(SoundEffect, LengthFormatAndSilenceAtCentre) {
    Sound s = sfx("format 11025 u8 stereo\nlength 0.5\nvoice sine\n freq 440\n vol 0\n");
    EXPECT_EQ(11025, s.format.rate);
    EXPECT_EQ(8, s.format.bits);
    EXPECT_EQ(2, s.format.channels);
    // The exact length is 5512.5 frames, so the half frame goes up.
    EXPECT_EQ(5513u, s.frames());  // 0.5 s at 11025 Hz, rounded
    std::vector<uint8_t> wav = encode_wav(s);
    // A 44-byte header, then one byte for each of the two channels of a frame.
    ASSERT_EQ(44u + 5513u * 2u, wav.size());
    for (size_t i = 44; i < wav.size(); ++i)
        ASSERT_EQ(128, wav[i]) << i;  // u8 silence is 128
}

TEST(SoundEffect, VoicesSoundWhereTheyArePlaced) {
    // Without a format line the effect has 22050 frames a second, in mono. The voice runs from
    // frame 11025 (0.5 s) to 17640 (0.8 s), and the silent windows end and begin just outside it.
    // The loud window starts after the 0.01 s attack and ends before the release, which begins at
    // 0.75 s, near frame 16537.
    Sound s =
        sfx("length 1.0\nvoice square\n freq 440\n start 0.5\n dur 0.3\n env 0.01 0 1 0.05\n vol "
            "0.5\n");
    EXPECT_EQ(22050u, s.frames());
    EXPECT_LT(rms(s.samples, 0, 11000), 1e-9);
    EXPECT_GT(rms(s.samples, 11300, 16000), 0.2);
    EXPECT_LT(rms(s.samples, 17700, 22050), 1e-9);  // released inside the duration
}

TEST(SoundEffect, LoudMixesAreLimitedAndDeterministic) {
    const std::string text =
        "gain 4\nvoice saw\n freq 110 220 exp\n dur 0.3\n vol 1\nvoice noise\n freq 5000\n dur "
        "0.3\n vol 1\necho 0.05 0.5\n";
    Sound a = sfx(text), b = sfx(text);
    EXPECT_LE(peak(a), 1.0);
    // The lower bound shows that the limiter leaves the mix loud instead of scaling it far down.
    EXPECT_GT(peak(a), 0.8);
    EXPECT_EQ(encode_wav(a), encode_wav(b));
    Sound c = sfx(text + "seed 2\n");
    EXPECT_NE(encode_wav(a), encode_wav(c));  // the seed drives the noise
}

// Up to 0.8 on either side a sample passes through unchanged; louder ones bend towards 1 without
// turning back. The bound is checked with "at most" because rounding may bring a huge input to
// exactly 1.0.
TEST(SoftClip, KeepsQuietSamplesAndBoundsLoudOnes) {
    EXPECT_DOUBLE_EQ(0.5, soft_clip(0.5));
    EXPECT_DOUBLE_EQ(-0.8, soft_clip(-0.8));
    EXPECT_LE(soft_clip(5.0), 1.0);
    EXPECT_LE(soft_clip(1e9), 1.0);
    EXPECT_GT(soft_clip(5.0), 0.99);
    EXPECT_GT(soft_clip(0.9), soft_clip(0.85));  // still rising
    EXPECT_DOUBLE_EQ(-soft_clip(3.0), soft_clip(-3.0));
}

// In pattern p the drum track fills one beat and the other track two, so the longest track sets
// the pattern's length. In q the dotted half note takes 3 beats and the quarter 1. The frame count
// is 9 s * 8000.
TEST(Music, LengthFollowsTempoPatternsAndLoops) {
    // Two patterns of 2 and 4 beats, played 3 times at 120 per minute: 18 beats = 9 s.
    Sound m = music(
        "format 8000 s16 mono\ntempo 120\nloops 3\n"
        "instrument a sine env 0.01 0.1 0.5 0.1\n"
        "instrument d noise freq 3000\n"
        "pattern p\n  a: C4/4 r/4\n  d: c/8 c/8\n"
        "pattern q\n  a: E4/2. G4/4\n"
        "song p q\n");
    EXPECT_EQ(72000u, m.frames());
    EXPECT_LE(peak(m), 1.0);
    EXPECT_GT(rms(m.samples, 0, 4000), 0.01);
}

// At 60 per minute the rest fills the first second and the note the next, so the note is let go
// right at the end, 16000 frames in. Its 0.5 s release then has nowhere to go but past the end,
// which is where the modes differ. The base text names no mode and wraps.
TEST(Music, TailModes) {
    const std::string base =
        "format 8000 s16 mono\ntempo 60\ninstrument a sine env 0.001 0 1 0.5 vol 0.5\npattern p\n  "
        "a: r/4 A4/4\n";
    Sound wrap = music(base);
    Sound cut = music(base + "tail cut\n");
    Sound keep = music(base + "tail keep\n");
    EXPECT_EQ(16000u, wrap.frames());
    EXPECT_EQ(16000u, cut.frames());
    // The release adds about 0.5 * 8000 = 4000 frames; the check leaves 100 of slack.
    EXPECT_GT(keep.frames(), 16000u + 3900u);
    // The release that rings past the end lands at the start of a wrapped file only.
    EXPECT_GT(rms(wrap.samples, 0, 2000), 0.05);
    // The song opens with a rest, so a cut file is silent here.
    EXPECT_LT(rms(cut.samples, 0, 2000), 1e-9);
    EXPECT_LT(std::fabs(cut.samples.back()), 0.01);  // faded, no click
}

TEST(Music, SharpsFlatsAndRestsChangeTheSound) {
    const std::string head = "format 8000 s16 mono\ninstrument a square\npattern p\n";
    // The two spellings name one pitch, so the files must agree byte for byte.
    EXPECT_EQ(encode_wav(music(head + "  a: C#4/4\n")), encode_wav(music(head + "  a: Db4/4\n")));
    EXPECT_NE(encode_wav(music(head + "  a: C4/4\n")), encode_wav(music(head + "  a: C#4/4\n")));
    // The cut is needed: with a wrapped tail the note's release would sound in the opening rest
    // and break the silence checked below.
    Sound rest = music(head + "tail cut\n  a: r/4 | C4/4\n");
    EXPECT_LT(rms(rest.samples, 0, 3800), 1e-9);
}

// Each expected text is only a part of the message, so a path may stand before the file name.
// Where the wording does not matter, the case gives just file and line. A missing voice or pattern
// belongs to no line, so those cases ask for none.
TEST(SoundSources, FaultsNameFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    } cases[] = {
        {"s.sfx", "length 1\nfreq 440\n", "s.sfx:2: 'freq' before the first 'voice'"},
        {"s.sfx", "voice organ\n", "s.sfx:1: unknown wave 'organ'"},
        {"s.sfx", "voice sine\n env 0.1 0.1 2 0.1\n", "s.sfx:2:"},
        {"s.sfx", "format 22050 u16\nvoice sine\n", "s.sfx:1:"},
        {"s.sfx", "length 1\n", "no 'voice'"},
        {"s.sfx", "voice sine\n arp 0.05\n", "s.sfx:2:"},
        {"m.mus", "pattern p\n  lead: C4/4\n", "m.mus:2: unknown instrument 'lead'"},
        {"m.mus", "instrument a sine\n  a: C4/4\n", "m.mus:2: track 'a' outside a 'pattern'"},
        {"m.mus", "instrument a sine\npattern p\n  a: C4/4 H4/4\n", "m.mus:3: note 'H4/4'"},
        {"m.mus", "instrument a sine\npattern p\n  a: C4/4\nsong p x\n",
         "m.mus:4: unknown pattern 'x'"},
        {"m.mus", "instrument a sine wobble 3\n", "m.mus:1: unknown instrument setting 'wobble'"},
        {"m.mus", "instrument a sine\n", "no 'pattern'"},
    };
    for (const Case& c : cases) {
        std::string message = error_of(c.file, c.text);
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.text << " -> " << message;
    }
}

// One second of a mono sine at half scale goes to twice the rate and two channels. The frame count
// must double to keep the duration, and the wave must still be 441 Hz when read at the new rate.
TEST(AudioConvert, ResamplingKeepsDurationAndPitch) {
    Sound in;
    in.format = AudioFormat{22050, 16, 1};
    for (int i = 0; i < 22050; ++i)
        in.samples.push_back(0.5 * std::sin(2 * M_PI * 441.0 * i / 22050));
    Sound out = convert(in, AudioFormat{44100, 8, 2});
    EXPECT_EQ(44100u, out.frames());
    EXPECT_EQ(2, out.format.channels);
    // One period of 441 Hz at 44100 Hz is 100 frames; compare away from the edges.
    for (size_t i = 1000; i < 1100; ++i) {
        // Samples are interleaved, so frame i has its left value at 2 * i and its right one just
        // after; a mono source gives both the same.
        EXPECT_NEAR(out.samples[2 * i], 0.5 * std::sin(2 * M_PI * 441.0 * i / 44100), 0.01) << i;
        EXPECT_DOUBLE_EQ(out.samples[2 * i], out.samples[2 * i + 1]);
    }
    // WAV round trip.
    Sound back = decode_wav(encode_wav(in));
    EXPECT_EQ(in.frames(), back.frames());
    // The tolerance is about two steps of a 16-bit sample, 1 / 32768 each.
    EXPECT_NEAR(back.samples[100], in.samples[100], 1.0 / 16000);
}
