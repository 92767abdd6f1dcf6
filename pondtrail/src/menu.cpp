#include "menu.h"

#include "assets.h"
#include "bitmap_font.h"
#include "buttons.h"
#include "picture.h"

namespace {
constexpr int kButtonGap = 5;
}  // namespace

Button::Button() : x(0), y(0), index(0), label(nullptr) {}

Button::Button(int32_t index, int32_t x, int32_t y, const char* label)
    : x(x), y(y), index(index), label(label) {}

int Button::draw(int selected) const {
    const bool is_selected = index == selected;
    draw_centered(is_selected ? button_down_pic : button_up_pic, x, y);
    if (label != nullptr)
        draw_text(is_selected ? font2 : font1, x, y, kAlignCenter, label);
    return is_selected ? index : -1;
}

Menu::~Menu() {
    delete[] buttons;
}

void Menu::setup(int x, int y, const char* l0, const char* l1, const char* l2, const char* l3,
                 const char* l4) {
    const char* labels[kMaxButtons] = {l0, l1, l2, l3, l4};
    int new_count = 0;
    while (new_count < kMaxButtons && labels[new_count] != nullptr)
        ++new_count;
    count = new_count;
    // KEPT(pondtrail-menu-setup-keeps-latch): the selection returns to the top, the latch keeps
    // its value (set at construction, cleared only by update).
    selected = 0;
    delete[] buttons;
    buttons = new Button[count];
    const int spacing = picture_sizes.button_height + kButtonGap;
    for (int i = 0; i < count; ++i)
        buttons[i] = Button(i, x, y + i * spacing, labels[i]);
}

void Menu::update() {
    if (!any_button)
        latch = 0;
    // KEPT(pondtrail-menu-up-at-top): UP at the top sets no latch, so DOWN in the same frame still
    // acts.
    if (button_held[kPadUp] && !latch && selected > 0) {
        selected -= 1;
        latch = 1;
    }
    if (button_held[kPadDown] && !latch && selected < count - 1) {
        selected += 1;
        latch = 1;
    }
}

int Menu::draw() const {
    int result = -1;
    for (int i = 0; i < count; ++i) {
        const int drawn = buttons[i].draw(selected);
        if (drawn >= 0)
            result = drawn;
    }
    return result;
}
