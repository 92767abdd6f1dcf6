#pragma once
// A 16-bit screen shown in an X11 desktop window of 24-bit colour without SDL's conversion.
//
// SDL keeps such a screen in a surface of its own and converts it to the window's 32-bit pixels
// at each flip with its generic converter, some 70 instructions a pixel (5.3 M a flip, twice a
// whole frame of a 16-bit game). This converts the frame through a table of the 65,536 16-bit
// values and puts it into SDL's window itself: the same pixels for a tenth of the work. Where the
// window is not like that (another video driver, a 16-bit desktop, another screen depth) it does
// nothing and SDL_Flip stays in charge.

#include <SDL.h>

#include <cstdint>
#include <memory>

class X11WindowImage {
public:
    X11WindowImage();
    ~X11WindowImage();
    X11WindowImage(const X11WindowImage&) = delete;
    X11WindowImage& operator=(const X11WindowImage&) = delete;

    // Takes over showing `screen`, SDL's display surface: true when it can (the X11 driver, a
    // 16-bit screen, a window of 8 bits a channel and 32 bits a pixel).
    bool start(SDL_Surface* screen);
    // Shows the screen's pixels in the window, as SDL_Flip would. Only after start gave true.
    void show();

private:
    struct State;
    std::unique_ptr<State> state_;
};
