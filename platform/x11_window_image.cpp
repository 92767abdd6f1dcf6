#include "platform/x11_window_image.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

#include <X11/Xutil.h>

#include <cstring>
#include <vector>

#include "platform/pixel_table.h"

// Last: XESetCloseDisplay is declared for extension writers, in a header whose min and max
// macros would break the C++ library's headers after it.
#include <X11/Xlibint.h>

namespace {

// FIX(window-image-gc-freed): guards against leaking the graphics context at every exit. Xlib
// frees no graphics context of a client's when it closes the connection, and SDL closes it at
// SDL_Quit, which a game may call at any time: so the context is freed when its image stops
// (the connection still stands), or else by the connection's close hook, before it closes.
class OwnGc {
public:
    OwnGc() = default;
    OwnGc(const OwnGc&) = delete;
    OwnGc& operator=(const OwnGc&) = delete;
    ~OwnGc() { release(); }

    // A context for `window`, freed at the latest as `display` closes; false when there is none.
    bool create(Display* display, Window window) {
        XExtCodes* codes = XAddExtension(display);
        if (codes == nullptr)
            return false;
        gc_ = XCreateGC(display, window, 0, nullptr);
        if (gc_ == nullptr)
            return false;
        display_ = display;
        hook_ = codes->extension;
        XESetCloseDisplay(display, hook_, free_at_close);
        next_ = first_;
        first_ = this;
        return true;
    }
    GC gc() const { return gc_; }

    // Frees the context while the connection stands; nothing when it was freed already.
    void release() {
        if (gc_ == nullptr)
            return;
        XESetCloseDisplay(display_, hook_, nullptr);
        XFreeGC(display_, gc_);
        forget();
    }

private:
    // The display's close hook: frees this hook's context before the connection goes.
    static int free_at_close(Display* display, XExtCodes* codes) {
        for (OwnGc* own = first_; own != nullptr; own = own->next_) {
            if (own->display_ == display && own->hook_ == codes->extension) {
                XFreeGC(display, own->gc_);
                own->forget();
                break;
            }
        }
        return 0;
    }

    void forget() {
        gc_ = nullptr;
        for (OwnGc** link = &first_; *link != nullptr; link = &(*link)->next_) {
            if (*link == this) {
                *link = next_;
                break;
            }
        }
        next_ = nullptr;
    }

    // The contexts not yet freed, for the close hook, which Xlib gives only the display and the
    // hook's number. A plain list, gone with nothing to destroy at exit.
    static inline OwnGc* first_ = nullptr;
    OwnGc* next_ = nullptr;
    Display* display_ = nullptr;
    GC gc_ = nullptr;
    int hook_ = 0;
};

}  // namespace

struct X11WindowImage::State {
    SDL_Surface* screen = nullptr;
    Display* display = nullptr;
    Window window = 0;
    OwnGc gc;
    void (*lock)() = nullptr;
    void (*unlock)() = nullptr;
    XImage* image = nullptr;  // describes `pixels` to Xlib
    std::vector<uint32_t> pixels;
    PixelTable16To32 table;

    ~State() {
        if (image != nullptr) {
            image->data = nullptr;  // ours, not Xlib's
            XDestroyImage(image);
        }
        if (gc.gc() != nullptr) {
            lock();
            gc.release();
            unlock();
        }
    }
};

namespace {

bool driver_is_x11() {
    char name[16];
    return SDL_VideoDriverName(name, sizeof name) != nullptr && std::strcmp(name, "x11") == 0;
}

// The bits per pixel of the server's images of `depth`, 0 when it has none.
int bits_per_pixel_of(Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = 0;
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth)
            bits = formats[i].bits_per_pixel;
    }
    if (formats != nullptr)
        XFree(formats);
    return bits;
}

bool host_is_little_endian() {
    const uint16_t probe = 1;
    uint8_t first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 1;
}

}  // namespace

X11WindowImage::X11WindowImage() = default;
X11WindowImage::~X11WindowImage() = default;

bool X11WindowImage::start(SDL_Surface* screen) {
    state_.reset();
    if (screen == nullptr || screen != SDL_GetVideoSurface() ||
        screen->format->BytesPerPixel != 2 || !driver_is_x11()) {
        return false;
    }
    // A 16-bit desktop needs no conversion: SDL's flip is a plain copy there.
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info == nullptr || info->vfmt == nullptr || info->vfmt->BytesPerPixel != 4)
        return false;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWMInfo(&wm) != 1 || wm.subsystem != SDL_SYSWM_X11)
        return false;

    auto state = std::make_unique<State>();
    state->screen = screen;
    state->display = wm.info.x11.display;
    state->window = wm.info.x11.window;
    state->lock = wm.info.x11.lock_func;
    state->unlock = wm.info.x11.unlock_func;
    if (state->lock == nullptr || state->unlock == nullptr)
        return false;
    state->lock();
    XWindowAttributes attributes;
    bool usable = XGetWindowAttributes(state->display, state->window, &attributes) != 0;
    Visual* visual = usable ? attributes.visual : nullptr;
    // The window's pixels must be those of SDL's own window surface, so that the table gives
    // what SDL's converter would. SDL picks a DirectColor visual where there is one (for its
    // gamma ramps): the same pixel values, shown through SDL's colour map as before.
    // FIX(window-image-unscaled-only): a window of another size than the screen is scaled by the
    // library (the compatibility library's window scaling); only SDL's own flip fills it.
    usable = usable && attributes.width == screen->w && attributes.height == screen->h;
    usable = usable && visual != nullptr &&
             (visual->c_class == TrueColor || visual->c_class == DirectColor) &&
             visual->red_mask == info->vfmt->Rmask && visual->green_mask == info->vfmt->Gmask &&
             visual->blue_mask == info->vfmt->Bmask && is_eight_bit_channel(visual->red_mask) &&
             is_eight_bit_channel(visual->green_mask) && is_eight_bit_channel(visual->blue_mask) &&
             bits_per_pixel_of(state->display, attributes.depth) == 32;
    if (usable) {
        state->pixels.assign(static_cast<size_t>(screen->w) * screen->h, 0);
        state->image = XCreateImage(state->display, visual, static_cast<unsigned>(attributes.depth),
                                    ZPixmap, 0, reinterpret_cast<char*>(state->pixels.data()),
                                    static_cast<unsigned>(screen->w),
                                    static_cast<unsigned>(screen->h), 32, screen->w * 4);
        usable = state->image != nullptr && state->image->bits_per_pixel == 32;
    }
    if (usable) {
        // The pixels are written as the host's 32-bit values; Xlib swaps them if the server's
        // byte order differs.
        state->image->byte_order = host_is_little_endian() ? LSBFirst : MSBFirst;
        usable = state->gc.create(state->display, state->window);
    }
    state->unlock();
    if (!usable)
        return false;
    state->table = PixelTable16To32(*screen->format, static_cast<uint32_t>(visual->red_mask),
                                    static_cast<uint32_t>(visual->green_mask),
                                    static_cast<uint32_t>(visual->blue_mask));
    state_ = std::move(state);
    return true;
}

void X11WindowImage::show() {
    State& state = *state_;
    SDL_Surface* screen = state.screen;
    if (SDL_LockSurface(screen) != 0)
        return;
    state.table.convert(screen->pixels, screen->pitch, state.pixels.data(), screen->w * 4,
                        screen->w, screen->h);
    SDL_UnlockSurface(screen);
    state.lock();
    XPutImage(state.display, state.window, state.gc.gc(), state.image, 0, 0, 0, 0,
              static_cast<unsigned>(screen->w), static_cast<unsigned>(screen->h));
    // As SDL's own update does: the frame is on the server before the flip returns.
    XSync(state.display, False);
    state.unlock();
}

#else  // an SDL without X11 (the handheld's): SDL_Flip shows every screen

struct X11WindowImage::State {};

X11WindowImage::X11WindowImage() = default;
X11WindowImage::~X11WindowImage() = default;

bool X11WindowImage::start(SDL_Surface*) {
    return false;
}

void X11WindowImage::show() {}

#endif
