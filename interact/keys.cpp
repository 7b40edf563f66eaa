/*
 * Maps key codes to a handle, a signed step or a yes or no, and keeps no state; the three step
 * functions share one helper.
 */
#include "interact/keys.h"

#include "model/lessonstate.h"

#include <Qt>

std::optional<int> handleForKey(int key)
{
    switch (key) {
    case Qt::Key_A:
        return HandleA;
    case Qt::Key_B:
        return HandleB;
    case Qt::Key_F:
        return HandleF;
    case Qt::Key_C:
        return HandleC;
    default:
        return std::nullopt;
    }
}

namespace {

// -1 for the key towards smaller coordinates, +1 for the other, ten times
// that with Shift.
int stepOf(int key, bool shift, int towardsLess, int towardsMore)
{
    // Shift with the Left arrow gives -10, the Right arrow alone 1.
    const int step = shift ? 10 : 1;
    if (key == towardsLess)
        return -step;
    if (key == towardsMore)
        return step;
    return 0;
}

} // namespace

int arrowStep(int key, bool shift)
{
    return stepOf(key, shift, Qt::Key_Left, Qt::Key_Right);
}

int riseStep(int key, bool shift)
{
    return stepOf(key, shift, Qt::Key_Up, Qt::Key_Down);
}

bool togglesSimulation(int key)
{
    return key == Qt::Key_Space;
}

int proofStepKey(int key)
{
    // Shift is passed as false, so Page Down gives 1 with or without it.
    return stepOf(key, false, Qt::Key_PageUp, Qt::Key_PageDown);
}
