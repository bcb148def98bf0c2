#pragma once
/// Text ids of the mono and multi scope editors. The texts they share with the other gauge
/// editors (graph name, units, "No Data", the display range check, most help texts) are the
/// editors' own (dashboards/editors/editor_texts.h).

namespace ScopeEditorText {
inline constexpr int MonoScopeEditing = 20700;
inline constexpr int MultiScopeEditing = 20701;
inline constexpr int LowerFromFirstVariable = 20702;
inline constexpr int HigherFromFirstVariable = 20703;
inline constexpr int LowerOfVariable = 20704;
inline constexpr int HigherOfVariable = 20705;
inline constexpr int MixedScope = 20706;
inline constexpr int StackedScope = 20707;
inline constexpr int TimeScale = 20708;
inline constexpr int TimeScope = 20709;
inline constexpr int TimeGraduations = 20710;
inline constexpr int VariableCount = 20711;
inline constexpr int Variables = 20712;
inline constexpr int GraphType = 20713;
inline constexpr int VariableColour = 20714;
inline constexpr int DisplayRange = 20715;
inline constexpr int SelectVariableColour = 20716;
/// The tab word: "Variable 1", "Variable 2", ...
inline constexpr int VariableTab = 19233;
inline constexpr int InsertVariableBefore = 17033;
inline constexpr int InsertVariableBehind = 17034;
inline constexpr int SuppressVariable = 17035;
inline constexpr int TooManyGraduations = 19253;
inline constexpr int HelpVariableColour = 20919;
inline constexpr int HelpVariableTabs = 20920;
inline constexpr int HelpTimeGraduations = 20921;
inline constexpr int HelpTimeScope = 20922;
inline constexpr int HelpGraphType = 20928;
}  // namespace ScopeEditorText
