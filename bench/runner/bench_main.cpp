// The entry point of every game's benchmark program; add_game_bench gives it the game's folders.
#include "bench/runner/frame_bench.h"

int main(int argc, char** argv) {
    return run_frame_bench(argc, argv, game_bench(), BENCH_SCRIPT_DIR, BENCH_RUN_DIR);
}
