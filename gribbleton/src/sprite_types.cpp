#include "sprite_types.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data_failure.h"
#include "framework/ignored_lines.h"
#include "framework/key_line_loop.h"
#include "framework/pictures.h"
#include "frogs.h"
#include "picture_files.h"
#include "shots.h"

SDL_Surface* sprite_sheet = nullptr;
char sprite_picture_path[kSpritePathSize] = "";
char sprite_file_path[kSpritePathSize] = "";
int16_t sprites_reload_pending = 0;
SpriteType* sprite_types = nullptr;
int32_t sprite_type_count = 0;

namespace {

// Stands in for a type number that the set does not hold.
const SpriteType kNoSpriteType{};

// The sheet's mirror image: each mirrored frog or shot is one blit of it rather than one blit per
// column. `mirrored_sheet` is the sheet it was made from.
SDL_Surface* sheet_mirror = nullptr;
SDL_Surface* mirrored_sheet = nullptr;

void free_type_array() {
    if (sprite_types == nullptr)
        return;
    for (int32_t k = 0; k <= sprite_type_count; ++k)
        std::free(sprite_types[k].frames);
    std::free(sprite_types);
    sprite_types = nullptr;
    sprite_type_count = 0;
}

// The most types a "#" line may declare: every count of its 16-bit field, since 32768 records take
// some 1.5 MB of the handheld's 64 MB.
constexpr int32_t kSpriteTypeCountLimit = INT16_MAX;

// Why a line of the sprite-type file is passed over, in the order of the summary.
enum IgnoredSpriteLine {
    kTooFewValues,
    kSecondCount,
    kCountOutOfRange,
    kBeforeCount,
    kBeyondCount,
    kNoTypeBefore,
    kFramesBeyondLimit,
};

// One line of the sprite-type file. FIX(gribbleton-sprite-file-lines): guards against lines that
// do not fit the file's "#" count, come before the line they belong to or lack values: they are
// passed over and summed up in one line.
struct SpriteFileReader {
    int32_t next_type = 0;      // record that the next e line fills
    int32_t last_type = -1;     // record that q lines extend; -1 when there is none
    bool declared = false;      // this file's "#" line made the type array
    std::string count_refused;  // the last "#" count out of range, as SpriteFileResult says it
    std::vector<bool> defined;
    long frames_made = 0;  // of all types of the array so far
    IgnoredLines ignored{{"too few values", "second # line", "count out of range",
                          "no # line before it", "more types than the # line declares",
                          "no sprite type before it", "more frames than the sprite types hold"}};

    // Whether a type of `frame_count` frames (at least one is made) still fits; if so, its frames
    // are counted. FIX(gribbleton-sprite-frame-bound): guards against a file under the text cap
    // (32767 types of 32767 frames) asking for gigabytes, as the level's frames are bounded.
    bool frames_fit(int16_t frame_count) {
        const long frames = frame_count > 0 ? frame_count : 1;
        if (frames_made + frames > kSpriteFrameLimit)
            return false;
        frames_made += frames;
        return true;
    }

    void line(const KeyLineValues& line) {
        switch (line.key) {
        case '#': declare(line); break;
        case 'e': type_line(line); break;
        case 'q': frame_line(line); break;
        default: break;
        }
    }

    void declare(const KeyLineValues& line) {
        const int32_t count = static_cast<int16_t>(line.v[0]);
        if (line.n < 1) {
            ignored.add(line.token, kTooFewValues);
            return;
        }
        // FIX(gribbleton-sprite-count-once): guards against a file of "#" lines (half a million
        // under the text cap) making the whole array anew at each, which held start-up for
        // minutes: only the file's first usable "#" line declares, as in the sample list.
        if (declared) {
            ignored.add(line.token, kSecondCount);
            return;
        }
        // FIX(gribbleton-sprite-count-bound): a count up to the limit gets its n + 1 records
        // however few lines the file has; a negative one is passed over.
        if (count < 0 || count > kSpriteTypeCountLimit) {
            ignored.add(line.token, kCountOutOfRange);
            count_refused = "a # count of " + std::to_string(line.v[0]) + ", " +
                            (line.v[0] < 0 ? std::string("less than 0")
                                           : "more than " + std::to_string(kSpriteTypeCountLimit));
            return;
        }
        free_type_array();
        sprite_types = static_cast<SpriteType*>(std::calloc(count + 1, sizeof(SpriteType)));
        if (sprite_types == nullptr)
            return;
        defined.assign(static_cast<size_t>(count), false);
        declared = true;
        sprite_type_count = count;
        last_type = -1;
    }

    void type_line(const KeyLineValues& line) {
        const int32_t index = next_type++;
        last_type = -1;
        if (line.n < kObjectLineValues + 1) {
            ignored.add(line.token, kTooFewValues);
            return;
        }
        // An array of an earlier file is not this file's to fill.
        if (!declared) {
            ignored.add(line.token, kBeforeCount);
            return;
        }
        if (index >= sprite_type_count) {
            ignored.add(line.token, kBeyondCount);
            return;
        }
        if (!frames_fit(static_cast<int16_t>(line.v[5]))) {  // the line's frame count
            ignored.add(line.token, kFramesBeyondLimit);
            return;
        }
        SpriteType& type = sprite_types[index];
        object_fill(&type, line.v);
        type.palette =
            static_cast<int16_t>(line.v[kObjectLineValues]);  // the sprite file's twelfth value
        last_type = index;
        defined[static_cast<size_t>(index)] = true;
    }

    void frame_line(const KeyLineValues& line) {
        if (line.n < 4) {
            ignored.add(line.token, kTooFewValues);
            return;
        }
        if (last_type < 0) {
            ignored.add(line.token, kNoTypeBefore);
            return;
        }
        SpriteType& type = sprite_types[last_type];
        const int16_t x1 = static_cast<int16_t>(line.v[0]);
        const int16_t y1 = static_cast<int16_t>(line.v[1]);
        const int16_t width = static_cast<int16_t>(static_cast<int16_t>(line.v[2]) - x1);
        const int16_t height = static_cast<int16_t>(static_cast<int16_t>(line.v[3]) - y1);
        const int16_t i = type.frame;
        type.frame = static_cast<int16_t>(i + 1);
        type.w = width;
        type.h = height;
        object_set_frame(&type, i, x1, y1, width, height);
    }

    // The types from 0 on that were defined one after another.
    int32_t defined_in_a_row() const {
        int32_t k = 0;
        while (static_cast<size_t>(k) < defined.size() && defined[static_cast<size_t>(k)])
            ++k;
        return k;
    }
};

}  // namespace

int sprite_key_line_scan(const char** position, char* token, bool* too_long) {
    return key_line_scan_with_comma(position, "eq#", token, kSpriteTokenSize, too_long);
}

SpriteFileResult sprites_load(const char* path) {
    SpriteFileResult result;
    KeyLineText text;
    result.read = text.read(path, 1);
    result.error = text.error();
    if (result.read == TextReadResult::open_failed)
        return result;

    SpriteFileReader reader;
    if (result.read == TextReadResult::ok) {
        for_each_key_line<kSpriteTokenSize>(text.data(), sprite_key_line_scan,
                                            [&](const KeyLineValues& line) { reader.line(line); });
    }
    text.release();

    if (sprite_types != nullptr) {
        for (int32_t k = 0; k < sprite_type_count; ++k)
            sprite_types[k].frame = 0;
        sprite_types[sprite_type_count].sentinel = -1;
    }
    result.defined = reader.defined_in_a_row();
    result.ignored = reader.ignored.summary(path);
    if (!reader.declared)
        result.count_refused = reader.count_refused;
    return result;
}

void sprites_init() {
    sprites_free();
    std::snprintf(sprite_picture_path, sizeof sprite_picture_path, "%s", "bmp/tank.bmp");
    std::snprintf(sprite_file_path, sizeof sprite_file_path, "%s", "bmp/tank.elf");
    shot_pool_alloc();

    set_sprite_sheet(load_keyed_picture_or_exit(sprite_picture_path));

    const SpriteFileResult result = sprites_load(sprite_file_path);
    sprites_reload_pending = 0;

    // Every frame draws and moves things by sprite-type number: without the file's types the game
    // cannot go on. FIX(gribbleton-sprite-types-missing): guards against playing without them.
    const std::string error_reading = std::string("Error reading ");
    if (result.read != TextReadResult::ok)
        end_for_bad_data(error_reading +
                         text_read_message(sprite_file_path, result.read, result.error));
    // FIX(gribbleton-sprite-count-named): guards against a "#" count out of range ending the game
    // on what it caused (type 0 not defined): the line names the count and its range.
    if (!result.count_refused.empty())
        end_for_bad_data(error_reading + sprite_file_path + ": " + result.count_refused);
    // FIX(gribbleton-sprite-types-defined): guards against playing with types that a "#" line
    // declared but no line defined (a file cut short, or "#:28" alone): frogs never drawn.
    if (result.defined < kSpriteTypesNeeded) {
        end_for_bad_data(error_reading + sprite_file_path + ": sprite type " +
                         std::to_string(result.defined) +
                         " is not defined (the game needs types 0 to " +
                         std::to_string(kSpriteTypesNeeded - 1) + ")");
    }
    if (!result.ignored.empty())
        std::fprintf(stderr, "%s\n", result.ignored.c_str());
}

void set_sprite_sheet(SDL_Surface* sheet) {
    if (sprite_sheet != nullptr && sprite_sheet != sheet)
        SDL_FreeSurface(sprite_sheet);
    if (sheet_mirror != nullptr)
        SDL_FreeSurface(sheet_mirror);
    sprite_sheet = sheet;
    // Without a mirror image (no memory) the mirrored blits go column by column.
    sheet_mirror = sheet != nullptr ? make_mirror_image(sheet) : nullptr;
    mirrored_sheet = sheet;
}

SDL_Surface* sprite_sheet_mirror() {
    return sprite_sheet != nullptr && sprite_sheet == mirrored_sheet ? sheet_mirror : nullptr;
}

void sprites_free() {
    set_sprite_sheet(nullptr);
    shot_pool_free();
    free_type_array();
}

const SpriteType& sprite_type_of(int number) {
    if (sprite_types == nullptr || number < 0 || number > sprite_type_count)
        return kNoSpriteType;
    return sprite_types[number];
}

int16_t sprite_width(int i) {
    return sprite_type_of(frog_table[i].state).w;
}
int16_t sprite_height(int i) {
    return sprite_type_of(frog_table[i].state).h;
}
int16_t sprite_half_width(int i) {
    return static_cast<int16_t>(sprite_width(i) / 2);
}
int16_t sprite_half_height(int i) {
    return static_cast<int16_t>(sprite_height(i) / 2);
}

void object_fill(SpriteType* record, const long* values) {
    record->x = static_cast<int16_t>(values[0]);
    record->y = static_cast<int16_t>(values[1]);
    record->z = static_cast<int16_t>(values[2]);
    record->o = static_cast<int16_t>(values[3]);
    record->t = static_cast<int16_t>(values[4]);
    record->frame_count = static_cast<int16_t>(values[5]);
    record->r = static_cast<int16_t>(values[6]);
    record->speed = static_cast<int16_t>(values[7]);
    record->delay = static_cast<int16_t>(values[8]);
    record->time = static_cast<int16_t>(values[9]);
    record->sound = static_cast<int16_t>(values[10]);
    record->frame = 0;
    object_alloc_frames(record);
}

void object_alloc_frames(SpriteType* record) {
    std::free(record->frames);
    // FIX(gribbleton-frame-bounds): guards against reading frame 0 of a type without frames: at
    // least one zeroed frame is made.
    const int count = record->frame_count > 0 ? record->frame_count : 1;
    record->frames = static_cast<FrameRect*>(std::calloc(count, sizeof(FrameRect)));
}

void object_set_frame(SpriteType* record, int i, int16_t a, int16_t b, int16_t c, int16_t d) {
    if (record->frames == nullptr || i < 0 || i >= record->frame_count)
        return;
    record->frames[i] = FrameRect{a, b, c, d};
}

void object_clear(SpriteType* record) {
    record->o = 1;
    record->palette = 0;
    std::free(record->frames);  // FIX(gribbleton-frames-leak): guards against a leak
    record->frames = nullptr;
    record->w = 0;
    record->h = 0;
    record->speed = 0;
    record->frame_count = 0;
    record->frame = 0;
    record->delay = 0;
    record->t = 0;
    record->sound = 0;
    record->tick = 2;
}

const FrameRect* sprite_frame_rect(const SpriteType* record, int frame) {
    if (record == nullptr || record->frames == nullptr)
        return nullptr;
    const int count = record->frame_count > 0 ? record->frame_count : 1;
    if (frame < 0 || frame >= count)
        return nullptr;
    return &record->frames[frame];
}

void sprites_debug_print(const SpriteType* records, int count) {
    for (int k = 0; k < count; ++k) {
        const SpriteType& s = records[k];
        std::printf(
            "sprite: %d x:%d y:%d z:%d p:%d w:%d h:%d o:%d t:%d f:%d r:%d s:%d d:%d o:%d c:%d t:%d "
            "n:%d p:%d\n",
            k, s.x, s.y, s.z, s.sentinel, s.w, s.h, s.o, s.t, s.frame_count, s.r, s.speed, s.delay,
            s.tick, s.frame, s.time, s.sound, s.palette);
    }
}

// FIX(gribbleton-path-bounds) as for the level's paths.
void sprites_set_name(const char* name) {
    std::snprintf(sprite_picture_path, sizeof sprite_picture_path, "bmp/%s.bmp", name);
    std::snprintf(sprite_file_path, sizeof sprite_file_path, "bmp/%s.elf", name);
    sprites_reload_pending = 1;
}

void sprites_reload() {
    // FIX(gribbleton-sheet-leak): guards against a leak: the old sheet is freed.
    set_sprite_sheet(load_picture(sprite_picture_path));
    sprites_load(sprite_file_path);
}
