// The data item menus and their dialogs: copy and paste, filtering, texts.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <QWhatsThis>

#include "dataitems/item_texts.h"
#include "dataitems/variable_item.h"
#include "machine/menus/data_copy.h"
#include "machine/menus/data_dialogs.h"
#include "machine/menus/menus_texts.h"
#include "menus_fixture.h"

namespace {

using namespace MenuText;

constexpr uint32_t kLimit = 0x10011;
constexpr uint32_t kRpm = 0x10012;
constexpr uint32_t kInjection = 0x10013;
constexpr uint32_t kRichness = 0x10014;

void Picture(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("CORVANE_GALLERY");
    if (folder.isEmpty()) return;
    widget.show();
    QApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

std::vector<int> Commands(const std::vector<MenuChoice>& choices) {
    std::vector<int> commands;
    for (const MenuChoice& c : choices) {
        commands.push_back(c.command);
        for (int sub : Commands(c.submenu)) commands.push_back(sub);
    }
    return commands;
}

const MenuChoice* Find(const std::vector<MenuChoice>& choices, int command) {
    for (const MenuChoice& c : choices) {
        if (c.command == command) return &c;
        if (const MenuChoice* found = Find(c.submenu, command)) return found;
    }
    return nullptr;
}

class DataMenus : public Menus {
protected:
    void SetUp() override {
        PrepareMenus();
        MakeGeneric(true);
        ASSERT_NE(machine->FindDat(kLimit), nullptr);
        ASSERT_NE(machine->FindDat(kRpm), nullptr);
        // As on an open page: a row's menu is that of an item shown.
        Item(kLimit).SetShown(true);
        Item(kRpm).SetShown(true);
        scripted.menusShown.clear();
    }
    void TearDown() override {
        SetDialogRunner(nullptr);
        Menus::TearDown();
    }
    /// The menus' fixture with no copied data and the dialogs answered by onDialog, before a
    /// machine is made.
    void PrepareMenus() {
        Menus::SetUp();
        CopiedData() = STDCOPY{};
        SetDialogRunner([this](QDialog& dialog) {
            if (onDialog) onDialog(dialog);
            return 0;
        });
    }
    CCorvDatDat& Item(uint32_t id) { return *machine->FindDat(id); }
    /// Opens the display menu of a value cell of the item.
    int ChooseOnCell(uint32_t dataId, int command) {
        scripted.menuChoices = {command};
        ContextTarget target;
        target.control = 0;
        target.item = static_cast<int>(dataId);
        target.page = 0;
        target.cell = 0;
        return OnTreeContextMenu(*machine, target);
    }

    std::function<void(QDialog&)> onDialog;
};

TEST_F(DataMenus, AnEditableVariableCopiesAndPastesAShownOneFilters) {
    ChooseOnItem(kLimit, 0);
    ChooseOnItem(kRpm, 0);
    ASSERT_EQ(scripted.menusShown.size(), 2);
    const std::vector<int> limit = Commands(scripted.menusShown[0]);
    const std::vector<int> rpm = Commands(scripted.menusShown[1]);
    EXPECT_NE(std::find(limit.begin(), limit.end(), CopyData), limit.end());
    EXPECT_NE(std::find(limit.begin(), limit.end(), PasteValueAndComment), limit.end());
    EXPECT_EQ(std::find(limit.begin(), limit.end(), TuneFilter), limit.end());
    EXPECT_NE(std::find(rpm.begin(), rpm.end(), TuneFilter), rpm.end());
    EXPECT_NE(std::find(rpm.begin(), rpm.end(), StopFiltering), rpm.end()) << "filtering is on at first";
    EXPECT_EQ(std::find(rpm.begin(), rpm.end(), CopyData), rpm.end());
    // Paste is greyed until something was copied.
    EXPECT_FALSE(Find(scripted.menusShown[0], PasteValue)->enabled);
}

TEST_F(DataMenus, FilteringIsSwitchedByItsEntriesWithoutADialog) {
    ChooseOnItem(kRpm, StopFiltering);
    EXPECT_FALSE(machine->FilteringAllowed());
    ChooseOnItem(kRpm, AllowFiltering);
    EXPECT_TRUE(machine->FilteringAllowed());
}

TEST_F(DataMenus, PastingAValueAndCommentTakesBothAndARefusalChangesNothing) {
    ValueRecord value = int32_t{6000};
    ASSERT_NE(Item(kLimit).SetValueRecord(value), RecordResult::Refused);
    ChooseOnItem(kLimit, CopyData);
    EXPECT_EQ(std::get<int32_t>(CopiedData().value), 6000);
    EXPECT_EQ(CopiedData().helps, QStringList{"Speed limit"});

    CopiedData().helps = QStringList{"Pasted help"};
    CopiedData().value = int32_t{7100};
    Item(kLimit).ClearChanges();  // the TuneWare holds 6000
    ChooseOnItem(kLimit, PasteValueAndComment);
    EXPECT_EQ(std::get<int32_t>(Item(kLimit).GetValueRecord()), 7100);
    EXPECT_EQ(Item(kLimit).GetHelpText(0, TextPart::Text), "Pasted help");
    EXPECT_TRUE(Item(kLimit).IsChanged()) << "closing the TuneWare must offer to store the pasted value";

    // A value of another kind is refused: the help text stays as it was.
    CopiedData().value = RecordBytes{1, 2, 3, 4};
    CopiedData().helps = QStringList{"Other help"};
    ChooseOnItem(kLimit, PasteValueAndComment);
    ASSERT_FALSE(scripted.shown.isEmpty());
    EXPECT_TRUE(scripted.shown.back().contains("The data types do not match"));
    EXPECT_EQ(std::get<int32_t>(Item(kLimit).GetValueRecord()), 7100);
    EXPECT_EQ(Item(kLimit).GetHelpText(0, TextPart::Text), "Pasted help");

    // The same value pasted again changes nothing to store.
    Item(kLimit).ClearChanges();
    CopiedData().value = int32_t{7100};
    ChooseOnItem(kLimit, PasteValue);
    EXPECT_FALSE(Item(kLimit).IsChanged());
}

TEST_F(DataMenus, PasteIsGreyedWhereTheModificationLevelIsNotReached) {
    CopiedData().value = int32_t{7100};
    Item(kLimit).SetAccessLevel2(0);  // nobody below level 0
    machine->Levels().SetCurrent(5, 3);
    ChooseOnItem(kLimit, 0);
    ASSERT_FALSE(scripted.menusShown.empty());
    const MenuChoice* paste = Find(scripted.menusShown.back(), PasteValue);
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->enabled, Item(kLimit).IsLevel2Reached() && Item(kLimit).IsLevel3Reached());
}

TEST_F(DataMenus, TheFilterDialogKeepsHundredthsAndRoundsToTheNearest) {
    onDialog = [](QDialog& dialog) {
        auto& filter = static_cast<CCorvFiltreDialog&>(dialog);
        EXPECT_EQ(filter.Level()->text().left(5), "37.50");
        EXPECT_EQ(filter.Slider()->value(), 3750);
        Picture(filter, "filter_dialog.png");
        filter.Apply();
    };
    ChooseOnItem(kRpm, TuneFilter);
    auto* rpm = dynamic_cast<CCorvDatVar*>(&Item(kRpm));
    ASSERT_NE(rpm, nullptr);
    EXPECT_EQ(rpm->FilterValue(), 3750u) << "opening and closing keeps the stored filter";
    EXPECT_EQ(CCorvFiltreDialog::FilterOfLevel(0.57), 57u);
    EXPECT_EQ(CCorvFiltreDialog::FilterOfLevel(37.499), 3750u);
    EXPECT_EQ(CCorvFiltreDialog::FilterOfLevel(100.0), 10000u);
}

TEST_F(DataMenus, F1InTheFilterDialogTellsWhatFilteringDoes) {
    CCorvFiltreDialog dialog(*machine, kRpm);
    dialog.show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &f1);
    bool shown = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        shown =
            shown || (widget->isVisible() && QByteArray(widget->metaObject()->className()) == "QWhatsThat");
    EXPECT_TRUE(shown);
    QWhatsThis::hideText();
}

TEST_F(DataMenus, TheTextsDialogSpreadsTheShownTextAndOkKeepsWhatIsTyped) {
    onDialog = [](QDialog& dialog) {
        auto& texts = static_cast<CCorvTextDatDialog&>(dialog);
        Picture(texts, "texts_dialog.png");
        texts.Titles()->setEditText("Typed title");  // typed, never confirmed with Enter
        texts.accept();
    };
    ChooseOnItem(kLimit, EditDataTexts);
    EXPECT_EQ(Item(kLimit).GetTitleText(0, TextPart::Text), "Typed title");
}

TEST_F(DataMenus, AValueCellOffersTheDisplayChoicesOfItsItem) {
    // The document starts with durations as angles and richness as richness.
    const struct {
        uint32_t item;
        std::vector<int> offered;
    } cases[] = {{kInjection, {DisplayInTime}}, {kRichness, {DisplayInLambda}}, {kLimit, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        scripted.menusShown.clear();
        EXPECT_EQ(ChooseOnCell(c.item, 0), c.offered.empty() ? 0 : 1);
        if (!c.offered.empty()) {
            ASSERT_EQ(scripted.menusShown.size(), 1);
            EXPECT_EQ(Leaves(scripted.menusShown[0]), c.offered);
        }
    }
    ChooseOnCell(kInjection, DisplayInTime);
    ChooseOnCell(kRichness, DisplayInLambda);
    EXPECT_FALSE(machine->Host().GetMachineSettings().durationAsAngle);
    EXPECT_TRUE(machine->Host().GetMachineSettings().richnessAsLambda);
}

/// Types into a field as the keyboard does, replacing what it holds.
void Type(QLineEdit& field, const QString& text) {
    field.selectAll();
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &key);
    }
}

/// Chooses a language in a texts combo as a click in its list does.
void ChooseLanguage(QComboBox& combo, int index) {
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

class TwoLanguages : public DataMenus {
protected:
    void SetUp() override {
        PrepareMenus();
        std::string text = kRegister;
        text.replace(text.find("LOC=1033"), 8, "LOC=(1033,1036)");
        text.replace(text.find("ITEM(LIMIT,"), 11, R"(ITEM(LIMIT,TITLE=("Limit","Limite"),)");
        RegisterError error;
        const auto file = BuildPackage(PackageParts{text, {}, {}, "", ""}, error);
        ASSERT_TRUE(file) << error.reason;
        ASSERT_TRUE(WriteWholeFile(package, *file->Encipher(), false));
        MakeGeneric(true);
        ASSERT_NE(machine->FindDat(kLimit), nullptr);
        Item(kLimit).SetShown(true);
    }
    QStringList Titles() {
        return {Item(kLimit).GetTitleText(0, TextPart::Text), Item(kLimit).GetTitleText(1, TextPart::Text)};
    }
};

TEST_F(TwoLanguages, ChoosingAnotherLanguageKeepsEachTextInItsOwnLanguage) {
    ASSERT_EQ(Titles(), (QStringList{"Limit", "Limite"}));
    onDialog = [](QDialog& dialog) {
        auto& texts = static_cast<CCorvTextDatDialog&>(dialog);
        ChooseLanguage(*texts.Titles(), 1);
        texts.accept();
    };
    ChooseOnItem(kLimit, EditDataTexts);
    EXPECT_EQ(Titles(), (QStringList{"Limit", "Limite"})) << "only looking changes nothing";

    onDialog = [](QDialog& dialog) {
        auto& texts = static_cast<CCorvTextDatDialog&>(dialog);
        Type(*texts.Titles()->lineEdit(), "Cap");
        ChooseLanguage(*texts.Titles(), 1);
        EXPECT_EQ(texts.Titles()->currentText(), "Limite");
        texts.accept();
    };
    ChooseOnItem(kLimit, EditDataTexts);
    EXPECT_EQ(Titles(), (QStringList{"Cap", "Limite"})) << "what was typed stays with its language";
}

}  // namespace
