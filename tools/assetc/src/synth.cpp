/*
 * Renders notes into a shared interleaved buffer of doubles. For each frame render_tone takes the
 * pitch from tone_frequency, advances an oscillator or filters noise, scales the result by the
 * envelope and adds it to what the buffer already holds, so notes can be laid over one another.
 * apply_echo works on that buffer in place, and so reaches only the notes mixed before it is
 * called.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "random.h"

namespace assetc {

namespace {

constexpr double kTau = 6.283185307179586;
// Shortest ramps, so that notes never start or stop with a click.
constexpr double kMinAttack = 0.0005;
constexpr double kMinRelease = 0.003;

// Polynomial band-limited step: smooths the jumps of square and saw waves.
double poly_blep(double t, double dt) {
    // Only samples within one step of the jump are corrected. With dt = 0.1, phase 0.05 gives
    // -0.25 and phase 0.95 gives +0.25. A dt of 0 meets neither condition, so nothing is divided
    // by it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One sample of a band-limited oscillator (any wave but noise) at `phase` (0..1), which
// advances by `dt` a sample.
double oscillator_sample(Wave wave, double phase, double dt) {
    switch (wave) {
    case Wave::sine: return std::sin(kTau * phase);
    case Wave::triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::saw: return 2.0 * phase - 1.0 - poly_blep(phase, dt);
    case Wave::square:
        // The wave jumps up at phase 0 and down at 0.5. Shifting the phase by half a cycle brings
        // the second jump to 0, where the same correction is subtracted.
        return (phase < 0.5 ? 1.0 : -1.0) + poly_blep(phase, dt) -
               poly_blep(std::fmod(phase + 0.5, 1.0), dt);
    case Wave::pulse25:
    default: {
        double p = (phase < 0.25 ? 1.0 : -1.0) + poly_blep(phase, dt) -
                   poly_blep(std::fmod(phase + 0.75, 1.0), dt);
        // High for a quarter of the cycle, the pulse averages -0.5. Adding 0.5 gives levels of 1.5
        // and -0.5, which the factor turns into 1 and -0.33.
        return (p + 0.5) * (2.0 / 3.0);  // without its DC offset, peaks within -1..1
    }
    }
}

double one_pole_coefficient(double cutoff, int rate) {
    // The lower bound keeps the coefficient above 0, which matters because render_tone divides by
    // it.
    double c = std::clamp(cutoff, 10.0, rate * 0.49);
    return 1.0 - std::exp(-kTau * c / rate);
}

}  // namespace

bool parse_wave(const std::string& name, Wave* wave) {
    static const struct {
        const char* name;
        Wave wave;
    } kWaveNames[] = {{"square", Wave::square}, {"pulse25", Wave::pulse25},
                      {"saw", Wave::saw},       {"triangle", Wave::triangle},
                      {"sine", Wave::sine},     {"noise", Wave::noise}};
    for (const auto& w : kWaveNames) {
        if (name == w.name) {
            *wave = w.wave;
            return true;
        }
    }
    return false;
}

// The curve before the release depends on time alone, so ads(gate) is the level at which the gate
// closed. With an attack of 0.1 s and a gate of 0.05 s, the release falls from 0.5 and never jumps
// to the sustain level.
double Envelope::level(double t, double gate) const {
    auto ads = [this](double u) {
        double a = std::max(attack, kMinAttack);
        if (u < a)
            return u / a;
        u -= a;
        if (decay > 0 && u < decay)
            return 1.0 - (1.0 - sustain) * u / decay;
        return sustain;
    };
    if (t < 0)
        return 0.0;
    if (t < gate)
        return ads(t);
    double r = std::max(release, kMinRelease);
    double left = 1.0 - (t - gate) / r;
    return left <= 0 ? 0.0 : ads(gate) * left;
}

double tone_frequency(const Tone& tone, double t, double sweep_time) {
    double u = sweep_time > 0 ? std::clamp(t / sweep_time, 0.0, 1.0) : 0.0;
    double f;
    // A ratio needs two positive frequencies; otherwise the sweep is linear. Halfway from 220 to
    // 880 Hz the exponential sweep is at 440 and the linear one at 550.
    if (tone.exp_sweep && tone.freq_start > 0 && tone.freq_end > 0) {
        f = tone.freq_start * std::pow(tone.freq_end / tone.freq_start, u);
    } else {
        f = tone.freq_start + (tone.freq_end - tone.freq_start) * u;
    }
    if (!tone.arp.empty() && tone.arp_period > 0) {
        size_t step = static_cast<size_t>(t / tone.arp_period) % tone.arp.size();
        f *= std::pow(2.0, tone.arp[step] / 12.0);
    }
    if (tone.vibrato_depth != 0 && tone.vibrato_rate > 0) {
        f *= 1.0 + tone.vibrato_depth * std::sin(kTau * tone.vibrato_rate * t);
    }
    return f;
}

void render_tone(const Tone& tone, double gate, double sweep_time, uint64_t seed, int rate,
                 int channels, long start_frame, std::vector<double>& mix) {
    const long total_frames = static_cast<long>(mix.size() / size_t(channels));
    // The same minimum release as in Envelope::level, so the loop ends when the envelope reaches
    // 0.
    const double length = gate + std::max(tone.env.release, kMinRelease);
    const long frames = static_cast<long>(std::ceil(length * rate));
    double gain_left = tone.vol, gain_right = tone.vol;
    if (channels == 2) {
        double pan = std::clamp(tone.pan, -1.0, 1.0);
        // Panning only lowers the far side: 0.5 halves the left gain and leaves the right one as
        // it is.
        gain_left *= std::min(1.0, 1.0 - pan);
        gain_right *= std::min(1.0, 1.0 + pan);
    }
    // Square and saw waves get a gentle low-pass on top of the band-limiting, which takes
    // the harsh edge off at low sample rates.
    const bool soften =
        tone.wave == Wave::square || tone.wave == Wave::pulse25 || tone.wave == Wave::saw;
    const double soften_a = one_pole_coefficient(std::min(9000.0, rate * 0.35), rate);
    double soft_state = 0;
    double phase = 0;
    double noise_state = 0;
    Rng rng(seed);
    for (long i = 0; i < frames; ++i) {
        long frame = start_frame + i;
        if (frame >= total_frames)
            break;
        double t = double(i) / rate;
        double f = tone_frequency(tone, t, sweep_time);
        double v;
        if (tone.wave == Wave::noise) {
            double white = rng.next_double() * 2.0 - 1.0;
            double a = one_pole_coefficient(f, rate);
            noise_state += a * (white - noise_state);
            // Make up for the power the filter removes, so low cut-offs stay audible.
            v = noise_state * std::min(4.0, std::sqrt((2.0 - a) / a));
        } else {
            // With a step below 1, a single subtraction is enough to wrap the phase.
            double dt = std::clamp(f / rate, 0.0, 0.49);
            v = oscillator_sample(tone.wave, phase, dt);
            phase += dt;
            if (phase >= 1.0)
                phase -= 1.0;
            if (soften) {
                soft_state += soften_a * (v - soft_state);
                v = soft_state;
            }
        }
        v *= tone.env.level(t, gate);
        // Frames before the buffer are computed but not stored, so the phase, filter and noise are
        // in the right state when the note reaches frame 0.
        if (frame < 0)
            continue;
        if (channels == 1) {
            mix[size_t(frame)] += v * tone.vol;
        } else {
            mix[size_t(frame) * channels] += v * gain_left;
            mix[size_t(frame) * channels + 1] += v * gain_right;
        }
    }
}

void apply_echo(std::vector<double>& mix, int channels, int rate, double delay, double feedback) {
    // Rounding to whole frames before multiplying by the channels keeps each echo in its own
    // channel.
    const size_t d = static_cast<size_t>(std::lround(delay * rate)) * size_t(channels);
    if (d == 0 || feedback == 0)
        return;
    // Going forwards reads samples that already contain echo, which makes the repeats: a feedback
    // of 0.5 gives 0.5, 0.25, 0.125. The buffer does not grow, so echoes past its end are dropped.
    for (size_t i = d; i < mix.size(); ++i)
        mix[i] += feedback * mix[i - d];
}

double note_frequency(int note_number) {
    return 440.0 * std::pow(2.0, (note_number - 69) / 12.0);
}

}  // namespace assetc
