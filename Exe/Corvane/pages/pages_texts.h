#pragma once
/// Text ids of the data pages: the tree's branches, the tab view's bars, the list headers, the
/// page keys' question and the input dialogs. The English texts are in pages_texts.cpp.

namespace PagesText {
// Labels of the dialogs' own controls.
inline constexpr int ModifierCaption = 7100;   ///< "Modifier input"
inline constexpr int ModifierGroup = 7101;     ///< "Modifier"
inline constexpr int ModificationType = 7102;  ///< "Modification type"
inline constexpr int Multiplication = 7103;    ///< " Multiplication"
inline constexpr int Addition = 7104;          ///< " Addition"
inline constexpr int ButtonOk = 7107;          ///< "OK"
inline constexpr int ButtonCancel = 7108;      ///< "Cancel"
inline constexpr int NumberOutOfRange = 7109;  ///< the range message of the number dialog
inline constexpr int NoPageOpen = 7110;        ///< the page area without a page

// The tree.
inline constexpr int TunewareNotDefined = 16810;
inline constexpr int DashBoard = 16811;

// The page keys and the tab view.
inline constexpr int ReinitializeData = 17109;
inline constexpr int MachineState = 17200;
inline constexpr int MultiplicationValue = 17610;
inline constexpr int AdditionValue = 17611;

// Messages of the modifier dialogs.
inline constexpr int BadMultiplier = 18056;
inline constexpr int BadOffset = 18057;

// List headers.
inline constexpr int ValueColumn = 19001;
inline constexpr int StateColumn = 19002;
inline constexpr int Address = 19010;
inline constexpr int LineScale = 19011;
inline constexpr int ColumnScale = 19012;
inline constexpr int NotDefined = 19015;
inline constexpr int NewTransmissionId = 19024;

// Help pop-ups of the modifier dialogs.
inline constexpr int MultiplierHelp = 20110;
inline constexpr int OffsetHelp = 20111;
}  // namespace PagesText
