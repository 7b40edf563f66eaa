/*
 * Takes a paint context and a lesson state, leaving both untouched.
 */
#include "thales/figure.h"

void ThalesFigure(PaintContext &, LessonState &)
{
}
