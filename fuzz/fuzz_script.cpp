// The lesson script reader: any list of lines through the tag and the
// description sections, carried out on a real window. Reading past the end
// may raise the list's index error, and nothing else may go wrong.
#include "app/controltarget.h"
#include "fuzzwindow.h"
#include "lesson/script.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFInter *w = &reusedFuzzWindow(false);
    LessonState state; // the reader's own; the window takes what it sets
    state.LessonScript =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split(u'\n');
    ControlTreeTarget target(w);
    target.findControls();
    ScriptReader reader(state, target);
    try {
        reader.runTagSection();
        reader.runDescriptionSection();
    } catch (const ListIndexError &) {
        if (state.ScriptCursor != state.LessonScript.size())
            std::abort(); // the error must come from reading past the last line
    }
    return 0;
}
