#include "interact/slots.h"

int &slotValue(LessonState &state, Slot slot)
{
    switch (slot) {
    case Slot::TB1:
        return state.TB1Value;
    case Slot::TB2:
        return state.TB2Value;
    case Slot::TB3:
        return state.TB3Value;
    case Slot::TB4:
        return state.TB4Value;
    case Slot::TB6:
        return state.TB6Value;
    case Slot::TB7:
        return state.TB7Value;
    case Slot::TB8:
        break;
    }
    return state.TB8Value;
}

bool trackBarChanged(LessonState &state, Slot slot, int position)
{
    if (state.Updating)
        return false;
    int &stored = slotValue(state, slot);
    const int old = stored;
    stored = position;
    return position != old;
}
