#include "world_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame_work.h"
#include "framework/ignored_lines.h"
#include "framework/key_line.h"
#include "framework/key_line_loop.h"
#include "random_upto.h"
#include "world.h"
#include "wrap16.h"

namespace {

// A key line's token of up to 255 characters and its NUL, as every world file is read.
constexpr size_t kWorldTokenSize = 256;
// The reading loop appends a "," to the token, which takes one character more.
constexpr size_t kWorldScanSize = kWorldTokenSize + 1;

// Every world file is read with the same key set, so a line that belongs to another world file
// (or has a digit key) is found and passed over.
// FIX(corvanta-world-token-length): guards against a token of 255 characters, which the key token
// holds, being cut to make room for the "," and its line refused.
int scan_world_line(const char** position, char* token, bool* too_long) {
    return key_line_scan_with_comma(position, "01234567icsqfp#", token, kWorldScanSize, too_long);
}

// What became of a key line. Lines passed over are summed up by reason, in this order.
enum class Verdict {
    too_few_values,
    before_count,
    beyond_count,
    second_count,
    no_definition,
    beyond_frames,
    taken,
    malformed,
    no_memory,
};

IgnoredLines ignored_world_lines() {
    return IgnoredLines({"too few values", "no # line before it",
                         "more records than the # line declares", "second # line",
                         "no s line before it", "beyond the frames of its s line"});
}

bool passed_over(Verdict verdict) {
    return verdict < Verdict::taken;
}

// Values each record line needs; a line with fewer is passed over.
constexpr int kCurrentValues = 7;
constexpr int kSpriteValues = 7;
constexpr int kFrameValues = 4;
constexpr int kFishValues = 3;
constexpr int kPredatorValues = 4;
constexpr int kIslandValues = 6;

static_assert((kLargestWorldCount + 1) * std::max({sizeof(Current), sizeof(SpriteDef), sizeof(Fish),
                                                   sizeof(Predator), sizeof(Island)}) <=
              1024 * 1024);

// How many records of its table a file's lines filled, and how many its "#" line declared.
struct RecordsGiven {
    long given = 0;
    long declared = 0;
};

struct WorldFile {
    const char* path;        // "bmp/ocean.elf"
    const char* table_name;  // "ocean", as the allocation message names it
};

constexpr WorldFile kOcean{"bmp/ocean.elf", "ocean"};
constexpr WorldFile kSprites{"bmp/sprite.elf", "sprite"};
constexpr WorldFile kFishFile{"bmp/fish.elf", "fish"};
constexpr WorldFile kPredators{"bmp/predator.elf", "predator"};
constexpr WorldFile kIslands{"bmp/islands.elf", "islands"};

// The statuses of a file that cannot be read (exit(-1) reaches the parent as 255) and of a table
// that cannot be allocated.
constexpr int kReadingFailureStatus = 255;
constexpr int kAllocationFailureStatus = 1;

// `cause`: why the "#" count was refused, when it was ("a # count of 40000, more than 32767").
WorldFileResult failure_reading(const WorldFile& file, const std::string& cause = "") {
    return WorldFileResult{false, kReadingFailureStatus,
                           std::string("fatal error reading ") + file.path +
                               (cause.empty() ? "" : ": ") + cause + "\n"};
}

WorldFileResult failure_allocating(const WorldFile& file, const std::string& cause) {
    return WorldFileResult{false, kAllocationFailureStatus,
                           std::string("fatal error allocating ") + file.table_name +
                               (cause.empty() ? "" : ": ") + cause + "\n"};
}

int16_t value16(const KeyLineValues& line, int i) {
    return wrap16(line.v[i]);
}

// Reads `file` whole and hands each key line, with the number of lines of the file, to `handle`,
// which says what became of it (and, for a "#" count it refuses, why). The first malformed line or
// failed allocation ends the reading;
// lines passed over are summed up in one line, together with the records the "#" line declared
// that no line filled (`records`, after the reading). `table_ready` tells afterwards whether the
// file's table exists.
template <typename Handler, typename Ready, typename Records>
WorldFileResult read_world_file(const WorldFile& file, Handler handle, Ready table_ready,
                                Records records) {
    KeyLineText text;
    // Descriptors 0 and 1 belong to the standard streams; getting one means they were closed.
    // FIX(corvanta-world-table-missing): guards against a file read short (or without memory for
    // its text) leaving its table unallocated while play reads it every frame.
    const TextReadResult read = text.read(file.path, 2);
    // FIX(corvanta-world-file-refused): guards against a folder or an oversized file being taken
    // for a missing one: the line says what stands there.
    if (read == TextReadResult::not_regular_file || read == TextReadResult::too_large)
        return WorldFileResult{false, kReadingFailureStatus,
                               text_read_message(file.path, read, text.error()) + "\n"};
    if (read != TextReadResult::ok)
        return failure_reading(file);

    const long lines = text_line_count(text.data());
    Verdict failure = Verdict::taken;
    std::string cause;
    IgnoredLines ignored = ignored_world_lines();
    for_each_key_line<kWorldScanSize>(text.data(), scan_world_line, [&](const KeyLineValues& line) {
        if (failure != Verdict::taken)
            return;
        const Verdict verdict = handle(line, lines, cause);
        if (passed_over(verdict))
            ignored.add(line.token, static_cast<int>(verdict));
        else if (verdict != Verdict::taken)
            failure = verdict;
    });
    text.release();

    if (failure == Verdict::no_memory)
        return failure_allocating(file, cause);
    if (failure == Verdict::malformed || !table_ready())
        return failure_reading(file, cause);
    // FIX(corvanta-world-file-named): guards against a file cut short, or with lines the reader
    // cannot use, playing on without a word: one line names it and what it lacks.
    const RecordsGiven given = records();
    std::string line;
    if (given.given < given.declared) {
        line = std::string(file.path) + ": " + std::to_string(given.declared - given.given) +
               " of its " + std::to_string(given.declared) + " records not given, left empty";
    }
    if (ignored.total() > 0) {
        const std::string summary = ignored.summary(file.path);
        line += line.empty() ? summary : "; " + summary.substr(std::strlen(file.path) + 2);
    }
    if (!line.empty())
        std::fprintf(stderr, "%s\n", line.c_str());
    return WorldFileResult{};
}

// The n + 1 zero-filled records of a "#" line's count n, or nullptr when they cannot be allocated.
// FIX(corvanta-world-count-bound): a count up to kLargestWorldCount gets its n + 1 records however
// few lines the file has; a negative one (n + 1 below one record) is the allocation failure.
template <typename Record>
Record* allocate_table(int16_t n) {
    const int32_t records = int32_t{n} + 1;
    if (records < 1 || records > kLargestWorldCount + 1)
        return nullptr;
    return static_cast<Record*>(std::calloc(static_cast<size_t>(records), sizeof(Record)));
}

// Whether a "#" line's count n can have its table, with those of the files read before it; if not,
// `cause` says why. A count past the 16 bits (below 0 in them) never can; one that `field` names
// only while a frame's work with it stays within kWorldFrameWorkLimit (`field` null: a count that
// adds no work of its own).
// FIX(corvanta-count-named): guards against a count out of range ending the game on a line
// about an allocation alone: the line names the count and its limit.
// FIX(corvanta-world-frame-bound): guards against counts whose drawing and tests hold each frame
// far past the handheld's 55 ms (32767 islands in a 2 x 2 ocean: 0.7 s a frame on a desktop, a
// minute on the handheld): past the limit, a table that cannot be allocated.
bool count_fits(const KeyLineValues& line, int64_t WorldCounts::*field, std::string& cause) {
    const int16_t n = value16(line, 0);
    const std::string count = "a # count of " + std::to_string(line.v[0]) + ", ";
    if (n < 0) {
        cause = count +
                (line.v[0] < 0 ? "less than 0" : "more than " + std::to_string(kLargestWorldCount));
        return false;
    }
    if (field == nullptr)
        return true;
    WorldCounts counts = world_counts();
    counts.*field = n;
    if (world_frame_work(counts) <= kWorldFrameWorkLimit)
        return true;
    const int64_t most = world_frame_room(counts, field);
    cause = count + "more than the " + std::to_string(most) + " a frame has room for";
    return false;
}

// A record line: the next record of a table of n + 1, or none when the table is missing or full.
// FIX(corvanta-record-bounds): guards against record lines before the "#" line or beyond the
// table's n + 1 records writing outside it.
template <typename Record>
Record* next_record(Record* table, int16_t n, int& lines_read) {
    if (table == nullptr || lines_read > n)
        return nullptr;
    return &table[lines_read++];
}

// Why a record line found no record: no table yet, or a full one.
template <typename Record>
Verdict no_record(const Record* table) {
    return table == nullptr ? Verdict::before_count : Verdict::beyond_count;
}

void exit_on_failure(const WorldFileResult& result) {
    if (result.ok)
        return;
    std::fputs(result.message.c_str(), stderr);
    std::exit(result.exit_status);
}

}  // namespace

WorldFileResult read_currents() {
    int records = 0;
    auto handle = [&](const KeyLineValues& line, long, std::string& cause) {
        if (line.key == '#') {
            if (current_table != nullptr)
                return Verdict::second_count;
            // FIX(corvanta-reset-period-zero): guards against a recount period of 0, or a "#"
            // line without it, dividing by zero in every frame.
            if (line.n < 5 || value16(line, 3) == 0)
                return Verdict::malformed;
            if (!count_fits(line, &WorldCounts::currents, cause))
                return Verdict::no_memory;
            current_table = allocate_table<Current>(value16(line, 0));
            if (current_table == nullptr)
                return Verdict::no_memory;
            current_count = value16(line, 0);
            world_width = value16(line, 1);
            world_height = value16(line, 2);
            reset_period = value16(line, 3);
            scroll_step = value16(line, 4);
            return Verdict::taken;
        }
        if (line.key != 'c')
            return Verdict::taken;  // another file's key: passed over
        if (line.n < kCurrentValues)
            return Verdict::too_few_values;
        Current* current = next_record(current_table, current_count, records);
        if (current == nullptr)
            return no_record(current_table);
        current->area =
            CornerRect{value16(line, 0), value16(line, 1), static_cast<Uint16>(value16(line, 2)),
                       static_cast<Uint16>(value16(line, 3))};
        current->direction = value16(line, 4);
        current->extra = value16(line, 5);
        current->drift = value16(line, 6);
        return Verdict::taken;
    };
    return read_world_file(
        kOcean, handle, [] { return current_table != nullptr; },
        [&] {
            return RecordsGiven{records, current_count};
        });
}

WorldFileResult read_sprites() {
    int definitions = 0;
    SpriteDef* last = nullptr;  // the definition the "q" lines fill
    long rectangles_held = 0;   // by all definitions so far
    auto handle = [&](const KeyLineValues& line, long lines, std::string& cause) {
        switch (line.key) {
        case '#':
            if (sprite_defs != nullptr)
                return Verdict::second_count;
            if (line.n < 1)
                return Verdict::malformed;
            if (!count_fits(line, nullptr, cause))
                return Verdict::no_memory;
            sprite_defs = allocate_table<SpriteDef>(value16(line, 0));
            if (sprite_defs == nullptr)
                return Verdict::no_memory;
            sprite_def_count = value16(line, 0);
            // FIX(corvanta-sprite-count): guards against fewer definitions than the 20 whose
            // roles are fixed, which the drawing reads by number.
            if (sprite_def_count >= kFixedSpriteDefs)
                return Verdict::taken;
            // FIX(corvanta-count-named) as for a count out of range.
            cause = "a # count of " + std::to_string(line.v[0]) + ", fewer than the " +
                    std::to_string(kFixedSpriteDefs) + " definitions the game names";
            return Verdict::malformed;
        case 's': {
            if (line.n < kSpriteValues) {
                last = nullptr;
                return Verdict::too_few_values;
            }
            last = next_record(sprite_defs, sprite_def_count, definitions);
            if (last == nullptr)
                return no_record(sprite_defs);
            last->box_x = value16(line, 0);
            last->box_y = value16(line, 1);
            last->box_w = value16(line, 2);
            last->box_h = value16(line, 3);
            last->extra1 = value16(line, 4);
            last->frame_count = value16(line, 5);
            last->ticks_per_frame = static_cast<uint16_t>(value16(line, 6));
            if (line.n >= 8)
                last->extra2 = value16(line, 7);
            // FIX(corvanta-frame-count): guards against a definition without frames, whose
            // frame rectangles would be read past their end, and against more frames than the
            // file has lines, which no line can give.
            if (last->frame_count < 1 || last->frame_count > lines)
                return Verdict::malformed;
            // FIX(corvanta-sprite-frame-bound): guards against definitions that together ask for
            // gigabytes (32768 of 32767 frames, 8.6 GB): past the limit, an allocation that fails.
            const long rectangles = long{last->frame_count} + 1;
            if (rectangles_held + rectangles > kSpriteFrameLimit)
                return Verdict::no_memory;
            rectangles_held += rectangles;
            std::free(last->frame_rects);
            last->frame_rects = static_cast<SDL_Rect*>(
                std::calloc(static_cast<size_t>(last->frame_count) + 1, sizeof(SDL_Rect)));
            last->frames_given = 0;
            return last->frame_rects == nullptr ? Verdict::no_memory : Verdict::taken;
        }
        case 'q': {
            // FIX(corvanta-frame-bounds): guards against "q" lines before any "s" line or beyond
            // the frame_count + 1 rectangles of their definition.
            if (line.n < kFrameValues)
                return Verdict::too_few_values;
            if (last == nullptr)
                return Verdict::no_definition;
            if (last->frames_given > last->frame_count)
                return Verdict::beyond_frames;
            SDL_Rect& rect = last->frame_rects[last->frames_given++];
            rect.x = value16(line, 0);
            rect.y = value16(line, 1);
            rect.w = static_cast<Uint16>(value16(line, 2));
            rect.h = static_cast<Uint16>(value16(line, 3));
            return Verdict::taken;
        }
        default: return Verdict::taken;
        }
    };
    // Every definition the drawing may choose needs a picture: one "q" line at least.
    auto complete = [] {
        if (sprite_defs == nullptr)
            return false;
        for (int i = 0; i < sprite_def_count; ++i) {
            if (sprite_defs[i].frame_rects == nullptr || sprite_defs[i].frames_given == 0)
                return false;
        }
        return true;
    };
    // A complete file gives every definition it declares.
    WorldFileResult result =
        read_world_file(kSprites, handle, complete, [] { return RecordsGiven{}; });
    // Frames that could not all be made leave no definitions behind, as a "#" count that cannot be
    // allocated leaves no table.
    if (result.exit_status == kAllocationFailureStatus)
        free_sprite_defs();
    return result;
}

namespace {

// The random start of a fish or predator: anywhere in the world.
template <typename Swimmer>
void scatter(Swimmer& swimmer) {
    swimmer.x = random_upto(world_width);
    swimmer.y = random_upto(world_height);
}

// A "#" line of a file whose records are one kind of line: the count, and its table.
template <typename Record>
Verdict count_line(const KeyLineValues& line, Record*& table, int16_t& count,
                   int64_t WorldCounts::*field, std::string& cause) {
    if (table != nullptr)
        return Verdict::second_count;
    if (line.n < 1)
        return Verdict::malformed;
    if (!count_fits(line, field, cause))
        return Verdict::no_memory;
    table = allocate_table<Record>(value16(line, 0));
    if (table == nullptr)
        return Verdict::no_memory;
    count = value16(line, 0);
    return Verdict::taken;
}

}  // namespace

WorldFileResult read_fish() {
    int records = 0;
    auto handle = [&](const KeyLineValues& line, long, std::string& cause) {
        if (line.key == '#')
            return count_line(line, fish_table, fish_count, &WorldCounts::fish, cause);
        if (line.key != 'f')
            return Verdict::taken;
        if (line.n < kFishValues)
            return Verdict::too_few_values;
        const bool first = records == 0;
        Fish* fish = next_record(fish_table, fish_count, records);
        if (fish == nullptr)
            return no_record(fish_table);
        fish->extra1 = value16(line, 0);
        fish->extra2 = value16(line, 1);
        fish->extra3 = value16(line, 2);
        // Drawn in this order: speed (the player's is fixed), x, y, direction.
        fish->speed = first ? int16_t{6} : wrap16(random_upto(4) + 3);
        scatter(*fish);
        fish->direction = random_upto(9);
        fish->frame = 0;
        fish->tick = 0;
        fish->state = kFree;
        return Verdict::taken;
    };
    WorldFileResult result = read_world_file(
        kFishFile, handle, [] { return fish_table != nullptr; },
        [&] {
            return RecordsGiven{records, fish_count};
        });
    if (result.ok)
        player().state = kAlive;
    return result;
}

WorldFileResult read_predators() {
    int records = 0;
    auto handle = [&](const KeyLineValues& line, long, std::string& cause) {
        if (line.key == '#')
            return count_line(line, predator_table, predator_count, &WorldCounts::predators, cause);
        if (line.key != 'p')
            return Verdict::taken;
        if (line.n < kPredatorValues)
            return Verdict::too_few_values;
        Predator* predator = next_record(predator_table, predator_count, records);
        if (predator == nullptr)
            return no_record(predator_table);
        predator->extra1 = value16(line, 0);
        predator->extra2 = value16(line, 1);
        predator->extra3 = value16(line, 2);
        predator->speed = value16(line, 3);
        // Drawn in this order: speed (replacing the file's), x, y, direction, timer.
        predator->speed = wrap16(random_upto(3) + 5);
        scatter(*predator);
        predator->direction = random_upto(9);
        if (predator->direction == 5)
            predator->direction = 6;
        predator->ai_timer = random_upto(24);
        predator->frame = 0;
        predator->tick = 0;
        return Verdict::taken;
    };
    return read_world_file(
        kPredators, handle, [] { return predator_table != nullptr; },
        [&] {
            return RecordsGiven{records, predator_count};
        });
}

WorldFileResult read_islands() {
    int records = 0;
    auto handle = [&](const KeyLineValues& line, long, std::string& cause) {
        if (line.key == '#')
            return count_line(line, island_table, island_count, &WorldCounts::islands, cause);
        if (line.key != 'i')
            return Verdict::taken;
        if (line.n < kIslandValues)
            return Verdict::too_few_values;
        Island* island = next_record(island_table, island_count, records);
        if (island == nullptr)
            return no_record(island_table);
        island->x = value16(line, 0);
        island->y = value16(line, 1);
        island->extra1 = value16(line, 2);
        island->sprite = value16(line, 3);
        island->extra2 = value16(line, 4);
        island->extra3 = value16(line, 5);
        island->frame = 0;
        island->tick = 0;
        // FIX(corvanta-island-sprite): guards against an island naming a sprite definition
        // that does not exist.
        if (island->sprite < 0 || island->sprite >= sprite_def_count)
            return Verdict::malformed;
        return Verdict::taken;
    };
    return read_world_file(
        kIslands, handle, [] { return island_table != nullptr; },
        [&] {
            return RecordsGiven{records, island_count};
        });
}

void load_currents() {
    exit_on_failure(read_currents());
}

void load_sprites() {
    exit_on_failure(read_sprites());
}

void load_fish() {
    exit_on_failure(read_fish());
}

void load_predators() {
    exit_on_failure(read_predators());
}

void load_islands() {
    exit_on_failure(read_islands());
}
