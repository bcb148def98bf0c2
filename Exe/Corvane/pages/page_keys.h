#pragma once
/// The keys of a data page and the commands they give, one table. Step keys are the keypad's: the
/// main keyboard's "+" and "-" do not step. Tab, Shift+Tab, Esc and Enter are the page's own and
/// never move the focus or close anything. UI thread only.

#include <QKeyEvent>
#include <Qt>
#include <optional>

namespace PageCommand {
inline constexpr int PreviousField = 32768;
inline constexpr int NextField = 32769;
inline constexpr int AddStep1 = 32770;
inline constexpr int SubtractStep1 = 32771;
inline constexpr int AddStep2 = 32772;
inline constexpr int SubtractStep2 = 32773;
inline constexpr int AddStep3 = 32774;
inline constexpr int SubtractStep3 = 32775;
inline constexpr int MoveUp = 32776;
inline constexpr int MoveDown = 32777;
inline constexpr int MoveLeft = 32778;
inline constexpr int MoveRight = 32779;
inline constexpr int ExtendUp = 32780;
inline constexpr int ExtendDown = 32781;
inline constexpr int ExtendLeft = 32782;
inline constexpr int ExtendRight = 32783;
inline constexpr int Reinitialize = 32784;
inline constexpr int NextTab = 32785;
inline constexpr int PreviousTab = 32786;
inline constexpr int DivideStep1 = 32787;
inline constexpr int DivideStep3 = 32788;
inline constexpr int DivideStep2 = 32789;
inline constexpr int MultiplyStep1 = 32790;
inline constexpr int MultiplyStep3 = 32791;
inline constexpr int MultiplyStep2 = 32792;
inline constexpr int SwitchTracking = 32793;
inline constexpr int GoToCursor = 32794;
inline constexpr int FactorDialogDivide = 32809;
inline constexpr int FactorDialogMultiply = 32810;
inline constexpr int OffsetDialogMinus = 32811;
inline constexpr int OffsetDialogPlus = 32812;
/// F1: the help text of the current field.
inline constexpr int Help = 57670;
}  // namespace PageCommand

/// One key of the table.
struct PageKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;  ///< Shift, Ctrl and Alt as they must be held
    bool keypad;                      ///< the key must come from the keypad
    int command;
};

/// The command of a key press, or nothing when the page does not use that key.
[[nodiscard]] std::optional<int> CommandOfKey(int key, Qt::KeyboardModifiers modifiers);

/// The same for a key event as the window system gives it. Under Ctrl+Alt an X keyboard layout
/// renames the keypad's operators (grab and video-mode keys), so Qt reports another key or none;
/// the event's key symbol tells which operator it was.
[[nodiscard]] std::optional<int> CommandOfKeyEvent(const QKeyEvent& event);

/// What a step command does: additive or multiplicative, at a level of -3 to +3.
struct StepCommand {
    bool multiplicative = false;
    int level = 0;
};
[[nodiscard]] std::optional<StepCommand> StepOfCommand(int command);
