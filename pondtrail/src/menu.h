// Buttons and vertical button menus drawn from the two button pictures.
#pragma once

#include <cstdint>

struct Button {
    int32_t x;  // centre on the screen
    int32_t y;
    int32_t index;      // position in its menu, 0 at the top
    const char* label;  // not owned; null draws no text

    Button();
    Button(int32_t index, int32_t x, int32_t y, const char* label);
    // Draws the button, pressed if it is the selected one. Returns `index` when selected, else -1.
    int draw(int selected) const;
};

struct Menu {
    static constexpr int kMaxButtons = 5;

    int32_t selected = 0;
    int32_t count = 0;
    // Set when UP or DOWN has moved the selection; cleared in a frame in which no button is
    // pressed. A new menu starts latched, so a direction still held from before is ignored.
    uint8_t latch = 1;
    Button* buttons = nullptr;

    Menu() = default;
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // One button per label up to the first null one, centred at x and stacked down from y.
    // The selection returns to the top; the latch is kept.
    void setup(int x, int y, const char* l0 = nullptr, const char* l1 = nullptr,
               const char* l2 = nullptr, const char* l3 = nullptr, const char* l4 = nullptr);
    // Moves the selection on UP and DOWN, without wrapping.
    void update();
    // Draws all buttons; returns the selected index, -1 for a menu without buttons.
    int draw() const;
};
