// SDL's dummy video and audio drivers for tests that run without a display or a sound device.
#pragma once

#include <cstdlib>

// Chooses the dummy drivers unless the environment already names drivers.
inline void use_headless_sdl_drivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}
