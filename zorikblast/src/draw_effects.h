// Drawing the explosions and the starfield, which move as they are drawn.
#pragma once

#include "explosions.h"
#include "starfield.h"

// Moves, steps and draws every active explosion from the explosion sheet; frees the finished.
void MoveDrawExplosion(ExplosionPool& pool);

// Draws each column's star in white, then moves it.
void starfield(Starfield& field);
