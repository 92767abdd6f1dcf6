#include "world_files.h"

#include <cstdio>
#include <cstdlib>

#include "framework/key_line.h"
#include "framework/key_line_loop.h"
#include "random_upto.h"
#include "world.h"
#include "wrap16.h"

namespace {

// Every world file is read with the same key set, so a line that belongs to another world file
// (or has a digit key) is found and passed over.
int scan_world_line(const char** position, char* token, bool* too_long) {
    return key_line_scan_with_comma(position, "01234567icsqfp#", token, 256, too_long);
}

enum class Verdict { taken, ignored, malformed, no_memory };

struct WorldFile {
    const char* path;        // "bmp/ocean.elf"
    const char* table_name;  // "ocean", as the allocation message names it
};

constexpr WorldFile kOcean{"bmp/ocean.elf", "ocean"};
constexpr WorldFile kSprites{"bmp/sprite.elf", "sprite"};
constexpr WorldFile kFishFile{"bmp/fish.elf", "fish"};
constexpr WorldFile kPredators{"bmp/predator.elf", "predator"};
constexpr WorldFile kIslands{"bmp/islands.elf", "islands"};

WorldFileResult failure_reading(const WorldFile& file) {
    return WorldFileResult{false, 255, std::string("fatal error reading ") + file.path + "\n"};
}

WorldFileResult failure_allocating(const WorldFile& file) {
    return WorldFileResult{false, 1,
                           std::string("fatal error allocating ") + file.table_name + "\n"};
}

int16_t value16(const KeyLineValues& line, int i) {
    return wrap16(line.v[i]);
}

// Reads `file` whole and hands each key line to `handle`, which says what became of it. The first
// malformed line or failed allocation ends the reading; ignored lines are counted and reported in
// one line. `table_ready` tells afterwards whether the file's table exists.
template <typename Handler, typename Ready>
WorldFileResult read_world_file(const WorldFile& file, Handler handle, Ready table_ready) {
    KeyLineText text;
    // Descriptors 0 and 1 belong to the standard streams; getting one means they were closed.
    // FIX(corvanta-world-table-missing): guards against a file read short (or without memory for
    // its text) leaving its table unallocated while play reads it every frame.
    if (text.read(file.path, 2) != TextReadResult::ok)
        return failure_reading(file);

    Verdict failure = Verdict::taken;
    int ignored = 0;
    for_each_key_line<256>(text.data(), scan_world_line, [&](const KeyLineValues& line) {
        if (failure != Verdict::taken)
            return;
        const Verdict verdict = handle(line);
        if (verdict == Verdict::ignored)
            ++ignored;
        else if (verdict != Verdict::taken)
            failure = verdict;
    });
    text.release();

    if (failure == Verdict::no_memory)
        return failure_allocating(file);
    if (failure == Verdict::malformed || !table_ready())
        return failure_reading(file);
    if (ignored > 0) {
        std::fprintf(stderr, "%s: %d line%s ignored (before the # line or beyond its count)\n",
                     file.path, ignored, ignored == 1 ? "" : "s");
    }
    return WorldFileResult{};
}

template <typename Record>
Record* allocate_table(int16_t n) {
    return static_cast<Record*>(std::calloc(static_cast<size_t>(n) + 1, sizeof(Record)));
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

void exit_on_failure(const WorldFileResult& result) {
    if (result.ok)
        return;
    std::fputs(result.message.c_str(), stderr);
    std::exit(result.exit_status);
}

}  // namespace

WorldFileResult read_currents() {
    int records = 0;
    auto handle = [&](const KeyLineValues& line) {
        if (line.key == '#') {
            if (current_table != nullptr)
                return Verdict::ignored;  // a second "#" line
            // FIX(corvanta-reset-period-zero): guards against a recount period of 0, or a "#"
            // line without it, dividing by zero in every frame.
            if (line.n < 5 || value16(line, 0) < 0 || value16(line, 3) == 0)
                return Verdict::malformed;
            current_count = value16(line, 0);
            current_table = allocate_table<Current>(current_count);
            if (current_table == nullptr)
                return Verdict::no_memory;
            world_width = value16(line, 1);
            world_height = value16(line, 2);
            reset_period = value16(line, 3);
            scroll_step = value16(line, 4);
            return Verdict::taken;
        }
        if (line.key != 'c')
            return Verdict::taken;  // another file's key: passed over
        Current* current = next_record(current_table, current_count, records);
        if (current == nullptr)
            return Verdict::ignored;
        current->area =
            CornerRect{value16(line, 0), value16(line, 1), static_cast<Uint16>(value16(line, 2)),
                       static_cast<Uint16>(value16(line, 3))};
        current->direction = value16(line, 4);
        current->extra = value16(line, 5);
        current->drift = value16(line, 6);
        return Verdict::taken;
    };
    return read_world_file(kOcean, handle, [] { return current_table != nullptr; });
}

WorldFileResult read_sprites() {
    int definitions = 0;
    SpriteDef* last = nullptr;  // the definition the "q" lines fill
    auto handle = [&](const KeyLineValues& line) {
        switch (line.key) {
        case '#':
            if (sprite_defs != nullptr)
                return Verdict::ignored;
            // FIX(corvanta-sprite-count): guards against fewer definitions than the 20 whose
            // roles are fixed, which the drawing reads by number.
            if (line.n < 1 || value16(line, 0) < kFixedSpriteDefs)
                return Verdict::malformed;
            sprite_def_count = value16(line, 0);
            sprite_defs = allocate_table<SpriteDef>(sprite_def_count);
            return sprite_defs == nullptr ? Verdict::no_memory : Verdict::taken;
        case 's': {
            last = next_record(sprite_defs, sprite_def_count, definitions);
            if (last == nullptr)
                return Verdict::ignored;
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
            // frame rectangles would be read past their end.
            if (last->frame_count < 1)
                return Verdict::malformed;
            std::free(last->frame_rects);
            last->frame_rects = static_cast<SDL_Rect*>(
                std::calloc(static_cast<size_t>(last->frame_count) + 1, sizeof(SDL_Rect)));
            last->frames_given = 0;
            return last->frame_rects == nullptr ? Verdict::no_memory : Verdict::taken;
        }
        case 'q': {
            // FIX(corvanta-frame-bounds): guards against "q" lines before any "s" line or beyond
            // the frame_count + 1 rectangles of their definition.
            if (last == nullptr || last->frames_given > last->frame_count)
                return Verdict::ignored;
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
    return read_world_file(kSprites, handle, complete);
}

namespace {

// The random start of a fish or predator: anywhere in the world.
template <typename Swimmer>
void scatter(Swimmer& swimmer) {
    swimmer.x = random_upto(world_width);
    swimmer.y = random_upto(world_height);
}

}  // namespace

WorldFileResult read_fish() {
    int records = 0;
    auto handle = [&](const KeyLineValues& line) {
        if (line.key == '#') {
            if (fish_table != nullptr)
                return Verdict::ignored;
            if (line.n < 1 || value16(line, 0) < 0)
                return Verdict::malformed;
            fish_count = value16(line, 0);
            fish_table = allocate_table<Fish>(fish_count);
            return fish_table == nullptr ? Verdict::no_memory : Verdict::taken;
        }
        if (line.key != 'f')
            return Verdict::taken;
        const bool first = records == 0;
        Fish* fish = next_record(fish_table, fish_count, records);
        if (fish == nullptr)
            return Verdict::ignored;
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
    WorldFileResult result =
        read_world_file(kFishFile, handle, [] { return fish_table != nullptr; });
    if (result.ok)
        player().state = kAlive;
    return result;
}

WorldFileResult read_predators() {
    int records = 0;
    auto handle = [&](const KeyLineValues& line) {
        if (line.key == '#') {
            if (predator_table != nullptr)
                return Verdict::ignored;
            if (line.n < 1 || value16(line, 0) < 0)
                return Verdict::malformed;
            predator_count = value16(line, 0);
            predator_table = allocate_table<Predator>(predator_count);
            return predator_table == nullptr ? Verdict::no_memory : Verdict::taken;
        }
        if (line.key != 'p')
            return Verdict::taken;
        Predator* predator = next_record(predator_table, predator_count, records);
        if (predator == nullptr)
            return Verdict::ignored;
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
    return read_world_file(kPredators, handle, [] { return predator_table != nullptr; });
}

WorldFileResult read_islands() {
    int records = 0;
    auto handle = [&](const KeyLineValues& line) {
        if (line.key == '#') {
            if (island_table != nullptr)
                return Verdict::ignored;
            if (line.n < 1 || value16(line, 0) < 0)
                return Verdict::malformed;
            island_count = value16(line, 0);
            island_table = allocate_table<Island>(island_count);
            return island_table == nullptr ? Verdict::no_memory : Verdict::taken;
        }
        if (line.key != 'i')
            return Verdict::taken;
        Island* island = next_record(island_table, island_count, records);
        if (island == nullptr)
            return Verdict::ignored;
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
    return read_world_file(kIslands, handle, [] { return island_table != nullptr; });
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
