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

int arrowStep(int key, bool shift)
{
    const int step = shift ? 10 : 1;
    if (key == Qt::Key_Left)
        return -step;
    if (key == Qt::Key_Right)
        return step;
    return 0;
}

int riseStep(int key, bool shift)
{
    const int step = shift ? 10 : 1;
    if (key == Qt::Key_Up)
        return -step;
    if (key == Qt::Key_Down)
        return step;
    return 0;
}

bool togglesSimulation(int key)
{
    return key == Qt::Key_Space;
}
