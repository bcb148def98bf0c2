#pragma once
/// The dialogs of one data item that its menu opens: the display filter of a variable and the
/// texts (title and help) in every language of the machine. Both look the item up by id at each
/// use, so an item that goes meanwhile is simply left alone. Modal; UI thread only.

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class CCorvMac;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QKeyEvent;
class QLabel;
class QSlider;

/// "Data filtering": the filter in hundredths of a percent (0 to 10000), shown with two decimals.
/// OK applies and stays open; "Completed" applies and closes. Applying rounds to the nearest
/// hundredth, so opening and closing keeps the stored value.
class CCorvFiltreDialog final : public QDialog {
    Q_OBJECT
public:
    CCorvFiltreDialog(CCorvMac& machine, uint32_t dataId, QWidget* parent = nullptr);
    [[nodiscard]] QDoubleSpinBox* Level() const { return m_level; }
    [[nodiscard]] QSlider* Slider() const { return m_slider; }
    /// Takes the shown level to the item.
    void Apply();
    /// The stored filter (0 to 10000) of a level in percent, to the nearest hundredth.
    [[nodiscard]] static uint32_t FilterOfLevel(double percent);

protected:
    /// F1 pops up what filtering does, at the mouse.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CCorvMac& m_machine;
    uint32_t m_dataId;
    QDoubleSpinBox* m_level = nullptr;
    QSlider* m_slider = nullptr;
};

/// "Data texts edition": a combo per text kind with one entry per language. The shown text is
/// what "Spread" copies to every language, and OK first keeps what is being typed.
class CCorvTextDatDialog final : public QDialog {
    Q_OBJECT
public:
    /// mode: bit 0 titles may be edited, bit 1 help texts.
    CCorvTextDatDialog(CCorvMac& machine, uint32_t dataId, int mode, QWidget* parent = nullptr);
    [[nodiscard]] QComboBox* Titles() const { return m_titles; }
    [[nodiscard]] QComboBox* Helps() const { return m_helps; }
    void accept() override;

private:
    struct Texts {
        QComboBox* combo = nullptr;
        QLabel* language = nullptr;
        QStringList entries;
        int current = 0;
        QString typed;        ///< what the user typed since the last commit
        bool edited = false;  ///< typed holds a text not yet stored into entries
    };
    /// Stores the text shown for the current language into its entry.
    void Commit(Texts& texts, const QString& shown);
    void Show(Texts& texts, int index);
    void Spread(Texts& texts);
    [[nodiscard]] QString LanguageName(int index) const;

    CCorvMac& m_machine;
    uint32_t m_dataId;
    int m_mode;
    Texts m_title, m_help;
    QComboBox* m_titles = nullptr;
    QComboBox* m_helps = nullptr;
};

/// The special paste: which of the copied value, names and comments go onto an item. Each
/// combo holds one entry per language of the machine and shows the current language: what is
/// pasted and what the item has now. OK leaves the choice in Chosen(); the dialog itself changes
/// nothing, the caller pastes. Cancel chooses nothing.
class CCorvPasteDatDialog final : public QDialog {
    Q_OBJECT
public:
    /// Bits of the mask: what may be pasted on entry, what was chosen on OK.
    static constexpr int kValue = 1;
    static constexpr int kName = 2;
    static constexpr int kComment = 4;

    CCorvPasteDatDialog(CCorvMac& machine, uint32_t dataId, const QStringList& names,
                        const QStringList& comments, int allowed, QWidget* parent = nullptr);
    [[nodiscard]] int Chosen() const { return m_chosen; }
    [[nodiscard]] QCheckBox* ValueBox() const { return m_value; }
    [[nodiscard]] QCheckBox* NameBox() const { return m_name; }
    [[nodiscard]] QCheckBox* CommentBox() const { return m_comment; }
    [[nodiscard]] QComboBox* NamesToPaste() const { return m_namesToPaste; }
    [[nodiscard]] QComboBox* PresentNames() const { return m_presentNames; }
    [[nodiscard]] QComboBox* CommentsToPaste() const { return m_commentsToPaste; }
    [[nodiscard]] QComboBox* PresentComments() const { return m_presentComments; }
    void accept() override;

private:
    int m_chosen = 0;
    QCheckBox* m_value = nullptr;
    QCheckBox* m_name = nullptr;
    QCheckBox* m_comment = nullptr;
    QComboBox* m_namesToPaste = nullptr;
    QComboBox* m_presentNames = nullptr;
    QComboBox* m_commentsToPaste = nullptr;
    QComboBox* m_presentComments = nullptr;
};

/// How the menus run their modal dialogs: exec() unless a test installs another way.
void SetDialogRunner(std::function<int(QDialog&)> runner);
int RunDialog(QDialog& dialog);

/// Opens them for an item of the machine.
void EditItemFilter(CCorvMac& machine, uint32_t dataId);
void EditItemTexts(CCorvMac& machine, uint32_t dataId);
