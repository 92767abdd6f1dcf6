// Pickups: a frog whose box holds a pickup's centre gets its effect, in every frame it does.
#pragma once

// Applies the pickups to the frogs in play; always 0.
int pickups_update();
