// Timing of spoken lines: silence trimmed from both ends, and several lines placed at given
// start times in one sound (a countdown whose words fall on the seconds).
#pragma once

#include <string>
#include <vector>

#include "audio.h"
#include "speech.h"

namespace assetc {

// The sound without the near-silence (below `threshold`) at its start and end; a few
// milliseconds are kept on both sides so the voice's edges are not cut.
Sound trim_silence(const Sound& sound, double threshold = 0.01);

// The parts mixed into one sound, part i starting at starts[i] seconds. All parts share the
// first part's format. Throws ValueError when the counts differ or a start is negative.
Sound place_at(const std::vector<Sound>& parts, const std::vector<double>& starts);

// The `speech` recipe kind with `at=T0,T1,...`: the text's parts, separated by "|", each
// spoken, trimmed and started at its time in seconds. Throws ValueError.
Sound speak_timed(const std::string& text, const std::string& starts, const SpeechOptions& options);

// "0,1,2.5" as numbers; throws ValueError on anything else.
std::vector<double> parse_start_times(const std::string& text);

}  // namespace assetc
