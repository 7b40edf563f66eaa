#pragma once

#include <QString>

#include <iterator>

// The controls a lesson script and the lesson's controller reach, by the
// names the design gives them. A control is named by its value here; the
// window finds each of them as it is built, so a name no control has fails
// then, not when a script first reaches it.
#define ZEDAZUD_CONTROLS(X)                                                                                  \
    X(CB1) X(CB2) X(CB3) X(CB4) X(CB5) X(CB6) X(CB7) X(D1) X(D2) X(E1) X(E2) X(E3) X(E4) X(L2) X(L3) X(L4)  \
    X(L5) X(L7) X(L8) X(L9) X(L10) X(L11) X(L12) X(L13) X(L14) X(L15) X(L17) X(L18) X(L19) X(M2) X(P9)      \
    X(P13) X(P14) X(P15) X(P18) X(P19) X(P20) X(P21) X(P23) X(P24) X(P25) X(P27) X(P28) X(P29) X(R2) X(R3)  \
    X(R4) X(R5) X(R6) X(S10) X(S14) X(S16) X(SG1) X(TB1) X(TB2) X(TB3) X(TB4) X(TB6) X(TB7) X(TB8) X(r1)    \
    X(tb8x) X(tb8y)

enum class Control {
#define ZEDAZUD_CONTROL_VALUE(name) name,
    ZEDAZUD_CONTROLS(ZEDAZUD_CONTROL_VALUE)
#undef ZEDAZUD_CONTROL_VALUE
};

inline constexpr const char *ControlNames[] = {
#define ZEDAZUD_CONTROL_NAME(name) #name,
    ZEDAZUD_CONTROLS(ZEDAZUD_CONTROL_NAME)
#undef ZEDAZUD_CONTROL_NAME
};

constexpr int ControlCount = int(std::size(ControlNames));

// The control's design name, as its objectName in the control tree.
inline QString controlName(Control control)
{
    return QString::fromLatin1(ControlNames[int(control)]);
}
