// Note words of music tracks.
#include <gtest/gtest.h>

#include "sound_sources.h"
#include "source_error.h"
#include "synth.h"

using namespace assetc;

// The number follows from 12 * (octave + 1) plus the semitone, and the beats from 4 divided by the
// length, with a dot adding half. Bb3/4. gives 12 * 4 + 10 = 58 and 1 * 1.5 = 1.5 beats. An
// accidental may cross the octave: Cb4 is 59 and B#3 is 60.
TEST(NoteWords, PitchesAndLengths) {
    struct Case {
        const char* word;
        NoteWord::Kind kind;
        int number;
        double beats;
    } cases[] = {
        {"C4/4", NoteWord::kPitched, 60, 1.0},   {"A4/8", NoteWord::kPitched, 69, 0.5},
        {"C#4/8", NoteWord::kPitched, 61, 0.5},  {"Bb3/4.", NoteWord::kPitched, 58, 1.5},
        {"Cb4/2", NoteWord::kPitched, 59, 2.0},  {"B#3/16", NoteWord::kPitched, 60, 0.25},
        {"E5/1", NoteWord::kPitched, 76, 4.0},   {"G0/32", NoteWord::kPitched, 19, 0.125},
        {"F#2/2.", NoteWord::kPitched, 42, 3.0}, {"r/2", NoteWord::kRest, 0, 2.0},
        {"r/8.", NoteWord::kRest, 0, 0.75},      {"c/16", NoteWord::kHit, 0, 0.25},
        {"c/1", NoteWord::kHit, 0, 4.0},
    };
    for (const Case& c : cases) {
        NoteWord n = parse_note_word(c.word);
        EXPECT_EQ(c.kind, n.kind) << c.word;
        // Rests and hits have no pitch, so the 0 in their rows is only a filler and is not
        // compared.
        if (c.kind == NoteWord::kPitched) {
            EXPECT_EQ(c.number, n.number) << c.word;
        }
        EXPECT_DOUBLE_EQ(c.beats, n.beats) << c.word;
    }
}

// Case matters: a lone lowercase c is a hit, but c4/4 is refused rather than read as a pitch.
TEST(NoteWords, Faults) {
    for (const char* bad : {"C4", "C4/", "/4", "H4/4", "C4/3", "C4/64", "C/4", "C10/4", "C#/4",
                            "c4/4", "R/4", "r/4..", "Cx4/4", "C4/4.5", "e4/4", "C-1/4"}) {
        EXPECT_THROW(parse_note_word(bad), ValueError) << bad;
    }
}

TEST(NoteWords, FrequenciesFollowEqualTemperament) {
    EXPECT_DOUBLE_EQ(440.0, note_frequency(69));
    EXPECT_DOUBLE_EQ(880.0, note_frequency(81));
    EXPECT_NEAR(note_frequency(60), 261.6256, 1e-3);
    EXPECT_NEAR(note_frequency(parse_note_word("Bb3/4").number), 233.0819, 1e-3);
}
