#include "level_work.h"

#include <algorithm>

#include "frogs.h"
#include "level_map.h"
#include "view.h"

namespace {

// What each step costs, in instructions of the handheld: callgrind's counts of the game's frames
// on levels built to repeat that step, and of SDL's blit alone, rounded up.
// An object culled against one piece of the view: 13 counted.
constexpr int64_t kCullCost = 15;
// The pieces the view is drawn in, for each list of objects.
constexpr int64_t kViewPieces = 2;
// A pixel of a colour-keyed blit from the decor picture to the 8-bit screen: 6.7 counted where the
// frame is opaque, 5.7 where it shows the key.
constexpr int64_t kPixelCost = 7;
// A blit's setup besides its pixels, and the object's animation: 0.3 K to 0.5 K counted.
constexpr int64_t kBlitCost = 800;
// The sound an object starts with its first frame (every frame, with a delay of 0): 0.54 K.
constexpr int64_t kSoundCost = 700;
// The points a frog's feet test against the platforms in a frame: up to 8 as it falls, one for a
// move up or down, one more for the player's press.
constexpr int64_t kGroundTestsPerFrog = 10;
// A platform searched for one point: 5 counted.
constexpr int64_t kPlatformTestCost = 6;
// A pickup tested against a frog standing on it, which restarts the pickup's sound: 1.1 K (86 for
// one beside it).
constexpr int64_t kPickupTestCost = 1'200;

int64_t objects_work(const LevelObject* objects, int32_t count) {
    if (objects == nullptr)
        return 0;
    int64_t work = count * kViewPieces * kCullCost;
    for (int32_t k = 0; k < count; ++k) {
        const LevelObject& object = objects[k];
        if (object.frames == nullptr)
            continue;  // a record no line filled: never drawn
        const int64_t pixels = int64_t{std::clamp<int>(object.w, 0, kViewWidth)} *
                               std::clamp<int>(object.h, 0, kViewHeight);
        const int64_t draws = object.w > map_width - 2 * kViewWidth ? 2 : 1;
        work += draws * (kBlitCost + (object.sound != 0 ? kSoundCost : 0) + pixels * kPixelCost);
    }
    return work;
}

}  // namespace

int64_t level_frame_work() {
    return objects_work(decor_objects, decor_count) + objects_work(nine_objects, nine_count) +
           int64_t{platform_count} * kFrogTableSize * kGroundTestsPerFrog * kPlatformTestCost +
           int64_t{pickup_count} * kFrogTableSize * kPickupTestCost;
}
