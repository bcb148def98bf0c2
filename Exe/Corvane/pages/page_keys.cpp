// The page's key table.
#include "pages/page_keys.h"

namespace {
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

using namespace PageCommand;
// Shift+Tab arrives as Backtab, with Shift held.
constexpr PageKey kKeys[] = {
    {Qt::Key_Tab, kNone, false, NextField},
    {Qt::Key_Backtab, kShift, false, PreviousField},
    {Qt::Key_Tab, kCtrl, false, NextTab},
    {Qt::Key_Backtab, kCtrlShift, false, PreviousTab},
    {Qt::Key_Up, kNone, false, MoveUp},
    {Qt::Key_Down, kNone, false, MoveDown},
    {Qt::Key_Left, kNone, false, MoveLeft},
    {Qt::Key_Right, kNone, false, MoveRight},
    {Qt::Key_Up, kShift, false, ExtendUp},
    {Qt::Key_Down, kShift, false, ExtendDown},
    {Qt::Key_Left, kShift, false, ExtendLeft},
    {Qt::Key_Right, kShift, false, ExtendRight},
    {Qt::Key_Plus, kNone, true, AddStep1},
    {Qt::Key_Plus, kShift, true, AddStep2},
    {Qt::Key_Plus, kCtrl, true, AddStep3},
    {Qt::Key_Minus, kNone, true, SubtractStep1},
    {Qt::Key_Minus, kShift, true, SubtractStep2},
    {Qt::Key_Minus, kCtrl, true, SubtractStep3},
    {Qt::Key_Asterisk, kNone, true, MultiplyStep1},
    {Qt::Key_Asterisk, kShift, true, MultiplyStep2},
    {Qt::Key_Asterisk, kCtrl, true, MultiplyStep3},
    {Qt::Key_Slash, kNone, true, DivideStep1},
    {Qt::Key_Slash, kShift, true, DivideStep2},
    {Qt::Key_Slash, kCtrl, true, DivideStep3},
    {Qt::Key_Slash, kCtrlAlt, true, FactorDialogDivide},
    {Qt::Key_Asterisk, kCtrlAlt, true, FactorDialogMultiply},
    {Qt::Key_Minus, kCtrlAlt, true, OffsetDialogMinus},
    {Qt::Key_Plus, kCtrlAlt, true, OffsetDialogPlus},
    {Qt::Key_Space, kNone, false, SwitchTracking},
    {Qt::Key_Return, kNone, false, GoToCursor},
    {Qt::Key_Enter, kNone, false, GoToCursor},
    {Qt::Key_Escape, kNone, false, Reinitialize},
    {Qt::Key_F1, kNone, false, Help},
};

/// The key symbols an X layout gives the keypad's operators under Ctrl+Alt.
struct RenamedKeypadKey {
    quint32 keySymbol;
    Qt::Key key;
};
constexpr RenamedKeypadKey kRenamedUnderCtrlAlt[] = {
    {0x1008FE20, Qt::Key_Slash},     // XF86Ungrab
    {0x1008FE21, Qt::Key_Asterisk},  // XF86ClearGrab
    {0x1008FE22, Qt::Key_Plus},      // XF86Next_VMode
    {0x1008FE23, Qt::Key_Minus},     // XF86Prev_VMode
};

constexpr Qt::KeyboardModifiers kHeld = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

struct Step {
    int command;
    bool multiplicative;
    int level;
};
constexpr Step kSteps[] = {
    {AddStep1, false, 1},       {AddStep2, false, 2},       {AddStep3, false, 3},
    {SubtractStep1, false, -1}, {SubtractStep2, false, -2}, {SubtractStep3, false, -3},
    {MultiplyStep1, true, 1},   {MultiplyStep2, true, 2},   {MultiplyStep3, true, 3},
    {DivideStep1, true, -1},    {DivideStep2, true, -2},    {DivideStep3, true, -3},
};
}  // namespace

std::optional<int> CommandOfKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = (modifiers & Qt::KeypadModifier) != 0;
    const Qt::KeyboardModifiers held = modifiers & kHeld;
    for (const PageKey& entry : kKeys) {
        if (entry.key != key || entry.modifiers != held) continue;
        if (entry.keypad && !keypad) continue;
        return entry.command;
    }
    return std::nullopt;
}

std::optional<StepCommand> StepOfCommand(int command) {
    for (const Step& step : kSteps) {
        if (step.command == command) return StepCommand{step.multiplicative, step.level};
    }
    return std::nullopt;
}

std::optional<int> CommandOfKeyEvent(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & kHeld) == kCtrlAlt) {
        for (const RenamedKeypadKey& renamed : kRenamedUnderCtrlAlt) {
            if (event.nativeVirtualKey() == renamed.keySymbol)
                return CommandOfKey(renamed.key, modifiers | Qt::KeypadModifier);
        }
    }
    return CommandOfKey(event.key(), modifiers);
}
