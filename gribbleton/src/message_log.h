// The message log: 20 short lines shown over the play area that fade out after 180 drawn frames.
#pragma once

#include <cstdint>

#include "framework/key_line.h"

constexpr int kMessageLogLines = 20;
constexpr int kMessageLineSize = 26;      // 25 characters and the terminator
constexpr int16_t kMessageTimeout = 180;  // drawn frames a line stays

struct MessageLine {
    char text[kMessageLineSize];
    int16_t timeout;  // drawn frames left; 0: the line is not shown
};

extern MessageLine message_log[kMessageLogLines];
extern int16_t
    message_log_head;           // line written last; 20 when empty or when line 0 was written last
extern int16_t message_log_on;  // while 0 hud_draw draws no log

void message_log_clear();
void message_log_add(const char* text);
// 0 when a shown line begins with text, otherwise nonzero.
int16_t message_log_find(const char* text);
// Empties the log and adds the lines of a text file, one per line feed. A file that cannot be read
// changes nothing (one that cannot be read whole only empties the log), and so does anything but a
// regular file or a file over kKeyLineTextMaxSize; the result tells which. Writes nothing.
TextReadResult message_log_read_file(const char* path);
