/*
 * Turns sound effect and music text into samples in two stages: the whole file is first read into
 * a plain struct, then that struct is rendered. Both formats share the mix and tone settings and
 * the same finish: voices or notes are added into one interleaved buffer, echo is applied, then
 * gain and the limiter. Readers take words from an Args cursor, each consuming just what its
 * setting needs, so the order of reads is the syntax. In music, instruments and patterns must be
 * defined above the lines that use them, and the echo must run before the tail is closed, since
 * echoes belong to the tail.
 */
#include "sound_sources.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "random.h"
#include "source_error.h"
#include "synth.h"
#include "tokenizer.h"

namespace assetc {

namespace {

// Limits each time setting as well as the whole song. The error text in render_music_file spells
// the number out, so change both together.
constexpr double kMaxSeconds = 300.0;

std::vector<std::string> rest_words(Args& args) {
    std::vector<std::string> words;
    while (!args.done())
        words.push_back(args.word("word"));
    return words;
}

// Adds the line position to a format error by passing its message to args.fail. There is no return
// after that call, so this relies on fail not returning.
AudioFormat read_format(Args& args) {
    try {
        return parse_audio_format(rest_words(args));
    } catch (const ValueError& e) {
        args.fail(e.what());
    }
}

// The settings both source formats share: output format and quality, the final gain,
// the echo and the noise seed.
struct MixSettings {
    double gain = 1.0, echo_delay = 0, echo_feedback = 0;
    uint64_t seed = 1;
};

// Reads `cmd` if it is one of the shared settings; returns false otherwise.
bool read_mix_setting(const std::string& cmd, Args& args, Sound& sound, MixSettings& mix) {
    if (cmd == "format") {
        sound.format = read_format(args);
    } else if (cmd == "gain") {
        mix.gain = args.number_in("gain", 0.0, 16.0);
    } else if (cmd == "echo") {
        // Feedback stays below 1 so that its logarithm is negative, which ring_out_seconds needs
        // to get a positive number of repeats.
        mix.echo_delay = args.number_in("echo delay", 0.001, 10.0);
        mix.echo_feedback = args.number_in("echo feedback", 0.0, 0.95);
    } else if (cmd == "seed") {
        // Going through int64_t gives negative seeds a defined value: -1 becomes 2^64 - 1.
        mix.seed = static_cast<uint64_t>(static_cast<int64_t>(args.integer("seed")));
    } else if (cmd == "quality") {
        sound.quality = args.number_in("quality", -0.1, 1.0);
    } else {
        return false;
    }
    return true;
}

// Reads one tone setting (`key` already read) from the words that follow it.
// Returns false if `key` is not a tone setting.
bool read_tone_setting(const std::string& key, Args& args, Tone& tone) {
    if (key == "freq") {
        tone.freq_start = args.number_in("frequency", 0.0, 100000.0);
        // The end frequency is optional: `freq 440` holds 440, while `freq 880 220` sweeps down.
        tone.freq_end = args.next_is_number() ? args.number_in("end frequency", 0.0, 100000.0)
                                              : tone.freq_start;
        // Peeks before reading, because on an instrument line the next word may be another
        // setting: in `freq 880 220 vol 0.5`, `vol` must stay for the caller's loop.
        if (!args.done() && (args.peek().text == "lin" || args.peek().text == "exp")) {
            tone.exp_sweep = args.word("sweep") == "exp";
        }
    } else if (key == "env") {
        tone.env.attack = args.number_in("attack", 0.0, kMaxSeconds);
        tone.env.decay = args.number_in("decay", 0.0, kMaxSeconds);
        tone.env.sustain = args.number_in("sustain", 0.0, 1.0);
        tone.env.release = args.number_in("release", 0.0, kMaxSeconds);
    } else if (key == "vol") {
        tone.vol = args.number_in("volume", 0.0, 4.0);
    } else if (key == "vibrato") {
        tone.vibrato_rate = args.number_in("vibrato rate", 0.0, 1000.0);
        tone.vibrato_depth = args.number_in("vibrato depth", 0.0, 1.0);
    } else if (key == "arp") {
        // Reads numbers greedily and takes the last as the period: `arp 0 4 7 0.05` gives the
        // steps 0, 4, 7 and a period of 0.05. Two numbers are the minimum, one step and the
        // period.
        std::vector<double> values;
        while (args.next_is_number())
            values.push_back(args.number("arpeggio step"));
        if (values.size() < 2)
            args.fail("'arp' needs semitone steps and a period");
        tone.arp_period = values.back();
        if (tone.arp_period <= 0)
            args.fail("the arpeggio period must be above 0");
        values.pop_back();
        tone.arp = values;
    } else if (key == "pan") {
        tone.pan = args.number_in("pan", -1.0, 1.0);
    } else {
        return false;
    }
    return true;
}

// Keep this list in step with read_tone_setting: read_voice_setting ignores that function's result
// and relies on being given only keys it handles.
bool is_tone_setting(const std::string& key) {
    return key == "freq" || key == "env" || key == "vol" || key == "vibrato" || key == "arp" ||
           key == "pan";
}

Wave read_wave(Args& args) {
    std::string name = args.word("wave");
    Wave wave;
    if (!parse_wave(name, &wave))
        args.fail("unknown wave '" + name + "' (square, pulse25, saw, triangle, sine, noise)");
    return wave;
}

// Gain, then the soft limiter.
void finish(std::vector<double>& mix, double gain) {
    for (double& s : mix)
        s = soft_clip(s * gain);
}

// Derives a separate noise seed for the n-th voice or note from the file's seed. The unsigned
// product wraps modulo 2^64; seed 1 with n 2 starts the generator at 0x100000001B5.
uint64_t mix_seed(uint64_t seed, uint64_t n) {
    Rng r(seed * 0x100000001B3ULL + n);
    return r.next_u64();
}

}  // namespace

// ---------------------------------------------------------------- sound effects

namespace {

struct Voice {
    Tone tone;
    double start = 0;
    double dur = -1;  // until the end of the sound when not given
    int line = 0;
};

// Everything a .sfx file says, read before a sample is made.
struct SfxSource {
    Sound sound;  // the format and the Ogg quality; no samples yet
    MixSettings mixing;
    // Negative means not given; the reader accepts nothing below 0.001, so the two cannot be
    // confused.
    double length = -1;  // from the voices when not given
    std::vector<Voice> voices;
};

// `start`, `dur` or a tone setting of the voice begun last.
void read_voice_setting(Args& args, const std::string& cmd, std::vector<Voice>& voices) {
    if (voices.empty())
        args.fail("'" + cmd + "' before the first 'voice'");
    // Settings go to the latest voice, so their order after its `voice` line is free, and
    // repeating one replaces the earlier value.
    Voice& v = voices.back();
    if (cmd == "start") {
        v.start = args.number_in("start", 0.0, kMaxSeconds);
    } else if (cmd == "dur") {
        v.dur = args.number_in("duration", 0.0, kMaxSeconds);
    } else {
        read_tone_setting(cmd, args, v.tone);
    }
}

SfxSource read_sfx_source(const std::string& path) {
    SfxSource sfx;
    for (const SourceLine& line : read_source_lines(path)) {
        // Starts at word 1, past the command itself, which is taken from words[0].
        Args args(path, line, 1);
        const std::string cmd = line.words[0].text;
        if (read_mix_setting(cmd, args, sfx.sound, sfx.mixing)) {
            // format, gain, echo, seed or quality
        } else if (cmd == "length") {
            sfx.length = args.number_in("length", 0.001, kMaxSeconds);
        } else if (cmd == "voice") {
            Voice v;
            v.tone.wave = read_wave(args);
            v.line = line.number;
            sfx.voices.push_back(v);
        } else if (cmd == "start" || cmd == "dur" || is_tone_setting(cmd)) {
            read_voice_setting(args, cmd, sfx.voices);
        } else {
            args.fail("unknown command '" + cmd + "'");
        }
        args.expect_done();
    }
    if (sfx.voices.empty())
        throw SourceError(path, 1, "no 'voice'");
    return sfx;
}

// Gives every voice its duration and the sound its length, where the source left them out.
void settle_lengths(SfxSource& sfx) {
    double end = 0;
    for (Voice& v : sfx.voices) {
        // With length 2 and start 0.5 the voice lasts 1.5 seconds. Without a length, or when the
        // voice starts at or after the end, it gets 0.25 seconds.
        if (v.dur < 0)
            v.dur = sfx.length > v.start ? sfx.length - v.start : 0.25;
        end = std::max(end, v.start + v.dur);
    }
    // Only a missing length is derived from the voices. A stated one stands even if a voice would
    // end later.
    if (sfx.length < 0)
        sfx.length = end;
}

}  // namespace

Sound render_sfx_file(const std::string& path) {
    SfxSource sfx = read_sfx_source(path);
    // Must come before the buffer is sized and the voices are played: until then the length and
    // the durations may still be -1.
    settle_lengths(sfx);
    const int channels = sfx.sound.format.channels, rate = sfx.sound.format.rate;
    const size_t frames = static_cast<size_t>(std::llround(sfx.length * rate));
    std::vector<double> mix(frames * size_t(channels), 0.0);
    uint64_t n = 0;
    // The gate is the time before the release: a duration of 0.5 with a release of 0.1 gives 0.4,
    // and a release longer than the voice gives 0. Seeds follow voice order, so inserting a voice
    // changes the seeds of those after it.
    for (const Voice& v : sfx.voices) {
        // The release lies inside the voice's duration.
        double gate = std::max(0.0, v.dur - v.tone.env.release);
        long start = static_cast<long>(std::llround(v.start * rate));
        render_tone(v.tone, gate, v.dur, mix_seed(sfx.mixing.seed, n++), rate, channels, start,
                    mix);
    }
    // Unlike in render_music_file, no extra frames were set aside for the echo; the effect's
    // length alone sized the buffer.
    apply_echo(mix, channels, rate, sfx.mixing.echo_delay, sfx.mixing.echo_feedback);
    finish(mix, sfx.mixing.gain);
    Sound sound = sfx.sound;
    sound.samples = std::move(mix);
    return sound;
}

// ---------------------------------------------------------------- notes

NoteWord parse_note_word(const std::string& word) {
    size_t slash = word.find('/');
    // Rejecting a slash at position 0 also guarantees a non-empty name, so name[0] can be read
    // below.
    if (slash == std::string::npos || slash == 0)
        throw ValueError("note '" + word + "' needs NAME/LENGTH");
    std::string name = word.substr(0, slash), len = word.substr(slash + 1);
    NoteWord note;
    bool dotted = !len.empty() && len.back() == '.';
    if (dotted)
        len.pop_back();
    static const int kNoteLengths[] = {1, 2, 4, 8, 16, 32};
    int l = 0;
    // Compares text rather than parsing a number, so `04` and a second dot are refused.
    for (int candidate : kNoteLengths)
        if (len == std::to_string(candidate))
            l = candidate;
    if (l == 0)
        throw ValueError("note '" + word +
                         "': length must be 1, 2, 4, 8, 16 or 32 (optionally dotted)");
    // A beat is a quarter note: `/8` gives 0.5 and `/4.` gives 1.5.
    note.beats = 4.0 / l * (dotted ? 1.5 : 1.0);
    if (name == "r") {
        note.kind = NoteWord::kRest;
        return note;
    }
    // Case matters: lowercase `c` is a hit, while `C` starts a pitched note and needs an octave.
    if (name == "c") {
        note.kind = NoteWord::kHit;
        return note;
    }
    // Semitones above C, indexed from A. A and B hold the largest values because an octave number
    // changes at C.
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name[0] < 'A' || name[0] > 'G')
        throw ValueError("note '" + word + "': name must be A..G, r or c");
    int semitone = kSemitones[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b'))
        semitone += name[i++] == '#' ? 1 : -1;
    std::string octave = name.substr(i);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') {
        throw ValueError("note '" + word + "': octave must be one digit 0..9");
    }
    // `Bb3` gives 12 * 4 + 11 - 1 = 58. An accidental may cross the octave without wrapping: `Cb4`
    // is 59, one below C4.
    note.number = 12 * (octave[0] - '0' + 1) + semitone;
    return note;
}

// ---------------------------------------------------------------- music

namespace {

struct Instrument {
    Tone tone;
    bool has_freq = false;  // a `freq` setting: pitched notes keep its sweep ratio
};

// One instrument's notes within a pattern, played one after another. read_track_line keeps at most
// one track per instrument in a pattern.
struct Track {
    std::string instrument;
    std::vector<NoteWord> notes;
};

// Tracks that sound together, each starting at the pattern's beginning. With tracks of 4 and 3
// beats the pattern lasts 4, and the shorter track adds no notes in the last beat.
struct Pattern {
    std::vector<Track> tracks;
    // As long as its longest track.
    double beats() const {
        double longest = 0;
        for (const Track& t : tracks) {
            double sum = 0;
            for (const NoteWord& n : t.notes)
                sum += n.beats;
            longest = std::max(longest, sum);
        }
        return longest;
    }
};

// What rings on past the end of the song: added to the start, dropped, or kept.
enum class Tail { wrap, cut, keep };

// Everything a .mus file says, read before a note is played.
struct MusicSource {
    Sound sound;  // the format and the Ogg quality; no samples yet
    MixSettings mixing;
    double tempo = 120;
    int loops = 1;
    Tail tail = Tail::wrap;
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Pattern> patterns;
    // The patterns map sorts by name, so the order of definition is kept separately for files
    // without a song.
    std::vector<std::string> pattern_order, song;
};

// A track line of the current pattern: `NAME: NOTE...`, appended to what the track has.
void read_track_line(Args& args, const std::string& name, MusicSource& music, Pattern* current) {
    if (!current)
        args.fail("track '" + name + "' outside a 'pattern'");
    if (!music.instruments.count(name))
        args.fail("unknown instrument '" + name + "'");
    auto it = std::find_if(current->tracks.begin(), current->tracks.end(),
                           [&](const Track& t) { return t.instrument == name; });
    if (it == current->tracks.end()) {
        current->tracks.push_back(Track{name, {}});
        // push_back may move the tracks and invalidate the iterator, so it is taken again.
        it = current->tracks.end() - 1;
    }
    while (!args.done()) {
        std::string word = args.word("note");
        if (word == "|")
            continue;  // bar line, for reading only
        try {
            it->notes.push_back(parse_note_word(word));
        } catch (const ValueError& e) {
            args.fail(e.what());
        }
    }
}

Tail read_tail_mode(Args& args) {
    std::string mode = args.word("tail mode");
    if (mode == "wrap")
        return Tail::wrap;
    if (mode == "cut")
        return Tail::cut;
    if (mode == "keep")
        return Tail::keep;
    args.fail("tail must be wrap, cut or keep");
}

// `instrument NAME WAVE [SETTINGS...]`.
void read_instrument(Args& args, MusicSource& music) {
    std::string name = args.word("instrument name");
    if (music.instruments.count(name))
        args.fail("instrument '" + name + "' defined twice");
    Instrument ins;
    ins.tone.wave = read_wave(args);
    // Set before the settings are read so that `freq` can override it. It matters for hits, since
    // pitched notes replace the frequency in note_tone.
    if (ins.tone.wave == Wave::noise)
        ins.tone.freq_start = ins.tone.freq_end = 8000;
    while (!args.done()) {
        std::string key = args.word("setting");
        if (!read_tone_setting(key, args, ins.tone))
            args.fail("unknown instrument setting '" + key + "'");
        if (key == "freq")
            ins.has_freq = true;
    }
    music.instruments[name] = ins;
}

// `song PATTERN...`.
void read_song(Args& args, MusicSource& music) {
    // Names are appended, so a song may span several lines and repeat a pattern.
    while (!args.done()) {
        std::string name = args.word("pattern name");
        if (!music.patterns.count(name))
            args.fail("unknown pattern '" + name + "'");
        music.song.push_back(name);
    }
}

MusicSource read_music_source(const std::string& path) {
    MusicSource music;
    // Points into music.patterns. Adding entries to a std::map does not move existing ones, so the
    // pointer stays valid as patterns are added.
    Pattern* current = nullptr;
    for (const SourceLine& line : read_source_lines(path)) {
        Args args(path, line, 1);
        const std::string cmd = line.words[0].text;
        // An unquoted word ending in a colon is a track line, tested before the commands, so an
        // instrument may share a command's name. read_track_line consumes the whole line, hence no
        // expect_done.
        if (!line.words[0].quoted && cmd.size() > 1 && cmd.back() == ':') {
            read_track_line(args, cmd.substr(0, cmd.size() - 1), music, current);
            continue;
        }
        if (read_mix_setting(cmd, args, music.sound, music.mixing)) {
            // format, gain, echo, seed or quality
        } else if (cmd == "tempo") {
            music.tempo = args.number_in("tempo", 10.0, 1000.0);
        } else if (cmd == "loops") {
            music.loops = args.integer_in("loops", 1, 100);
        } else if (cmd == "tail") {
            music.tail = read_tail_mode(args);
        } else if (cmd == "instrument") {
            read_instrument(args, music);
        } else if (cmd == "pattern") {
            std::string name = args.word("pattern name");
            if (music.patterns.count(name))
                args.fail("pattern '" + name + "' defined twice");
            current = &music.patterns[name];
            music.pattern_order.push_back(name);
        } else if (cmd == "song") {
            read_song(args, music);
        } else {
            args.fail("unknown command '" + cmd + "'");
        }
        args.expect_done();
    }
    if (music.song.empty())
        music.song = music.pattern_order;  // no `song` line: every pattern once, in order
    if (music.song.empty())
        throw SourceError(path, 1, "no 'pattern'");
    return music;
}

// How long the sound can ring on past its last note: the longest release and the echo.
double ring_out_seconds(const MusicSource& music) {
    double tail_seconds = 0.05;
    for (const auto& entry : music.instruments)
        tail_seconds = std::max(tail_seconds, entry.second.tone.env.release + 0.05);
    if (music.mixing.echo_feedback > 0) {
        // Counts repeats until the echo falls to 1% of its level: feedback 0.5 gives 6.64, rounded
        // up to 7, so a delay of 0.25 adds 1.75 seconds. The cap of 8 seconds limits the buffer
        // for long delays with strong feedback.
        double repeats = std::ceil(std::log(0.01) / std::log(music.mixing.echo_feedback));
        tail_seconds += std::min(8.0, music.mixing.echo_delay * repeats);
    }
    return tail_seconds;
}

// The instrument's tone for one note: a pitched note moves the instrument's sweep (if any) to
// its own pitch.
Tone note_tone(const Instrument& ins, const NoteWord& note) {
    Tone tone = ins.tone;
    if (note.kind == NoteWord::kPitched) {
        double f = note_frequency(note.number);
        // An instrument with `freq 400 200` has ratio 0.5, so a note at 440 Hz sweeps to 220. A
        // start of 0 would divide by zero and counts as no sweep. Hits skip this and keep the
        // instrument's own frequencies.
        double ratio = ins.has_freq && tone.freq_start > 0 ? tone.freq_end / tone.freq_start : 1.0;
        tone.freq_start = f;
        tone.freq_end = f * ratio;
    }
    return tone;
}

// Adds every note of the song, `loops` times, into `mix`.
void play_song(const MusicSource& music, std::vector<double>& mix) {
    const double seconds_per_beat = 60.0 / music.tempo;
    const int rate = music.sound.format.rate, channels = music.sound.format.channels;
    // Each position is rounded from the absolute beat, so rounding errors do not add up. At tempo
    // 120 and rate 44100, beat 1.5 is frame 33075.
    auto frame_at = [&](double beat) {
        return static_cast<long>(std::llround(beat * seconds_per_beat * rate));
    };
    // Runs on across patterns and loops, so a repeated pattern gets new noise seeds. Rests count
    // too: turning a note into a rest leaves later seeds unchanged.
    uint64_t note_index = 0;
    double pattern_start = 0;
    for (int loop = 0; loop < music.loops; ++loop) {
        for (const std::string& name : music.song) {
            const Pattern& pattern = music.patterns.at(name);
            for (const Track& track : pattern.tracks) {
                const Instrument& ins = music.instruments.at(track.instrument);
                double beat = pattern_start;
                for (const NoteWord& note : track.notes) {
                    if (note.kind != NoteWord::kRest) {
                        // Gate and duration are both the written length; the release is not taken
                        // out of it as it is for an effect's voice.
                        double gate = note.beats * seconds_per_beat;
                        render_tone(note_tone(ins, note), gate, gate,
                                    mix_seed(music.mixing.seed, note_index), rate, channels,
                                    frame_at(beat), mix);
                    }
                    ++note_index;
                    beat += note.beats;
                }
            }
            pattern_start += pattern.beats();
        }
    }
}

// Ends the mix at `total_frames` as the tail mode says (`keep` leaves it as it is).
void close_tail(Tail tail, size_t total_frames, int rate, int channels, std::vector<double>& mix) {
    const size_t total_samples = total_frames * size_t(channels);
    // The modulo folds a tail longer than the song round several times: with 100 samples in the
    // song, sample 230 lands on 30. total_samples must not be 0, and being a multiple of the
    // channel count it keeps channels aligned.
    if (tail == Tail::wrap) {
        // What rings past the end is added to the start, so the file loops without a seam.
        for (size_t i = total_samples; i < mix.size(); ++i)
            mix[(i - total_samples) % total_samples] += mix[i];
        mix.resize(total_samples);
    } else if (tail == Tail::cut) {
        mix.resize(total_samples);
        // At 44100 this is 220 frames. The loop runs backwards from the last frame, which is
        // multiplied by 0. Short songs limit the fade to their own length.
        const size_t fade =
            std::min<size_t>(total_frames, size_t(rate) / 200);  // 5 ms, against a click
        for (size_t i = 0; i < fade; ++i)
            for (int c = 0; c < channels; ++c)
                mix[(total_frames - 1 - i) * channels + c] *= double(i) / fade;
    }
}

}  // namespace

Sound render_music_file(const std::string& path) {
    MusicSource music = read_music_source(path);
    double song_beats = 0;
    for (const std::string& name : music.song)
        song_beats += music.patterns.at(name).beats();
    const double seconds_per_beat = 60.0 / music.tempo;
    const int rate = music.sound.format.rate, channels = music.sound.format.channels;
    const double total_seconds = song_beats * music.loops * seconds_per_beat;
    if (total_seconds <= 0)
        throw SourceError(path, 1, "the song has no notes");
    // Checked before the buffer is allocated, with loops included.
    if (total_seconds > kMaxSeconds)
        throw SourceError(path, 1, "the song is longer than 300 seconds");
    const size_t total_frames = static_cast<size_t>(std::llround(total_seconds * rate));
    const size_t tail_frames = static_cast<size_t>(std::ceil(ring_out_seconds(music) * rate));

    // Room past the end holds releases and echoes until close_tail wraps, cuts or keeps them.
    std::vector<double> mix((total_frames + tail_frames) * size_t(channels), 0.0);
    play_song(music, mix);
    apply_echo(mix, channels, rate, music.mixing.echo_delay, music.mixing.echo_feedback);
    close_tail(music.tail, total_frames, rate, channels, mix);
    // Limiting comes last because wrapping adds samples together and can raise the peaks.
    finish(mix, music.mixing.gain);
    Sound sound = music.sound;
    sound.samples = std::move(mix);
    return sound;
}

}  // namespace assetc
