/*
 * Reaches the slot values through SlotFields, indexed by the Slot enumerators.
 */
#include "interact/slots.h"

int &slotValue(LessonState &state, Slot slot)
{
    return state.*SlotFields[static_cast<int>(slot)];
}

int slotValue(const LessonState &state, Slot slot)
{
    return state.*SlotFields[static_cast<int>(slot)];
}

bool trackBarChanged(LessonState &state, Slot slot, int position)
{
    if (state.Updating)
        return false;
    int &stored = slotValue(state, slot);
    // stored refers into the state, so the old value must be copied before the assignment
    // overwrites it.
    const int old = stored;
    stored = position;
    return position != old;
}
