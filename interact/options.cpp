/*
 * Flips the grid flags of the lesson state.
 */
#include "interact/options.h"

void toggleSquares(LessonState &state)
{
    state.ShowSquares = !state.ShowSquares;
    // Only switching on touches the other grid; switching off leaves its flag as it is.
    if (state.ShowSquares)
        state.ShowMmPaper = false;
}

void toggleMmPaper(LessonState &state)
{
    state.ShowMmPaper = !state.ShowMmPaper;
    if (state.ShowMmPaper)
        state.ShowSquares = false;
}

void toggleAxes(LessonState &state)
{
    state.ShowAxes = !state.ShowAxes;
}
