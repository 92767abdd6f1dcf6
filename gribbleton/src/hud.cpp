#include "hud.h"

#include <cstdio>
#include <cstring>

#include "framework/frame_pacer.h"
#include "frogs.h"
#include "game_globals.h"
#include "picture_files.h"

namespace {

constexpr int16_t kLogTop = 19;
constexpr int16_t kLogRowHeight = 19;
constexpr int16_t kLogLeft = 10;
constexpr int16_t kHudTop = 2;

enum class ReloadWhen { any_failure, video_memory_lost };

// Draws one glyph; a failed blit reloads the font (on any failure, or only when video memory
// was lost).
void blit_glyph(SDL_Surface* target, int glyph, int x, int y, ReloadWhen reload) {
    SDL_Rect source = glyph_rects[glyph];
    SDL_Rect place{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    const int result = SDL_BlitSurface(font_picture, &source, target, &place);
    if (result == -2 || (result != 0 && reload == ReloadWhen::any_failure))
        font_reload();
}

void draw_log_line(SDL_Surface* target, const MessageLine& line, int y, ReloadWhen reload) {
    if (line.timeout == 0)
        return;  // the row stays empty
    for (int j = 0; j < kMessageLineSize && line.text[j] != '\0'; ++j) {
        const int glyph = log_glyph(line.text[j]);
        if (glyph >= 0)
            blit_glyph(target, glyph, kLogLeft + kGlyphWidth * j, y, reload);
    }
}

// HUD texts: digits and capitals (and ':' for the clock) drawn, anything else keeps its place.
void draw_hud_text(SDL_Surface* target, const char* text, int x, bool with_colon) {
    for (int i = 0; text[i] != '\0'; ++i) {
        const char c = text[i];
        const bool drawn =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (with_colon && c == ':');
        if (drawn)
            blit_glyph(target, text_glyph(c), x + kGlyphWidth * i, kHudTop,
                       ReloadWhen::any_failure);
    }
}

}  // namespace

void hud_init() {
    message_log_on = 1;
    message_log_head = kMessageLogLines;
    if (!font_load())
        end_for_missing_picture("bmp/alphabet.bmp");
    message_log_clear();
}

void format_play_clock(uint32_t ticks, char* out, size_t size) {
    // The play clock counts in steps of 18 ms, 1.08 s, 64.8 s and 64.8 min.
    std::snprintf(out, size, "%02lu:%02lu:%02lu:%02lu",
                  static_cast<unsigned long>((ticks / 3888000) % 60),
                  static_cast<unsigned long>((ticks / 64800) % 60),
                  static_cast<unsigned long>((ticks / 1080) % 60),
                  static_cast<unsigned long>((ticks / 18) % 60));
}

void hud_draw(SDL_Surface* target) {
    if (message_log_on) {
        // Newest first: the head and the lines after it, then the lines before it. The first
        // group reloads the font only when video memory was lost, the second after any failure.
        int row = 0;
        for (int i = message_log_head; i < kMessageLogLines; ++i, ++row) {
            draw_log_line(target, message_log[i], kLogTop + kLogRowHeight * row,
                          ReloadWhen::video_memory_lost);
        }
        for (int i = 0; i < message_log_head && i < kMessageLogLines; ++i, ++row) {
            draw_log_line(target, message_log[i], kLogTop + kLogRowHeight * row,
                          ReloadWhen::any_failure);
        }
    }
    for (MessageLine& line : message_log) {
        if (line.timeout != 0)
            --line.timeout;
        if (line.timeout > kMessageTimeout)
            line.timeout = 0;
    }

    char text[32];
    std::snprintf(text, sizeof text, "LEVEL %d", level_number);
    draw_hud_text(target, text, kLogLeft, false);

    format_play_clock(frame_ticks, text, sizeof text);
    const int clock_length = static_cast<int>(std::strlen(text));
    draw_hud_text(target, text, 160 - 5 * clock_length, true);

    std::snprintf(text, sizeof text, "FROG %d", frog_table[0].frogs_used);
    const int frog_length = static_cast<int>(std::strlen(text));
    draw_hud_text(target, text, 310 - kGlyphWidth * frog_length, false);
}

void status_strip_fill(SDL_Surface* target, uint32_t colour) {
    SDL_Rect strip{0, 195, kScreenWidth, 55};
    SDL_FillRect(target, &strip, colour);
    SDL_UpdateRect(target, strip.x, strip.y, strip.w, strip.h);
}
