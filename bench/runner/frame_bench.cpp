#include "bench/runner/frame_bench.h"

#include <SDL_mixer.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/runner/all_in.h"
#include "bench/runner/callgrind_output.h"
#include "bench/runner/child_process.h"
#include "bench/runner/frame_sound.h"
#include "bench/runner/handheld_flip.h"
#include "bench/runner/pad_script.h"
#include "bench/runner/screen_crc.h"
#include "platform/display.h"
#include "platform/pad_button_event.h"
#include "platform/pad_buttons.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kBenchClockStart = 1000;  // milliseconds, as if SDL had run for a second

// --- One scenario inside the program being measured ---------------------------------------------

// The state of the scenario this process runs: which frame it is in, what the script still has
// to deliver, and whether callgrind is counting.
struct FrameMeter {
    const GameBench* bench = nullptr;
    const BenchScenario* scenario = nullptr;
    std::vector<PadScriptEvent> events;
    std::size_t next_event = 0;
    int last_frame = 0;  // the frame whose end finishes the scenario
    int frames_ended = 0;
    bool counting = false;
    std::string result_path;
    double frame_sound_ms = 0;  // the sound mixed at each frame's end
    int music_frames = 0;       // measured frames at whose end the music played
    int64_t mixed_bytes = 0;    // the sound mixed at their ends
};

FrameMeter meter;
uint32_t bench_now = kBenchClockStart;

uint32_t bench_ticks() {
    return bench_now;
}

// A game that sleeps this long on the bench's clock without ending a frame waits for something
// the script does not give (a button after the game was lost, say): the scenario fails instead
// of hanging.
constexpr uint32_t kLongestSleepBetweenFrames = 60000;
uint32_t last_frame_end = kBenchClockStart;

void bench_delay(uint32_t ms) {
    bench_now += ms;
    if (bench_now - last_frame_end > kLongestSleepBetweenFrames) {
        std::fprintf(stderr,
                     "%s_bench: the game slept %u ms after frame %d without ending a frame; it "
                     "waits for input the script does not give\n",
                     meter.bench->game.c_str(), static_cast<unsigned>(bench_now - last_frame_end),
                     meter.frames_ended);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

void bench_delay_pressing_start(uint32_t ms) {
    if (meter.frames_ended == 0) {
        push_pad_button_event(kPadStart, true);
        push_pad_button_event(kPadStart, false);
    }
    bench_delay(ms);
}

// Writes the scenario's result for the program that started this one, and ends the process at
// once: the game is in the middle of its frame loop, and nothing of it needs to run down.
[[noreturn]] void finish_scenario(SDL_Surface* screen) {
    const uint32_t crc = surface_crc(screen);
    const std::string state = meter.bench->describe != nullptr ? meter.bench->describe() : "";
    std::FILE* file = std::fopen(meter.result_path.c_str(), "w");
    if (file != nullptr) {
        std::fprintf(file, "crc %08x\nstate %s\n", static_cast<unsigned>(crc), state.c_str());
        std::fprintf(file, "music_frames %d\nmixed_bytes %lld\nflip_way %s\n", meter.music_frames,
                     static_cast<long long>(meter.mixed_bytes), flip_way_name(handheld_flip_way()));
        std::fclose(file);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(file != nullptr ? 0 : 1);
}

bool music_playing() {
    return meter.bench->music_playing != nullptr ? meter.bench->music_playing()
                                                 : Mix_PlayingMusic() != 0;
}

// --- Options ------------------------------------------------------------------------------------

struct Options {
    bool list = false;
    bool callgrind = true;
    int frames = kBenchMeasuredFrames;
    std::vector<std::string> only;  // scenarios to run; all when empty
    std::string run;                // inside: the scenario this process runs
    std::string result_path;        // inside: where it writes its result
};

void print_usage(const GameBench& bench) {
    std::printf(
        "usage: %s_bench [--scenario NAME]... [--frames N] [--no-callgrind] [--list]\n"
        "Runs each scenario of %s headless and prints its instructions per frame (counted by\n"
        "callgrind), its share of the frame budget, its flip and sound, the frame rate and busy\n"
        "share on the handheld, the CRC of the final screen and the peak memory of a native run.\n"
        "--no-callgrind skips the count.\n",
        bench.game.c_str(), bench.game.c_str());
}

bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--list") {
            options.list = true;
        } else if (arg == "--no-callgrind") {
            options.callgrind = false;
        } else if (arg == "--frames" && has_value) {
            options.frames = std::atoi(argv[++i]);
            if (options.frames < 1)
                return false;
        } else if (arg == "--scenario" && has_value) {
            options.only.push_back(argv[++i]);
        } else if (arg == "--run" && has_value) {
            options.run = argv[++i];
        } else if (arg == "--result" && has_value) {
            options.result_path = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

const BenchScenario* find_scenario(const GameBench& bench, const std::string& name) {
    for (const BenchScenario& scenario : bench.scenarios) {
        if (scenario.name == name)
            return &scenario;
    }
    return nullptr;
}

// How the game paces the scenario's frames on the handheld.
FramePacing scenario_pacing(const GameBench& bench, const BenchScenario& scenario) {
    return FramePacing{bench.pacer, scenario.period_ms > 0 ? scenario.period_ms : bench.period_ms};
}

// The sound each frame's end mixes: that of the pacer's shortest frame. The line gives the sound
// of the frame's length in the model, in proportion (see all_in.h).
double frame_sound_ms(const GameBench& bench, const BenchScenario& scenario) {
    return shortest_frame_ms(scenario_pacing(bench, scenario));
}

// --- Inside: running one scenario ---------------------------------------------------------------

int run_inside(const GameBench& bench, const Options& options, const std::string& script_dir) {
    const BenchScenario* scenario = find_scenario(bench, options.run);
    if (scenario == nullptr || options.result_path.empty()) {
        std::fprintf(stderr, "%s_bench: no scenario \"%s\"\n", bench.game.c_str(),
                     options.run.c_str());
        return 2;
    }
    const std::string script_path = script_dir + "/" + scenario->script;
    std::ifstream file(script_path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s_bench: cannot read %s\n", bench.game.c_str(), script_path.c_str());
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const PadScript script = parse_pad_script(text.str());
    if (!script.ok) {
        std::fprintf(stderr, "%s_bench: %s: %s\n", bench.game.c_str(), script_path.c_str(),
                     script.error.c_str());
        return 1;
    }
    // Headless whatever the caller's environment says.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    meter.bench = &bench;
    meter.scenario = scenario;
    meter.events = script.events;
    meter.last_frame = scenario->warmup_frames + options.frames;
    meter.result_path = options.result_path;
    meter.frame_sound_ms = frame_sound_ms(bench, *scenario);
    display_set_clock(bench_clock());
    // A game that flips through the display stand-in ends its frames there.
    display_set_flip_hook(bench_flip);
    bench.run();
    std::fprintf(stderr, "%s_bench: the game ended after %d frames, before the scenario's %d\n",
                 bench.game.c_str(), meter.frames_ended, meter.last_frame);
    return 1;
}

// --- Outside: running every scenario and printing the figures -----------------------------------

// What one run of a scenario wrote for the program that started it (see finish_scenario).
struct ScenarioResult {
    uint32_t crc = 0;
    std::string state;
    int music_frames = 0;
    int64_t mixed_bytes = 0;
    std::string flip_way;  // flip_way_name of the screen the game asked for
};

struct ScenarioFigures {
    std::string error;               // empty when the scenario ran
    int64_t instructions = -1;       // the frames' own, in the measured frames; -1 when not counted
    int64_t flip_instructions = -1;  // the flips to a 16-bit display of those frames
    int64_t sound_instructions = -1;  // the mixing of their sound
    ScenarioResult result;            // of the native run
    long peak_rss_kb = 0;
};

std::string read_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Reads a result file written by finish_scenario.
bool read_result(const std::string& path, ScenarioResult& result) {
    std::istringstream lines(read_text(path));
    std::string line;
    bool have_crc = false;
    while (std::getline(lines, line)) {
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "crc") {
            result.crc = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 16));
            have_crc = true;
        } else if (key == "state") {
            result.state = value;
        } else if (key == "music_frames") {
            result.music_frames = std::atoi(value.c_str());
        } else if (key == "mixed_bytes") {
            result.mixed_bytes = std::atoll(value.c_str());
        } else if (key == "flip_way") {
            result.flip_way = value;
        }
    }
    return have_crc;
}

// The last lines of a child's output, to say why it failed.
std::string tail_of(const std::string& output) {
    constexpr std::size_t kTail = 600;
    return output.size() > kTail ? "..." + output.substr(output.size() - kTail) : output;
}

bool write_text(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

// Puts the game's data entry `from` (`relative` within run/GAME/) at `to`: a link to it, or,
// where some of the scenario's own files lie inside it, a folder of links to its entries with
// the own files in their places.
bool place_entry(const fs::path& from, const fs::path& to, const std::string& relative,
                 const std::vector<BenchFile>& own) {
    bool own_inside = false;
    for (const BenchFile& file : own) {
        if (file.path == relative)
            return write_text(to, file.text);
        own_inside = own_inside || file.path.rfind(relative + "/", 0) == 0;
    }
    std::error_code error;
    if (!own_inside) {
        fs::create_symlink(fs::absolute(from), to, error);
        return !error;
    }
    fs::create_directory(to, error);
    if (error)
        return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const std::string name = entry.path().filename().string();
        if (!place_entry(entry.path(), to / name, relative + "/" + name, own))
            return false;
    }
    for (const BenchFile& file : own) {  // own files that the game's folder does not hold
        const fs::path path = fs::path(relative) / fs::path(file.path).filename();
        if (fs::path(file.path) == path && !fs::exists(to / path.filename()) &&
            !write_text(to / path.filename(), file.text))
            return false;
    }
    return !error;
}

// A folder of the scenario's own, with links to the game's data: the game reads and writes its
// working directory, and a score file left there by a player must not change what it shows.
// The scenario's own files stand in place of the game's.
std::string make_work_dir(const GameBench& bench, const BenchScenario& scenario,
                          const std::string& run_dir) {
    std::string pattern = (fs::temp_directory_path() / (bench.game + "_bench.XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
        return "";
    const std::vector<BenchFile> own =
        scenario.own_files != nullptr ? scenario.own_files() : std::vector<BenchFile>{};
    std::error_code error;
    for (const std::string& entry : bench.run_entries) {
        const fs::path place = fs::path(pattern) / entry;
        fs::create_directories(place.parent_path(), error);  // an entry may lie in a folder
        if (error || !place_entry(run_dir + "/" + entry, place, entry, own))
            return "";
    }
    return pattern;
}

// Reads the counts of a counted run from the game's thread's callgrind output (its sound is mixed
// there too, see frame_sound.h): the frames' own count is the thread's less the flips and the
// sound, each read from the calls to its function. Empty, or why not.
std::string read_counts(const std::string& text, ScenarioFigures& figures) {
    const int64_t total = callgrind_total(text);
    const int64_t flips = callgrind_inclusive(text, kFlipFunction);
    const int64_t sound = callgrind_inclusive(text, kFrameSoundFunction);
    if (total < 0)
        return "callgrind wrote no count";
    if (flips <= 0 || sound < 0 || flips + sound > total)
        return "callgrind's output holds no count of the flips and the sound";
    figures.instructions = total - flips - sound;
    figures.flip_instructions = flips;
    figures.sound_instructions = sound;
    return "";
}

ScenarioFigures measure_scenario(const GameBench& bench, const BenchScenario& scenario,
                                 const Options& options, const std::string& self,
                                 const std::string& run_dir) {
    ScenarioFigures figures;
    const std::string dir = make_work_dir(bench, scenario, run_dir);
    if (dir.empty()) {
        figures.error = "cannot make a working folder with the game's data from " + run_dir;
        return figures;
    }
    const std::vector<std::string> inside = {
        self, "--run", scenario.name, "--frames", std::to_string(options.frames), "--result"};

    std::vector<std::string> native = inside;
    native.push_back(dir + "/native.result");
    const ChildRun native_run = run_child(native, dir);
    figures.peak_rss_kb = native_run.peak_rss_kb;
    if (native_run.exit_status != 0 || !read_result(dir + "/native.result", figures.result)) {
        figures.error = "the scenario failed:\n" + tail_of(native_run.output);
    } else if (options.callgrind) {
        std::vector<std::string> counted = {
            "valgrind",
            "--tool=callgrind",
            "--collect-atstart=no",
            "--instr-atstart=no",
            "--separate-threads=yes",
            "--callgrind-out-file=" + dir + "/callgrind.out",
            "--log-file=" + dir + "/valgrind.log",
        };
        counted.insert(counted.end(), inside.begin(), inside.end());
        counted.push_back(dir + "/callgrind.result");
        const ChildRun counted_run = run_child(counted, dir);
        ScenarioResult counted_result;
        if (!counted_run.started) {
            figures.error = "valgrind cannot be started (scripts/install-deps installs it)";
        } else if (counted_run.exit_status != 0 ||
                   !read_result(dir + "/callgrind.result", counted_result)) {
            figures.error = "the scenario failed under callgrind:\n" +
                            tail_of(counted_run.output + read_text(dir + "/valgrind.log"));
        } else if (counted_result.crc != figures.result.crc) {
            figures.error = "the final screen differs between the native and the counted run";
        } else {
            // The game's own thread is the first; SDL's audio thread plays only silence.
            figures.error = read_counts(read_text(dir + "/callgrind.out-01"), figures);
        }
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return figures;
}

std::string with_thousands(int64_t n) {
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Whether the music played at the end of the measured frames: all, some or none of them.
std::string music_note(int music_frames, int frames, int64_t mixed_bytes) {
    if (mixed_bytes == 0)
        return "(no mixer)";
    if (music_frames >= frames)
        return "(music)";
    if (music_frames == 0)
        return "(no music)";
    return "(music " + std::to_string(music_frames) + "/" + std::to_string(frames) + ")";
}

void print_figures(const GameBench& bench, const BenchScenario& scenario, int frames,
                   const ScenarioFigures& figures) {
    std::string count = "-";
    std::string share = "-";
    std::string flip = "-";
    std::string sound = "-";
    std::string rate = "-";
    std::string busy = "-";
    if (figures.instructions >= 0) {
        const int64_t per_frame = (figures.instructions + frames / 2) / frames;
        const int64_t flip_per_frame = (figures.flip_instructions + frames / 2) / frames;
        const double sound_per_ms = static_cast<double>(figures.sound_instructions) / frames /
                                    frame_sound_ms(bench, scenario);
        const AllInFrame all_in =
            all_in_frame(scenario_pacing(bench, scenario), per_frame, flip_per_frame, sound_per_ms);
        count = with_thousands(per_frame);
        share = formatted("%.1f%%", 100.0 * per_frame / bench.budget);
        flip = with_thousands(flip_per_frame);
        sound = with_thousands(std::llround(all_in.sound)) + " " +
                music_note(figures.result.music_frames, frames, figures.result.mixed_bytes);
        rate = formatted("%.1f", all_in.paced.frames_per_second);
        busy = formatted("%.1f%%", 100.0 * all_in.paced.busy);
    }
    std::printf(
        "%-10s %-8s %11s instr/frame %6s of %s  flip-16 %9s (%s)  sound %s  %s frames/s  "
        "busy %s  crc %08x  rss %.1f MB  %s\n",
        bench.game.c_str(), scenario.name.c_str(), count.c_str(), share.c_str(),
        bench.budget_label.c_str(), flip.c_str(), figures.result.flip_way.c_str(), sound.c_str(),
        rate.c_str(), busy.c_str(), static_cast<unsigned>(figures.result.crc),
        figures.peak_rss_kb / 1024.0, figures.result.state.c_str());
    std::fflush(stdout);
}

int run_outside(const GameBench& bench, const Options& options, const std::string& run_dir) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const std::string& name : options.only) {
        if (find_scenario(bench, name) == nullptr) {
            std::fprintf(stderr, "%s_bench: no scenario \"%s\"\n", bench.game.c_str(),
                         name.c_str());
            return 2;
        }
    }
    int status = 0;
    for (const BenchScenario& scenario : bench.scenarios) {
        if (!options.only.empty() && std::find(options.only.begin(), options.only.end(),
                                               scenario.name) == options.only.end()) {
            continue;
        }
        const ScenarioFigures figures = measure_scenario(bench, scenario, options, self, run_dir);
        if (!figures.error.empty()) {
            std::fprintf(stderr, "%s_bench: %s: %s\n", bench.game.c_str(), scenario.name.c_str(),
                         figures.error.c_str());
            status = 1;
            continue;
        }
        print_figures(bench, scenario, options.frames, figures);
    }
    return status;
}

}  // namespace

Clock bench_clock() {
    return Clock{bench_ticks, bench_delay};
}

Clock bench_clock_pressing_start() {
    return Clock{bench_ticks, bench_delay_pressing_start};
}

void bench_frame_end(SDL_Surface* screen) {
    if (meter.counting) {
        // A measured frame: its flip and its sound are counted, and read apart from it.
        handheld_flip(screen);
        meter.mixed_bytes += frame_sound_mix(meter.frame_sound_ms);
        CALLGRIND_TOGGLE_COLLECT;
        meter.counting = false;
        if (music_playing())
            ++meter.music_frames;
    } else {
        frame_sound_mix(meter.frame_sound_ms);
    }
    meter.frames_ended += 1;
    if (meter.frames_ended >= meter.last_frame)
        finish_scenario(screen);
    // Everything the script holds for the next frame, and anything it held for earlier ones.
    while (meter.next_event < meter.events.size() &&
           meter.events[meter.next_event].frame <= meter.frames_ended + 1) {
        const PadScriptEvent& event = meter.events[meter.next_event++];
        if (meter.bench->deliver != nullptr) {
            meter.bench->deliver(event.button, event.pressed);
        } else {
            push_pad_button_event(event.button, event.pressed);
        }
    }
    if (meter.scenario->between_frames != nullptr)
        meter.scenario->between_frames(meter.frames_ended);
    bench_now += meter.bench->frame_ms;
    last_frame_end = bench_now;
    if (meter.frames_ended == meter.scenario->warmup_frames) {
        prepare_handheld_flip(screen);
        CALLGRIND_START_INSTRUMENTATION;
    }
    if (meter.frames_ended >= meter.scenario->warmup_frames) {
        CALLGRIND_TOGGLE_COLLECT;
        meter.counting = true;
    }
}

int bench_flip(SDL_Surface* screen) {
    bench_frame_end(screen);
    return 0;
}

int run_frame_bench(int argc, char** argv, const GameBench& bench, const std::string& script_dir,
                    const std::string& run_dir) {
    Options options;
    if (!parse_options(argc, argv, options)) {
        print_usage(bench);
        return 2;
    }
    if (options.list) {
        for (const BenchScenario& scenario : bench.scenarios)
            std::printf("%s\n", scenario.name.c_str());
        return 0;
    }
    if (!options.run.empty())
        return run_inside(bench, options, script_dir);
    return run_outside(bench, options, run_dir);
}
