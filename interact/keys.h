#pragma once

#include <optional>

// The keyboard on the drawing area: A, B, F and C choose the handle that the
// arrow keys move, by 1 pixel or, with Shift, by 10 (up and down only a free
// C); Space starts and stops the simulation; Page Up and Page Down walk
// through a proof's steps.

// The handle a key chooses (HandleA, HandleB, HandleF, HandleC); none for
// other keys.
std::optional<int> handleForKey(int key);

// How far a key moves the chosen handle along the base line: -1 or +1 for
// the left and right arrows, ten times that with Shift, 0 for other keys.
int arrowStep(int key, bool shift);

// How far a key moves a free C up or down: -1 or +1 for the up and down
// arrows (y grows downwards), ten times that with Shift, 0 for other keys.
int riseStep(int key, bool shift);

// Whether the key starts or stops the simulation.
bool togglesSimulation(int key);

// How far a key walks through a proof's steps: -1 for Page Up, +1 for
// Page Down, 0 for other keys.
int proofStepKey(int key);
