// Event sequences on a window as the lesson starts: presses, moves anywhere, releases of any
// button, timer ticks, spin changes, check-box clicks and resizes. After
// every event the handles must be sound and no result line may hold a NaN
// or an infinity.
#include "fuzzbytes.h"
#include "fuzzwindow.h"
#include "model/view.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct Bytes : FuzzBytes
{
    // A coordinate far outside the paint box as well as inside.
    int coordinate() { return word() - 20000; }
};

void check(const TFInter &w)
{
    const LessonState &s = w.lesson().state();
    const int baseY = baseLineY(s.ViewScale);
    if (s.A().y() != baseY || s.B().y() != baseY || s.F().y() != baseY)
        std::abort();
    if (static_cast<long long>(s.B().x()) - s.A().x() > 10
        && (s.F().x() < s.A().x() + 5 || s.F().x() > s.B().x() - 5))
        std::abort();
    for (const ReadoutText &line : w.lastReadouts()) {
        if (line.text.contains(QLatin1String("nan"), Qt::CaseInsensitive)
            || line.text.contains(QLatin1String("inf"), Qt::CaseInsensitive))
            std::abort();
    }
}

const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFInter *w = &reusedFuzzWindow(false);
    Bytes in{{data, size}};
    while (in.more()) {
        switch (in.byte() % 8) {
        case 0: {
            const Qt::MouseButton button = Buttons[in.byte() % 3];
            w->PB1MD(button, {}, in.coordinate(), in.coordinate());
            break;
        }
        case 1:
            w->PB1MM({}, in.coordinate(), in.coordinate());
            break;
        case 2:
            w->PB1MU(Buttons[in.byte() % 3], {}, in.coordinate(), in.coordinate());
            break;
        case 3:
            w->Timer1Timer();
            break;
        case 4:
            w->findChild<SpinEdit *>("Rx1")->setValue(in.byte());
            w->findChild<SpinEdit *>("rx2")->setValue(in.byte());
            break;
        case 5: {
            QCheckBox *boxes[] = {w->findChild<QCheckBox *>("CB1"), w->findChild<QCheckBox *>("CB2"), w->findChild<QCheckBox *>("CB3"), w->findChild<QCheckBox *>("CB4"), w->findChild<QCheckBox *>("CB5"), w->findChild<QCheckBox *>("CB6")};
            boxes[in.byte() % 6]->toggle();
            break;
        }
        case 6:
            w->findChild<QWidget *>("P12")->resize(in.word() % 4001, in.word() % 3001);
            break;
        case 7:
            w->PB1KeyDown(in.byte() % 2 ? Qt::Key_Left : Qt::Key_Right, in.byte() % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        check(*w);
    }
    return 0;
}
