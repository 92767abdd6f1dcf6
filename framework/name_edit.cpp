/*
 * Up and down turn the character through a ring of 27, with the blank between Z and A; a move past
 * either end changes nothing.
 */
#include "framework/name_edit.h"

void edit_name(NameEdit edit, char* name, int16_t& cursor, int16_t last) {
    char& c = name[cursor];
    const bool capital = c >= 'A' && c <= 'Z';
    switch (edit) {
    case NameEdit::letter_up:
        c = !capital ? 'A' : (c == 'Z' ? ' ' : static_cast<char>(c + 1));
        break;
    case NameEdit::letter_down:
        c = !capital ? 'Z' : (c == 'A' ? ' ' : static_cast<char>(c - 1));
        break;
    case NameEdit::cursor_left:
        // The character left behind keeps its value.
        if (cursor > 0)
            name[--cursor] = ' ';
        break;
    case NameEdit::cursor_right:
        if (cursor < last)
            name[++cursor] = ' ';
        break;
    }
}
