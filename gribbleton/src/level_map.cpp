#include "level_map.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/ignored_lines.h"
#include "framework/key_line_loop.h"
#include "game_globals.h"
#include "level_work.h"
#include "platform/load_gate.h"

SDL_Surface* tile_picture = nullptr;
SDL_Surface* decor_picture = nullptr;
char tile_picture_path[kLevelPathSize] = "";
char decor_picture_path[kLevelPathSize] = "";
char level_file_path[kLevelPathSize] = "";
int16_t level_load_pending = 0;
int16_t map_width = kDefaultMapWidth;
int16_t map_height = kDefaultMapHeight;
Platform* platforms = nullptr;
int32_t platform_count = 0;
LevelObject* decor_objects = nullptr;
int32_t decor_count = 0;
LevelObject* nine_objects = nullptr;
int32_t nine_count = 0;
SDL_Rect* pickup_rects = nullptr;
int16_t* pickup_kinds = nullptr;
int32_t pickup_count = 0;
uint16_t sky_colour = kSkyColour;

namespace {

constexpr int16_t kNineZ = 9;

void free_objects(LevelObject*& objects, int32_t& count) {
    if (objects != nullptr) {
        for (int32_t k = 0; k <= count; ++k)
            std::free(objects[k].frames);
        std::free(objects);
    }
    objects = nullptr;
    count = 0;
}

void free_pickups() {
    std::free(pickup_rects);
    std::free(pickup_kinds);
    pickup_rects = nullptr;
    pickup_kinds = nullptr;
    pickup_count = 0;
}

void free_platforms() {
    std::free(platforms);
    platforms = nullptr;
    platform_count = 0;
}

void free_surface(SDL_Surface*& surface) {
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    surface = nullptr;
}

// Both passes read the text line by line with the level form of the scanner.
template <typename Handler>
void each_level_line(const char* text, Handler handle) {
    for_each_key_line<kLevelTokenSize>(text, level_key_line_scan, handle);
}

// Values each line kind needs; a line with fewer is passed over.
constexpr int kSizesValues = 4;
constexpr int kFrameValues = 4;
constexpr int kCopiesValues = 3;
constexpr int kPlatformValues = 3;

// A silent copy of `from`, moved by (dx, dy), with frames of its own.
void copy_object(LevelObject& copy, const LevelObject& from, int16_t dx, int16_t dy) {
    copy.x = static_cast<int16_t>(from.x + dx);
    copy.y = static_cast<int16_t>(from.y + dy);
    copy.z = from.z;
    copy.t = from.t;
    copy.r = from.r;
    copy.frame = from.frame;
    copy.time = from.time;
    copy.o = from.o;
    copy.frame_count = from.frame_count;
    copy.speed = from.speed;
    copy.delay = from.delay;
    object_alloc_frames(&copy);
    for (int k = 0; k < from.frame_count; ++k) {
        const FrameRect& f = from.frames[k];
        object_set_frame(&copy, k, f.x, f.y, f.w, f.h);
    }
    copy.w = from.w;
    copy.h = from.h;
}

void add_pickups_of(const LevelObject* objects, int32_t count, int32_t& made) {
    for (int32_t k = 0; k < count && made < pickup_count; ++k) {
        const LevelObject& object = objects[k];
        if (object.t <= 0)
            continue;
        pickup_rects[made] = SDL_Rect{object.x, object.y, static_cast<Uint16>(object.w),
                                      static_cast<Uint16>(object.h)};
        pickup_kinds[made] = object.t;
        ++made;
    }
}

// One list of level objects for level_debug_print: a line per object, then a line per frame.
void print_objects(const LevelObject* objects, int32_t count, const char* object_label,
                   const char* frame_label) {
    for (int32_t k = 0; k < count; ++k) {
        const LevelObject& o = objects[k];
        std::printf("%sX: %d Y: %d Z: %d W: %d H: %d T: %d F: %d\n", object_label, o.x, o.y, o.z,
                    o.w, o.h, o.t, o.frame_count);
        for (int f = 0; f < o.frame_count && o.frames != nullptr; ++f)
            std::printf("%sX: %d Y: %d W: %d H: %d\n", frame_label, o.frames[f].x, o.frames[f].y,
                        o.frames[f].w, o.frames[f].h);
    }
}

// Why a line of a level file is passed over, in the order of the summary.
enum IgnoredLevelLine {
    kTooFewValues,
    kNoObjectBefore,
    kObjectsBeyondCount,
    kPlatformsBeyondCount,
    kCountOutOfRange,
    kMapWithoutArea,
    kNineBeyondObjects,
    kFramesBeyondLimit,
};

IgnoredLines ignored_level_lines() {
    return IgnoredLines(
        {"too few values", "no object before it", "more objects than the # line declares",
         "more platforms than the # line declares", "count out of range", "map without area",
         "more nine objects than the # line's objects", "more frames than a level holds"});
}

// What the first pass over a level file finds besides the map's size and platforms: the "#"
// line's object count and how many nine objects and pickups the second pass will make.
// FIX(gribbleton-level-counts): guards against a second read counting on from the first: the
// counts start from 0 on every read, so it makes arrays of the same size.
struct LevelCounts {
    bool sized = false;   // a usable "#" line was read
    std::string refused;  // the last "#" count out of range and the range, "" for none
    int32_t objects = 0;  // decor objects (with their copies) and nine objects
    int32_t platforms = 0;
    int32_t nine = 0;
    int32_t pickups = 0;
};

// A "#" line: the map's size and the counts; the last usable one of the file holds.
void read_sizes(const KeyLineValues& line, LevelCounts& counts, IgnoredLines& ignored) {
    const long objects = line.v[0];
    const int16_t width = static_cast<int16_t>(line.v[1]);
    const int16_t height = static_cast<int16_t>(line.v[2]);
    const long platform_total = line.v[3];
    if (line.n < kSizesValues) {
        ignored.add(line.token, kTooFewValues);
        return;
    }
    // FIX(gribbleton-level-count-bound): counts up to kLevelCountLimit get their arrays however few
    // lines the file has; one above it (or below 0) is passed over as arrays that cannot be made.
    if (objects < 0 || objects > kLevelCountLimit || platform_total < 0 ||
        platform_total > kLevelCountLimit) {
        ignored.add(line.token, kCountOutOfRange);
        const bool objects_out = objects < 0 || objects > kLevelCountLimit;
        const long count = objects_out ? objects : platform_total;
        counts.refused = "a # count of " + std::to_string(count) +
                         (objects_out ? " objects, " : " platforms, ") +
                         (count < 0 ? std::string("less than 0")
                                    : "more than " + std::to_string(kLevelCountLimit));
        return;
    }
    // FIX(gribbleton-level-sizes): guards against a map without area, which cannot be played.
    if (width <= 0 || height <= 0) {
        ignored.add(line.token, kMapWithoutArea);
        return;
    }
    counts.sized = true;
    counts.objects = static_cast<int32_t>(objects);
    counts.platforms = static_cast<int32_t>(platform_total);
    map_width = width;
    map_height = height;
}

// A fresh platform array of the "#" line's count, made once after pass 1.
// FIX(gribbleton-level-sizes-once): guards against a file of "#" lines (nearly two hundred thousand
// under the text cap) making the platform array anew at each, which took seconds.
void make_platforms(const LevelCounts& counts) {
    if (!counts.sized)
        return;  // no "#" line: the platforms stay as they were
    free_platforms();
    platforms = static_cast<Platform*>(
        std::calloc(static_cast<size_t>(counts.platforms) + 1, sizeof(Platform)));
    if (platforms != nullptr)
        platform_count = counts.platforms;
}

// Adds `more` to a count of pass 1, which stops at kLevelCountLimit: no level holds more objects,
// so no more nine objects or pickups can be made; the lines past it find no record in pass 2,
// which passes them over and sums them up, as it does every line beyond the "#" line's count.
void count_up_to_limit(int32_t& count, int32_t more) {
    count = more > kLevelCountLimit - count ? static_cast<int32_t>(kLevelCountLimit) : count + more;
}

// Pass 1: the sizes and counts. An "e" line counts as a nine object by its z and as a pickup by its
// t; an "s" line's copies are pickups too when the last "e" line's t was.
LevelCounts count_level_lines(const char* text, IgnoredLines& ignored) {
    LevelCounts counts;
    long last_t = 0;
    each_level_line(text, [&](const KeyLineValues& line) {
        switch (line.key) {
        case '#': read_sizes(line, counts, ignored); break;
        case 'e':
            if (line.n < kObjectLineValues)
                break;  // counted as ignored in pass 2
            // FIX(gribbleton-nine-count-bound): guards against "e" lines of z 9, which the "#"
            // line does not bound, sizing the nine array past the level's limit.
            if (static_cast<int16_t>(line.v[2]) == kNineZ)
                count_up_to_limit(counts.nine, 1);
            last_t = static_cast<int16_t>(line.v[4]);
            if (last_t > 0)
                count_up_to_limit(counts.pickups, 1);
            break;
        case 's':
            // FIX(gribbleton-pickup-sum-bound): guards against the copies of many "s" lines
            // overflowing the pickup count (65540 lines of 32767).
            if (line.n >= kCopiesValues && last_t > 0 && static_cast<int16_t>(line.v[0]) > 0)
                count_up_to_limit(counts.pickups, static_cast<int16_t>(line.v[0]));
            break;
        default: break;
        }
    });
    return counts;
}

// Fresh zeroed decor and nine arrays of the counted sizes (and one spare record each).
void make_object_arrays(const LevelCounts& counts, IgnoredLines& ignored) {
    // The "#" line's object count holds the decor objects (with their copies) and the nine objects.
    int32_t decor_total = counts.objects - counts.nine;
    if (decor_total < 0) {
        ignored.add("#", kNineBeyondObjects);  // the file is off
        decor_total = 0;
    }
    // FIX(gribbleton-level-reread): guards against freeing the old arrays by the new counts; each
    // is freed by its own.
    free_objects(decor_objects, decor_count);
    free_objects(nine_objects, nine_count);
    decor_objects = static_cast<LevelObject*>(
        std::calloc(static_cast<size_t>(decor_total) + 1, sizeof(LevelObject)));
    nine_objects = static_cast<LevelObject*>(
        std::calloc(static_cast<size_t>(counts.nine) + 1, sizeof(LevelObject)));
    if (decor_objects != nullptr)
        decor_count = decor_total;
    if (nine_objects != nullptr)
        nine_count = counts.nine;
}

// Pass 2: fills the records. FIX(gribbleton-level-lines): guards against lines that do not fit the
// counts of pass 1, or have no object to belong to: they are passed over and summed up rather
// than written past the arrays.
struct LevelFiller {
    IgnoredLines& ignored;
    int32_t decor_index = 0;
    int32_t nine_index = 0;
    int32_t platform_index = 0;
    bool last_was_nine = false;
    LevelObject* frame_target = nullptr;  // the object that q lines extend
    long frames_made = 0;                 // of all objects so far

    // Whether an object of `frame_count` frames (at least one is made) still fits; if so, its
    // frames are counted. FIX(gribbleton-level-frame-bound): guards against a few lines (an
    // object of 32767 frames and its copies) taking gigabytes and minutes.
    bool frames_fit(int16_t frame_count) {
        const long frames = frame_count > 0 ? frame_count : 1;
        if (frames_made + frames > kLevelFrameLimit)
            return false;
        frames_made += frames;
        return true;
    }

    void line(const KeyLineValues& line) {
        switch (line.key) {
        case 'e': object_line(line); break;
        case 'q': frame_line(line); break;
        case 's': copies_line(line); break;
        case 'f': platform_line(line); break;
        default: break;
        }
    }

    void object_line(const KeyLineValues& line) {
        frame_target = nullptr;
        if (line.n < kObjectLineValues) {
            ignored.add(line.token, kTooFewValues);
            return;
        }
        const bool nine = static_cast<int16_t>(line.v[2]) == kNineZ;
        int32_t& index = nine ? nine_index : decor_index;
        LevelObject* objects = nine ? nine_objects : decor_objects;
        const int32_t count = nine ? nine_count : decor_count;
        last_was_nine = nine;
        if (objects == nullptr || index >= count) {
            ignored.add(line.token, kObjectsBeyondCount);
            return;
        }
        if (!frames_fit(static_cast<int16_t>(line.v[5]))) {  // the line's frame count
            ignored.add(line.token, kFramesBeyondLimit);
            return;
        }
        object_fill(&objects[index], line.v);
        frame_target = &objects[index];
        ++index;
    }

    // A frame keeps x1, y1, x2, y2 as read; the object takes the size of its last q line.
    void frame_line(const KeyLineValues& line) {
        if (line.n < kFrameValues) {
            ignored.add(line.token, kTooFewValues);
            return;
        }
        if (frame_target == nullptr) {
            ignored.add(line.token, kNoObjectBefore);
            return;
        }
        const int16_t x1 = static_cast<int16_t>(line.v[0]);
        const int16_t y1 = static_cast<int16_t>(line.v[1]);
        const int16_t x2 = static_cast<int16_t>(line.v[2]);
        const int16_t y2 = static_cast<int16_t>(line.v[3]);
        const int16_t i = frame_target->frame;
        object_set_frame(frame_target, i, x1, y1, x2, y2);
        frame_target->w = static_cast<int16_t>(x2 - x1);
        frame_target->h = static_cast<int16_t>(y2 - y1);
        frame_target->frame = static_cast<int16_t>(i + 1);
    }

    void copies_line(const KeyLineValues& line) {
        const int16_t copies = static_cast<int16_t>(line.v[0]);
        if (line.n < kCopiesValues || decor_index == 0) {
            // Too few values, or no decor object before it to copy.
            ignored.add(line.token, line.n < kCopiesValues ? kTooFewValues : kNoObjectBefore);
            if (!last_was_nine)
                frame_target = nullptr;
            return;
        }
        bool all_made = true;
        for (int16_t k = 0; k < copies; ++k) {
            if (decor_index >= decor_count) {
                all_made = false;
                ignored.add(line.token, kObjectsBeyondCount);
                break;
            }
            if (!frames_fit(decor_objects[decor_index - 1].frame_count)) {
                all_made = false;
                ignored.add(line.token, kFramesBeyondLimit);
                break;
            }
            copy_object(decor_objects[decor_index], decor_objects[decor_index - 1],
                        static_cast<int16_t>(line.v[1]), static_cast<int16_t>(line.v[2]));
            ++decor_index;
        }
        // q lines after an s line belong to the last decor object, unless a nine object came last.
        if (!last_was_nine)
            frame_target = all_made ? &decor_objects[decor_index - 1] : nullptr;
    }

    void platform_line(const KeyLineValues& line) {
        if (line.n < kPlatformValues) {
            ignored.add(line.token, kTooFewValues);
            return;
        }
        if (platform_index >= platform_count) {
            ignored.add(line.token, kPlatformsBeyondCount);
            return;
        }
        platform_set(platform_index, static_cast<int32_t>(line.v[0]),
                     static_cast<int32_t>(line.v[1]), static_cast<int32_t>(line.v[2]));
        ++platform_index;
    }
};

// FIX(gribbleton-level-cut-short): guards against playing on what is left of a level file cut off
// (or never written whole): every object and platform its "#" line declares must be there.
std::string missing_records(const LevelFiller& filler) {
    const int32_t objects = decor_count + nine_count;
    const int32_t objects_made = filler.decor_index + filler.nine_index;
    if (objects_made >= objects && filler.platform_index >= platform_count)
        return "";
    return "cut short: " + std::to_string(objects_made) + " of its " + std::to_string(objects) +
           " objects and " + std::to_string(filler.platform_index) + " of its " +
           std::to_string(platform_count) + " platforms";
}

// FIX(gribbleton-level-work-bound): guards against a level whose objects, platforms and pickups
// hold every frame far past the handheld's 55 ms (32767 copies of a 256 x 174 decoration on one
// screen: 3 frames a second on a desktop): past kLevelFrameWorkLimit it is no level.
std::string frame_overload() {
    const int64_t work = level_frame_work();
    if (work <= kLevelFrameWorkLimit)
        return "";
    return "its " + std::to_string(decor_count + nine_count) + " objects, " +
           std::to_string(platform_count) + " platforms and " + std::to_string(pickup_count) +
           " pickups take " + std::to_string(work) + " instructions a frame, more than " +
           std::to_string(kLevelFrameWorkLimit);
}

// Pickups: every object whose t is above 0, decor objects first, as many as pass 1 counted.
// FIX(gribbleton-pickup-bound): guards against pickups counted for lines that pass 2 passed over
// (objects or copies beyond the "#" line's count) standing as pickups of nothing: the arrays hold
// no more than the objects, and the count is the pickups made.
void make_pickups(int32_t counted) {
    free_pickups();
    const int32_t objects = decor_count + nine_count;
    if (counted > objects)
        counted = objects;
    pickup_rects =
        static_cast<SDL_Rect*>(std::calloc(static_cast<size_t>(counted) + 1, sizeof(SDL_Rect)));
    pickup_kinds =
        static_cast<int16_t*>(std::calloc(static_cast<size_t>(counted) + 1, sizeof(int16_t)));
    if (pickup_rects == nullptr || pickup_kinds == nullptr) {
        free_pickups();
        return;
    }
    pickup_count = counted;
    int32_t made = 0;
    add_pickups_of(decor_objects, decor_count, made);
    add_pickups_of(nine_objects, nine_count, made);
    pickup_count = made;
}

}  // namespace

// FIX(gribbleton-path-bounds): guards against a name too long for the 32-character paths: cut.
void level_set_name(const char* name) {
    std::snprintf(tile_picture_path, sizeof tile_picture_path, "bmp/%st.bmp", name);
    std::snprintf(decor_picture_path, sizeof decor_picture_path, "bmp/%sd.bmp", name);
    std::snprintf(level_file_path, sizeof level_file_path, "bmp/%s.elf", name);
    level_load_pending = 1;
}

void level_reset() {
    level_free();
    level_load_pending = 1;
    map_width = kDefaultMapWidth;
    map_height = kDefaultMapHeight;
    sky_colour = kSkyColour;
    level_set_name("mine");
}

void level_request_reload() {
    level_load_pending = 1;
}

int level_key_line_scan(const char** position, char* token, bool* too_long) {
    return key_line_scan_with_comma(position, "eq#sf", token, kLevelTokenSize, too_long);
}

std::string LevelFileResult::message(const char* path) const {
    if (read != TextReadResult::ok)
        return text_read_message(path, read, error);
    if (!problem.empty())
        return std::string(path) + ": " + problem;
    return "";
}

LevelFileResult level_load(const char* path) {
    LevelFileResult result;
    KeyLineText text;
    result.read = text.read(path, 1);
    if (result.read != TextReadResult::ok) {
        result.error = text.error();
        return result;
    }
    IgnoredLines ignored = ignored_level_lines();
    const LevelCounts counts = count_level_lines(text.data(), ignored);
    make_platforms(counts);
    make_object_arrays(counts, ignored);
    LevelFiller filler{ignored};
    each_level_line(text.data(), [&](const KeyLineValues& line) { filler.line(line); });
    make_pickups(counts.pickups);
    result.ignored = ignored.summary(path);
    // FIX(gribbleton-level-unread): guards against playing on an empty map without a word when
    // the level file is missing, empty, garbage or cut short.
    // FIX(gribbleton-level-count-named): guards against a level whose "#" counts are all out of
    // range being named for what that caused (no # line): the line names the count and its range.
    if (!counts.sized && !counts.refused.empty())
        result.problem = counts.refused;
    else if (!counts.sized)
        result.problem = "no # line with the map's size and counts";
    else
        result.problem = missing_records(filler);
    if (result.problem.empty())
        result.problem = frame_overload();
    return result;
}

void platform_set(int32_t index, int32_t x, int32_t y, int32_t w) {
    if (platforms == nullptr || index < 0 || index > platform_count)
        return;
    platforms[index] = Platform{x, y, w};
}

int ground_at(int32_t x, int32_t y) {
    if (y >= map_height - kFloorMargin)
        return kGroundFloor;
    for (int32_t k = 0; k < platform_count && platforms != nullptr; ++k) {
        const Platform& p = platforms[k];
        // FIX(gribbleton-platform-end-overflow): guards against x + w overflowing 32 bits.
        if (p.y == y && p.x <= x && static_cast<int64_t>(x) <= static_cast<int64_t>(p.x) + p.w)
            return kGroundPlatform;
    }
    return kGroundNone;
}

int32_t ground_column(int32_t x) {
    return x > map_width ? x - map_width : x;
}

void wrap_map_x(int16_t& x) {
    if (x > map_width - 1)
        x = 0;
    if (x < 0)
        x = static_cast<int16_t>(map_width - 1);
}

void level_load_background(const char* name, int number) {
    char path[64];
    std::snprintf(path, sizeof path, "bmp/%s%d.bmp", name, number);
    free_surface(tile_picture);
    // FIX(gribbleton-loads-checked): a FIFO or a huge file is a picture that does not load.
    // FIX(gribbleton-loads-gated): so is one the gate refuses for its header.
    tile_picture = load_gated_bmp(path);
}

void level_free() {
    free_surface(tile_picture);
    free_surface(decor_picture);
    free_objects(decor_objects, decor_count);
    free_objects(nine_objects, nine_count);
    free_platforms();
    free_pickups();
}

void level_debug_print() {
    std::printf("max: X: %d Y: %d  name: %s\n", map_width, map_height, decor_picture_path);
    std::printf("sc: %d nc: %d\n", static_cast<int>(decor_count), static_cast<int>(nine_count));
    print_objects(decor_objects, decor_count, "decor = ", "frame = ");
    print_objects(nine_objects, nine_count, "nine = ", "");
}
