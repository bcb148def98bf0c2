#pragma once
/// CCorvSingleEditor: what the editors of the four gauges of one variable (annunciator, bar
/// graph, LED graph, meter) share on the editor base: the gauge's name, its variable, the
/// variable's title and unit in every language, the alarm thresholds (with or without a
/// hysteresis) and the three alarm colours. Each editor adds its own groups and rows, refreshes
/// them when the variable changes, and adds its own checks after the alarm check of OK.
///
/// The editor's item is the definition's VAR0 when it exists and a gauge can show it; else there
/// is none, the variable may be chosen whatever the caller said, and OK does nothing until one
/// is chosen. UI thread only.

#include "dashboards/editors/colour_row.h"
#include "dashboards/editors/gauge_editor.h"

#include <functional>
#include <optional>

class CountList;
class HysteresisRow;
class LanguageTextBox;
class QRadioButton;
class QGroupBox;
class QPushButton;
class RawValueRow;
class VariableChooser;
struct EditScale;

class CCorvSingleEditor : public CCorvGaugeEditor {
    Q_OBJECT
public:
    /// `variableChoice`: the user may choose another variable (editing a gauge, completing an
    /// export); not when a new gauge was made for one variable.
    CCorvSingleEditor(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice, int titleText,
                      ColourPicking pickColour, QWidget* parent);

    /// The chosen item's id, -1 while there is none.
    [[nodiscard]] int ItemId() const { return m_itemId; }
    [[nodiscard]] LanguageTextBox* NameBox() const { return m_names; }
    [[nodiscard]] LanguageTextBox* TitleBox() const { return m_titles; }
    [[nodiscard]] LanguageTextBox* UnitsBox() const { return m_units; }
    [[nodiscard]] VariableChooser* Variables() const { return m_variables; }
    [[nodiscard]] QPushButton* SetToVariableTitleButton() const { return m_setToTitle; }
    [[nodiscard]] QPushButton* ResetTitleButton() const { return m_resetTitle; }
    [[nodiscard]] RawValueRow* AlarmLowRow() const { return m_alarmLow; }
    [[nodiscard]] RawValueRow* AlarmHighRow() const { return m_alarmHigh; }
    /// Null for the meter, which has none.
    [[nodiscard]] HysteresisRow* HysteresisValueRow() const { return m_hysteresis; }
    [[nodiscard]] ColourRow* LowColourRow() const { return m_lowColour; }
    [[nodiscard]] ColourRow* NormalColourRow() const { return m_normalColour; }
    [[nodiscard]] ColourRow* HighColourRow() const { return m_highColour; }
    /// The parts that only some editors have; null where the editor has none.
    [[nodiscard]] RawValueRow* DisplayLowRow() const { return m_displayLow; }
    [[nodiscard]] RawValueRow* DisplayHighRow() const { return m_displayHigh; }
    [[nodiscard]] CountList* Graduations() const { return m_graduations; }
    [[nodiscard]] QRadioButton* HorizontalButton() const { return m_horizontal; }
    [[nodiscard]] QRadioButton* VerticalButton() const { return m_vertical; }

protected:
    /// The groups "Graph name" and "Variable to display".
    void BuildNameAndVariable();
    /// The group "Alarms thresholds", with the hysteresis row when asked.
    void BuildAlarmThresholds(bool hysteresis);
    /// The group "Alarm colors".
    void BuildAlarmColours();
    /// The group "Graph direction": two choices of the gauge's type.
    void BuildDirection(int horizontalText, GaugeType horizontal, int verticalText, GaugeType vertical,
                        int helpText);
    /// The display range (VMI0, VMA0) on a layout; OK then refuses a crossed range.
    void AddDisplayRange(QLayout* layout);
    /// The list of graduation labels (NBET) on a layout.
    void AddGraduationList(QLayout* layout);
    /// A group box on the page, titled with string `titleText`.
    QGroupBox* AddGroup(int titleText);
    /// A raw-value row of the item bound to a field of the copy.
    RawValueRow* AddValueRow(QLayout* layout, int labelText, std::function<uint16_t&()> value, int helpText);
    /// A free-colour row bound to a field of the copy.
    ColourRow* AddColourRow(QLayout* layout, int labelText, int buttonText, std::function<int32_t&()> colour,
                            int helpText);
    /// Fills every control from the copy: call once the page is built.
    void Initialise();

    [[nodiscard]] std::optional<EditScale> Scale() const;
    [[nodiscard]] bool HasItem() const { return m_itemId >= 0; }
    [[nodiscard]] QString ValueText(int32_t raw) const;
    [[nodiscard]] const ColourPicking& PickColour() const { return m_pickColour; }

    /// Another variable was chosen; its limits are in force. Called before the rows are refreshed.
    virtual void ItemChanged() {}
    /// The editor's own controls, from the copy: at opening, and after another variable was
    /// chosen (its limits are the new item's; `fromNone` when there was no item before).
    virtual void RefreshOwn(bool fromNone) = 0;
    /// The editor's checks after the alarm check; false keeps the dialog open.
    virtual bool ConfirmOwn() { return true; }
    /// What the editor writes into the copy on OK, after the texts.
    virtual void WriteOwn() {}

    bool Confirm() override;

private:
    void OnItemChosen(int itemId, bool fromNone);
    void FillNames();
    void FillTitles();
    void FillUnits();
    void RefreshCommon();
    /// The direction and the graduation list: at opening and when an item comes.
    void RefreshPageParts();
    void SetToVariableTitle();
    void ResetToOriginalTitle();
    [[nodiscard]] QStringList ItemTitles() const;

    bool m_variableChoice;
    int m_itemId = -1;
    std::vector<uint32_t> m_selectable;
    ColourPicking m_pickColour;
    LanguageTextBox* m_names = nullptr;
    LanguageTextBox* m_titles = nullptr;
    LanguageTextBox* m_units = nullptr;
    VariableChooser* m_variables = nullptr;
    QPushButton* m_setToTitle = nullptr;
    QPushButton* m_resetTitle = nullptr;
    RawValueRow* m_alarmLow = nullptr;
    RawValueRow* m_alarmHigh = nullptr;
    HysteresisRow* m_hysteresis = nullptr;
    RawValueRow* m_displayLow = nullptr;
    RawValueRow* m_displayHigh = nullptr;
    CountList* m_graduations = nullptr;
    QRadioButton* m_horizontal = nullptr;
    QRadioButton* m_vertical = nullptr;
    GaugeType m_horizontalType = GaugeType::None;
    GaugeType m_verticalType = GaugeType::None;
    ColourRow* m_lowColour = nullptr;
    ColourRow* m_normalColour = nullptr;
    ColourRow* m_highColour = nullptr;
};
