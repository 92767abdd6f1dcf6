// The tone generator shared by sound effects and music: band-limited oscillators, filtered
// noise, ADSR envelope, pitch sweep, vibrato, arpeggio and panning.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

enum class Wave { square, pulse25, saw, triangle, sine, noise };

bool parse_wave(const std::string& name, Wave* wave);

struct Envelope {
    double attack = 0.002, decay = 0.0, sustain = 1.0, release = 0.02;
    // Level at time t of a note whose gate lasts `gate` seconds: attack, decay, sustain while
    // the gate is open, then a linear release from the level reached.
    double level(double t, double gate) const;
};

struct Tone {
    Wave wave = Wave::square;
    double freq_start = 440, freq_end = 440;  // noise: low-pass cut-off
    bool exp_sweep = false;
    double vol = 0.5;
    Envelope env;
    double vibrato_rate = 0, vibrato_depth = 0;
    std::vector<double> arp;  // semitone steps
    double arp_period = 0;
    double pan = 0;  // -1 left .. 1 right (stereo only)
};

// Frequency at time t of a tone whose sweep spans `sweep_time` seconds.
double tone_frequency(const Tone& tone, double t, double sweep_time);

// Adds the tone into the interleaved buffer `mix` (`channels` wide) from frame `start_frame`.
// The gate lasts `gate` seconds and the release follows it; nothing is written past the
// buffer's end. `seed` drives the noise.
void render_tone(const Tone& tone, double gate, double sweep_time, uint64_t seed, int rate,
                 int channels, long start_frame, std::vector<double>& mix);

// Feedback echo over an interleaved buffer: y[n] += feedback * y[n - delay].
void apply_echo(std::vector<double>& mix, int channels, int rate, double delay, double feedback);

// Frequency in Hz of a MIDI-style note number (69 = A4 = 440 Hz).
double note_frequency(int note_number);

}  // namespace assetc
