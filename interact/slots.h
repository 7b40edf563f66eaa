#pragma once

#include "model/lessonstate.h"

// The seven track-bar slots, numbered as the lesson names them.
enum class Slot { TB1, TB2, TB3, TB4, TB6, TB7, TB8 };
constexpr int SlotCount = 7;

// The lesson state's field of each slot, in the order of Slot.
constexpr int LessonState::*SlotFields[SlotCount] = {
    &LessonState::TB1Value, &LessonState::TB2Value, &LessonState::TB3Value, &LessonState::TB4Value,
    &LessonState::TB6Value, &LessonState::TB7Value, &LessonState::TB8Value,
};

// The stored value of a slot.
int &slotValue(LessonState &state, Slot slot);
int slotValue(const LessonState &state, Slot slot);

// A track bar moved to position: ignored while the shell sets itself up;
// otherwise the position is stored. Returns whether it differs from the
// value stored before, which asks for a repaint (and, for slot 1, for its
// value label).
bool trackBarChanged(LessonState &state, Slot slot, int position);
