#pragma once
/// CCorvScopeEditor: what the mono and the multi scope editors share on the gauge-editor base.
/// A scope shows one to eight variables, each on its own tab with its item, its title in every
/// language and its curve colour; the scope has a name in every language, a time scope of 1 to
/// 60 seconds with its number of time graduations, and a display range: one for the whole scope,
/// taken from the first variable's item (mono), or one per variable (multi).
///
/// OK first selects the first variable without an item (no message), then refuses a crossed
/// range and more than ten time graduations per second; it writes the graduations, the item
/// names and the texts into the copy, and clears the window's place when the scope's layout
/// changed (its number of variables, and for a multi scope its type). UI thread only.

#include "dashboards/editors/colour_row.h"
#include "dashboards/editors/edit_values.h"
#include "dashboards/editors/gauge_editor.h"

#include <optional>
#include <vector>

class CColorStatic;
class CountList;
class LanguageTextBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class RawValueRow;
class StepArrows;
class TabSet;
class VariableChooser;

class CCorvScopeEditor : public CCorvGaugeEditor {
    Q_OBJECT
public:
    /// The time scope, in seconds.
    static constexpr int kMinimumTime = 1;
    static constexpr int kMaximumTime = 60;
    /// The curve colour of a variable added by the user: white.
    static constexpr uint32_t kNewVariableColour = 15;

    [[nodiscard]] LanguageTextBox* NameBox() const { return m_names; }
    /// Null for a multi scope, which has no units.
    [[nodiscard]] LanguageTextBox* UnitsBox() const { return m_units; }
    [[nodiscard]] LanguageTextBox* TitleBox() const { return m_titles; }
    [[nodiscard]] TabSet* VariableTabs() const { return m_tabs; }
    [[nodiscard]] VariableChooser* Items() const { return m_items; }
    [[nodiscard]] QPushButton* ResetTitleButton() const { return m_resetTitle; }
    [[nodiscard]] RawValueRow* LowRow() const { return m_low; }
    [[nodiscard]] RawValueRow* HighRow() const { return m_high; }
    [[nodiscard]] ColourRow* VariableColourRow() const { return m_colour; }
    [[nodiscard]] CColorStatic* TimeField() const { return m_time; }
    [[nodiscard]] StepArrows* TimeArrows() const { return m_timeArrows; }
    [[nodiscard]] CountList* Graduations() const { return m_graduations; }
    /// Null for a mono scope.
    [[nodiscard]] QRadioButton* MixedButton() const { return m_mixed; }
    [[nodiscard]] QRadioButton* StackedButton() const { return m_stacked; }

    [[nodiscard]] int CurrentVariable() const { return m_current; }
    /// The item of each variable, -1 where none is chosen.
    [[nodiscard]] const std::vector<int>& ItemIds() const { return m_ids; }

protected:
    enum class Ranges { FromFirstVariable, PerVariable };

    CCorvScopeEditor(CCorvBoard& board, const DEVBOARD& definition, Ranges ranges, int titleText,
                     CurvePicking pickCurve, QWidget* parent);

    bool Confirm() override;

private:
    void BuildName();
    void BuildType();
    void BuildTime();
    void BuildVariables();
    void BuildRange();
    void AddToPage(QGroupBox* group);

    /// Every list of the copy that holds an entry per variable gets one for each variable.
    void CompleteLists();
    void InsertVariable(int position);
    void RemoveVariable(int position);

    void OnTabChosen(int index);
    void OnInsert(int position);
    void OnSuppress(int index);
    void OnCount(int count);
    void OnItemChosen(int itemId, bool fromNone);
    void OnTimeStep(bool up);
    void ResetTitles();

    /// The tabs, then the current variable's page: item, colour, titles and range.
    void RefreshPage();
    void RefreshRange();
    void FillTitles();
    /// The title box's lines become the current variable's titles; a line equal to the item's own
    /// title is stored empty, so that it follows the item's renames.
    void SaveTitles();
    void ShowTime();
    void MakeCurrent(int variable);

    /// The variable whose item gives the range rows their scale and texts.
    [[nodiscard]] int RangeVariable() const;
    [[nodiscard]] int VariableCount() const { return static_cast<int>(m_ids.size()); }
    [[nodiscard]] QString& TitleOf(int variable, int language);
    [[nodiscard]] uint16_t& Low();
    [[nodiscard]] uint16_t& High();

    Ranges m_ranges;
    CurvePicking m_pickCurve;
    int m_countAtOpening;
    GaugeType m_typeAtOpening;
    std::vector<int> m_ids;
    std::vector<std::optional<EditScale>> m_scales;
    std::vector<uint32_t> m_selectable;
    int m_current = 0;

    LanguageTextBox* m_names = nullptr;
    LanguageTextBox* m_units = nullptr;
    LanguageTextBox* m_titles = nullptr;
    TabSet* m_tabs = nullptr;
    VariableChooser* m_items = nullptr;
    QPushButton* m_resetTitle = nullptr;
    RawValueRow* m_low = nullptr;
    RawValueRow* m_high = nullptr;
    ColourRow* m_colour = nullptr;
    CColorStatic* m_time = nullptr;
    StepArrows* m_timeArrows = nullptr;
    CountList* m_graduations = nullptr;
    QRadioButton* m_mixed = nullptr;
    QRadioButton* m_stacked = nullptr;
};
