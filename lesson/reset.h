#pragma once

#include "lesson/script.h"
#include "model/lessonstate.h"

#include <QString>
#include <QStringList>

#include <optional>

// The topic titles: the script's lines from line 1 up to the first line that
// begins with "[", sorted without regard to case, each once. Moves the
// script cursor behind that line.
QStringList listeerstellen(LessonState &state);

// Finds the lesson's block "[<LessonNo>", puts the cursor behind its mask
// line and returns the mask; no block gives nothing.
std::optional<QString> findBlock(LessonState &state);

// Applies a block to the window: group panels by the mask, then the tag
// and description sections. Applied once per lesson number.
void applyBlock(LessonState &state, ScriptTarget &target, const QString &mask);
