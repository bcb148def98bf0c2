// The filter and texts dialogs of a data item.
#include "machine/menus/data_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <cmath>

#include "Platform/StringTable.h"
#include "dataitems/item_texts.h"
#include "dataitems/variable_item.h"
#include "machine/machine.h"
#include "machine/menus/dialog_texts.h"
#include "support/language_names.h"
#include "tuneware/corv_twr.h"

namespace {

constexpr int kFilterMaximum = 10000;  // hundredths of a percent
constexpr int kFilterPage = 1000;
constexpr int kSliderWidth = 240;
constexpr double kHundredths = 100.0;
constexpr int kComboWidth = 360;
constexpr int kTitleBit = 1;
constexpr int kHelpBit = 2;

CCorvDatVar* VariableOf(CCorvMac& machine, uint32_t id) {
    return dynamic_cast<CCorvDatVar*>(machine.FindDat(id));
}

QWidget* Parent() {
    return QApplication::activeWindow();
}

}  // namespace

// ---------------------------------------------------------------- filter

uint32_t CCorvFiltreDialog::FilterOfLevel(double percent) {
    const long hundredths = std::lround(percent * kHundredths);
    return static_cast<uint32_t>(std::clamp<long>(hundredths, 0, kFilterMaximum));
}

CCorvFiltreDialog::CCorvFiltreDialog(CCorvMac& machine, uint32_t dataId, QWidget* parent)
    : QDialog(parent), m_machine(machine), m_dataId(dataId) {
    setWindowTitle(LoadResString(DialogText::FilterCaption));
    const CCorvDatVar* variable = VariableOf(machine, dataId);
    const int stored = variable != nullptr ? static_cast<int>(variable->FilterValue()) : 0;
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LoadResString(DialogText::FilteringLevel), this);
    auto* grid = new QGridLayout(group);
    auto* name = new QLabel(machine.GetDatNameText(dataId), group);
    grid->addWidget(name, 0, 0, 1, 2);
    m_level = new QDoubleSpinBox(group);
    m_level->setRange(0.0, kFilterMaximum / kHundredths);
    m_level->setDecimals(2);
    m_level->setSingleStep(1.0);
    m_level->setSuffix(LoadResString(DialogText::Percent));
    m_level->setValue(stored / kHundredths);
    grid->addWidget(m_level, 1, 0);
    m_slider = new QSlider(Qt::Horizontal, group);
    m_slider->setRange(0, kFilterMaximum);
    m_slider->setPageStep(kFilterPage);
    m_slider->setMinimumWidth(kSliderWidth);
    m_slider->setValue(stored);
    grid->addWidget(m_slider, 1, 1);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(LoadResString(DialogText::Ok), QDialogButtonBox::ApplyRole);
    QPushButton* completed =
        buttons->addButton(LoadResString(DialogText::Completed), QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    if (variable == nullptr) {
        // Only a variable is filtered: the dialog shows 0 and applies nothing.
        m_level->setEnabled(false);
        m_slider->setEnabled(false);
    }
    // The edit and the slider follow each other; every change takes effect at once.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (FilterOfLevel(m_level->value()) == static_cast<uint32_t>(value)) return;
        const QSignalBlocker block(m_level);
        m_level->setValue(value / kHundredths);
        Apply();
    });
    connect(m_level, &QDoubleSpinBox::valueChanged, this, [this](double level) {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(static_cast<int>(FilterOfLevel(level)));
        Apply();
    });
    connect(ok, &QPushButton::clicked, this, [this] { Apply(); });
    connect(completed, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    setWhatsThis(LoadResString(DialogText::FilterHelp));
    m_level->setFocus();
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CCorvFiltreDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        QWhatsThis::showText(QCursor::pos(), LoadResString(DialogText::FilterHelp), this);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CCorvFiltreDialog::Apply() {
    if (CCorvDatVar* variable = VariableOf(m_machine, m_dataId))
        variable->SetFilter(FilterOfLevel(m_level->value()));
}

// ---------------------------------------------------------------- texts

CCorvTextDatDialog::CCorvTextDatDialog(CCorvMac& machine, uint32_t dataId, int mode, QWidget* parent)
    : QDialog(parent), m_machine(machine), m_dataId(dataId), m_mode(mode) {
    setWindowTitle(LoadResString(DialogText::TextsCaption));
    const CCorvDatDat* item = machine.FindDat(dataId);
    const CCorvTwr* twr = machine.Tuneware();
    const int languages = twr != nullptr && twr->IsOpen() ? static_cast<int>(twr->Languages().size()) : 1;
    const int current = item != nullptr ? item->LanguageIndex() : 0;
    for (int language = 0; language < languages; ++language) {
        m_title.entries << (item != nullptr ? item->GetTitleText(language, TextPart::Text) : QString());
        m_help.entries << (item != nullptr ? item->GetHelpText(language, TextPart::Text) : QString());
    }
    auto* layout = new QVBoxLayout(this);
    // The group's template text gives way to the item's name.
    auto* group = new QGroupBox(LoadResString(DialogText::DataName), this);
    if (const QString name = machine.GetDatNameText(dataId); !name.isEmpty()) group->setTitle(name);
    auto* grid = new QGridLayout(group);
    const struct {
        Texts* texts;
        QComboBox** combo;
        int label, spreadLabel, location, bit, row;
    } kinds[] = {{&m_title, &m_titles, DialogText::TitleText, DialogText::SpreadTitle,
                  DialogText::TitleLocation, kTitleBit, 0},
                 {&m_help, &m_helps, DialogText::HelpText, DialogText::SpreadHelp, DialogText::HelpLocation,
                  kHelpBit, 2}};
    for (const auto& kind : kinds) {
        Texts& texts = *kind.texts;
        grid->addWidget(new QLabel(LoadResString(kind.label), group), kind.row, 0);
        // Its text gives way to the name of the language shown.
        texts.language = new QLabel(LoadResString(kind.location), group);
        grid->addWidget(texts.language, kind.row, 1, Qt::AlignRight);
        texts.combo = *kind.combo = new QComboBox(group);
        texts.combo->setEditable(true);
        texts.combo->setInsertPolicy(QComboBox::NoInsert);
        texts.combo->setMinimumWidth(kComboWidth);
        texts.combo->addItems(texts.entries);
        grid->addWidget(texts.combo, kind.row + 1, 0, 1, 2);
        auto* spread = new QPushButton(LoadResString(DialogText::Spread), group);
        spread->setToolTip(LoadResString(kind.spreadLabel));
        grid->addWidget(spread, kind.row + 1, 2);
        const bool editable = (mode & kind.bit) != 0;
        texts.combo->setEnabled(editable);
        spread->setEnabled(editable);
        Show(texts, current);
        connect(texts.combo->lineEdit(), &QLineEdit::textEdited, this, [&texts](const QString& typed) {
            texts.typed = typed;
            texts.edited = true;
        });
        // When a language is chosen the field already shows its entry: what was typed before
        // belongs to the language that was shown then.
        connect(texts.combo, qOverload<int>(&QComboBox::activated), this, [this, &texts](int index) {
            if (texts.edited) Commit(texts, texts.typed);
            Show(texts, index);
        });
        connect(spread, &QPushButton::clicked, this, [this, &texts] { Spread(texts); });
    }
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LoadResString(DialogText::Ok), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(LoadResString(DialogText::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CCorvTextDatDialog::LanguageName(int index) const {
    const CCorvTwr* twr = m_machine.Tuneware();
    if (twr == nullptr || index >= static_cast<int>(twr->Languages().size()))
        return LanguageLabel(Language::English);
    const auto id = static_cast<int>(twr->Languages()[static_cast<size_t>(index)]);
    return LanguageLabel(static_cast<uint32_t>(id));
}

void CCorvTextDatDialog::Commit(Texts& texts, const QString& shown) {
    texts.edited = false;
    if (texts.current < texts.entries.size() && texts.entries[texts.current] != shown) {
        texts.entries[texts.current] = shown;
        texts.combo->setItemText(texts.current, shown);
    }
}

void CCorvTextDatDialog::Show(Texts& texts, int index) {
    texts.current = std::clamp(index, 0, static_cast<int>(texts.entries.size()) - 1);
    const QSignalBlocker block(texts.combo);
    texts.combo->setCurrentIndex(texts.current);
    texts.combo->setEditText(texts.entries.value(texts.current));
    texts.language->setText(LanguageName(texts.current));
}

void CCorvTextDatDialog::Spread(Texts& texts) {
    const QString shown = texts.combo->currentText();
    texts.edited = false;
    for (int i = 0; i < texts.entries.size(); ++i) {
        texts.entries[i] = shown;
        texts.combo->setItemText(i, shown);
    }
    Show(texts, texts.current);
}

void CCorvTextDatDialog::accept() {
    // What the fields show belongs to the languages they show.
    Commit(m_title, m_title.combo->currentText());
    Commit(m_help, m_help.combo->currentText());
    QDialog::accept();
    CCorvDatDat* item = m_machine.FindDat(m_dataId);
    if (item == nullptr) return;
    for (int language = 0; language < m_title.entries.size(); ++language) {
        if (m_mode & kTitleBit) item->SetTitleText(m_title.entries[language], language, TextPart::Text);
        if (m_mode & kHelpBit) item->SetHelpText(m_help.entries[language], language, TextPart::Text);
    }
}

// ---------------------------------------------------------------- special paste

namespace {

constexpr int kPasteComboWidth = 300;

/// A combo of one entry per language showing the current one; entries beyond the given texts
/// repeat the first, as the paste takes it.
QComboBox* LanguageCombo(const QStringList& texts, int languages, int current, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setMinimumWidth(kPasteComboWidth);
    for (int language = 0; language < languages; ++language)
        combo->addItem(language < texts.size() ? texts[language] : texts.value(0));
    combo->setCurrentIndex(std::clamp(current, 0, std::max(0, languages - 1)));
    return combo;
}

}  // namespace

CCorvPasteDatDialog::CCorvPasteDatDialog(CCorvMac& machine, uint32_t dataId, const QStringList& names,
                                         const QStringList& comments, int allowed, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(machine.GetName());
    const CCorvDatDat* item = machine.FindDat(dataId);
    const CCorvTwr* twr = machine.Tuneware();
    const int languages =
        twr != nullptr && twr->IsOpen() ? std::max<int>(1, static_cast<int>(twr->Languages().size())) : 1;
    const int current = item != nullptr ? item->LanguageIndex() : 0;
    QStringList presentNames, presentComments;
    for (int language = 0; language < languages; ++language) {
        presentNames << machine.GetDatNameText(dataId, language);
        presentComments << machine.GetDatCommentText(dataId, language);
    }
    auto* layout = new QVBoxLayout(this);
    auto* dataName = new QGroupBox(LoadResString(DialogText::DataName), this);
    if (!presentNames.value(current).isEmpty()) dataName->setTitle(presentNames.value(current));
    auto* dataLayout = new QVBoxLayout(dataName);
    m_value = new QCheckBox(LoadResString(DialogText::PasteValueToData), dataName);
    m_value->setEnabled((allowed & kValue) != 0);
    dataLayout->addWidget(m_value);

    const struct {
        int group, check, toPaste, present;
        QCheckBox** box;
        QComboBox** pasted;
        QComboBox** now;
        const QStringList* copied;
        const QStringList* held;
        int bit;
    } parts[] = {
        {DialogText::NamePasting, DialogText::PasteNameToData, DialogText::NameToPaste,
         DialogText::ActualDataName, &m_name, &m_namesToPaste, &m_presentNames, &names, &presentNames, kName},
        {DialogText::CommentPasting, DialogText::PasteCommentToData, DialogText::CommentToPaste,
         DialogText::ActualDataComment, &m_comment, &m_commentsToPaste, &m_presentComments, &comments,
         &presentComments, kComment},
    };
    for (const auto& part : parts) {
        auto* group = new QGroupBox(LoadResString(part.group), dataName);
        auto* grid = new QGridLayout(group);
        *part.box = new QCheckBox(LoadResString(part.check), group);
        grid->addWidget(*part.box, 0, 0, 1, 2);
        grid->addWidget(new QLabel(LoadResString(part.toPaste), group), 1, 0);
        const bool may = (allowed & part.bit) != 0;
        *part.pasted = LanguageCombo(*part.copied, may ? languages : 0, current, group);
        grid->addWidget(*part.pasted, 1, 1);
        grid->addWidget(new QLabel(LoadResString(part.present), group), 2, 0);
        // What the item holds now is listed even when it may not be replaced.
        *part.now = LanguageCombo(*part.held, languages, current, group);
        grid->addWidget(*part.now, 2, 1);
        (*part.box)->setEnabled(may);
        (*part.pasted)->setEnabled(may);
        (*part.now)->setEnabled(may);
        dataLayout->addWidget(group);
    }
    layout->addWidget(dataName);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LoadResString(DialogText::Ok), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(LoadResString(DialogText::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CCorvPasteDatDialog::accept() {
    const auto ticked = [](const QCheckBox* box, int bit) {
        return box->isEnabled() && box->isChecked() ? bit : 0;
    };
    m_chosen = ticked(m_value, kValue) | ticked(m_name, kName) | ticked(m_comment, kComment);
    QDialog::accept();
}

// ---------------------------------------------------------------- openers

namespace {
std::function<int(QDialog&)>& Runner() {
    static std::function<int(QDialog&)> runner;
    return runner;
}
}  // namespace

void SetDialogRunner(std::function<int(QDialog&)> runner) {
    Runner() = std::move(runner);
}

int RunDialog(QDialog& dialog) {
    return Runner() ? Runner()(dialog) : dialog.exec();
}

void EditItemFilter(CCorvMac& machine, uint32_t dataId) {
    CCorvFiltreDialog dialog(machine, dataId, Parent());
    RunDialog(dialog);
}

void EditItemTexts(CCorvMac& machine, uint32_t dataId) {
    const CCorvDatDat* item = machine.FindDat(dataId);
    if (item == nullptr) return;
    CCorvTextDatDialog dialog(machine, dataId, item->TextMode(), Parent());
    RunDialog(dialog);
}
