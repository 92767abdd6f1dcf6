/*
 * Turns a text of lines separated by bars into one sound in which each line begins at a given
 * second. speak_timed has each line spoken and trimmed, then hands the parts and the parsed times
 * to place_at, which mixes them into one buffer. Trimming comes before placing, so that a start
 * time refers to the voice and not to the silence in front of it.
 */
#include "speech_timing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "source_error.h"

namespace assetc {

namespace {
constexpr double kKeepBefore = 0.005;  // seconds kept before the first sound
constexpr double kKeepAfter = 0.030;   // and after the last, for the voice's tail
}  // namespace

Sound trim_silence(const Sound& sound, double threshold) {
    const size_t channels = size_t(sound.format.channels);
    const size_t frames = sound.frames();
    // The start value is one past the last frame, which no loud frame can have, so it doubles as
    // the mark for silence; an empty sound keeps it too.
    size_t first = frames;
    size_t last = 0;
    for (size_t f = 0; f < frames; ++f) {
        for (size_t c = 0; c < channels; ++c) {
            if (std::fabs(sound.samples[f * channels + c]) > threshold) {
                first = std::min(first, f);
                last = f;
            }
        }
    }
    Sound trimmed = sound;
    if (first == frames) {  // silent throughout
        trimmed.samples.clear();
        return trimmed;
    }
    const size_t before = size_t(kKeepBefore * sound.format.rate);
    const size_t after = size_t(kKeepAfter * sound.format.rate);
    // The values are unsigned, so a voice that starts within the first 5 ms begins at frame 0
    // instead of wrapping round. At 22050 Hz, a voice in frames 1000 to 5000 keeps frames 890 to
    // 5661.
    const size_t begin = first > before ? first - before : 0;
    const size_t end = std::min(frames, last + 1 + after);
    trimmed.samples.assign(sound.samples.begin() + long(begin * channels),
                           sound.samples.begin() + long(end * channels));
    return trimmed;
}

Sound place_at(const std::vector<Sound>& parts, const std::vector<double>& starts) {
    if (parts.empty() || parts.size() != starts.size())
        throw ValueError("the number of start times must match the number of parts");
    Sound out;
    out.format = parts[0].format;
    const size_t channels = size_t(out.format.channels);
    std::vector<size_t> offsets;
    size_t total = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (starts[i] < 0)
            throw ValueError("a start time must not be negative");
        const size_t offset = size_t(std::lround(starts[i] * out.format.rate));
        offsets.push_back(offset);
        total = std::max(total, offset + parts[i].frames());
    }
    out.samples.assign(total * channels, 0.0);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Sound part = convert(parts[i], out.format);
        // Parts that overlap in time are summed without any scaling.
        for (size_t s = 0; s < part.samples.size(); ++s)
            out.samples[offsets[i] * channels + s] += part.samples[s];
    }
    return out;
}

std::vector<double> parse_start_times(const std::string& text) {
    std::vector<double> times;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        char* end = nullptr;
        const double value = std::strtod(item.c_str(), &end);
        // strtod stops at the first character it cannot use, so end must have reached the
        // terminator: "2.5x" is refused. Negative numbers pass here and are refused in place_at.
        if (item.empty() || end == item.c_str() || *end != '\0' || !std::isfinite(value))
            throw ValueError("bad start time '" + item + "' in at=" + text);
        times.push_back(value);
    }
    return times;
}

Sound speak_timed(const std::string& text, const std::string& starts,
                  const SpeechOptions& options) {
    std::vector<Sound> parts;
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line, '|'))
        parts.push_back(trim_silence(speak(line, options)));
    return place_at(parts, parse_start_times(starts));
}

}  // namespace assetc
