// Rounding, random ranges, distances and angles.
#pragma once

// KEPT(pondtrail-pi-3-14159): the game's own value of pi, used for all its angles (the death
// rings, polar_x and polar_y), so sin(90 degrees) falls just short of 1.
constexpr double kPi = 3.14159;

// Rounds halves up for values of 0 or more; negative values are truncated toward zero, so a
// leftward or upward velocity moves an object by less than the same rightward or downward one.
int round_to_int(float value);
// A random int from a to b, both included; 0 when b is not greater than a.
int random_between(int a, int b);

// Not used by the game.
int distance(int x1, int y1, int x2, int y2);
// Direction from the first point to the second in thousandths of a degree (0 to below 360000),
// counter-clockwise with the screen's y axis pointing down.
int angle_between(int x1, int y1, int x2, int y2);
// length * sin / cos of an angle in whole degrees, truncated toward zero.
int polar_x(int angle, int length);
int polar_y(int angle, int length);
