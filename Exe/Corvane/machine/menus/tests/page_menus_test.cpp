// The menus of a page with a variable list and a map list: the map's data files, the special
// paste, the information groups, the function selection and the import run by support.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>

#include "dataitems/item_texts.h"
#include "dataitems/map_item.h"
#include "machine/dialog_descriptor.h"
#include "machine/interface_objects.h"
#include "machine/machine_function.h"
#include "machine/menus/data_copy.h"
#include "machine/menus/data_dialogs.h"
#include "machine/menus/function_entries.h"
#include "machine/menus/menus_texts.h"
#include "machine/supervision_object.h"
#include "menus_fixture.h"

namespace {

using namespace MenuText;

constexpr uint32_t kLimit = 0x10011;
constexpr uint32_t kIdle = 0x10012;
constexpr uint32_t kMap = 0x10013;
constexpr int kMapsControl = 1;

const std::string kPageRegister = R"({ACCESS}
IDENT(FRM=0x100,SFT=0x10103,GRP=0x21,LOC=1033)
VARIANT(HRD=0x1001,SYS=0x10200,LMD=4096)
{DATA}
VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
VAR(IDLE,USR=18,MIN=100,MAX=9000,INI=800,EME=TRUE,RCE=TRUE,SAV=TRUE)
MAP(IGNITION,USR=19,INI="Ign",EME=TRUE,RCE=TRUE,SAV=TRUE)
{DISPLAY}
ITEM(LIMIT,TITLE="Speed limit",HELP="Cut-off speed")
ITEM(IDLE,TITLE="Idle speed",HELP="Idle target")
ITEM(IGNITION,TITLE="Ignition advance")
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",SUPPAG(PAGE,TITLE="Page",LISTVAR(VARS,TITLE="Speeds",ITEMS=(LIMIT,IDLE)),LISTMAP(MAPS,ITEMS=IGNITION)))
FNCIMP(IMPORTS,SUPIMP(CONVERT,TITLE="Convert"))
)";

/// A map of 2 lines and 2 columns as its word image, the last cell given.
RecordBytes MapImage(uint16_t cell) {
    const std::vector<uint16_t> words{34, 2, 2, 0, 0, 0, 0, 0, 0, 100, 200, 10, 20, 1, 2, 3, cell};
    RecordBytes bytes;
    for (uint16_t w : words) {
        bytes.push_back(static_cast<uint8_t>(w));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return bytes;
}

DataRecord Raw(uint16_t value) {
    return DataRecord{DataRecord::Raw, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}};
}

std::vector<int> Commands(const std::vector<MenuChoice>& choices) {
    std::vector<int> commands;
    for (const MenuChoice& c : choices) {
        if (c.submenu.empty()) commands.push_back(c.command);
        for (int sub : Commands(c.submenu)) commands.push_back(sub);
    }
    return commands;
}

const MenuChoice* Find(const std::vector<MenuChoice>& choices, int command) {
    for (const MenuChoice& c : choices) {
        if (c.submenu.empty() && c.command == command) return &c;
        if (const MenuChoice* found = Find(c.submenu, command)) return found;
    }
    return nullptr;
}

void Picture(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("CORVANE_GALLERY");
    if (folder.isEmpty()) return;
    widget.show();
    QApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

class PageMenus : public Menus {
protected:
    void SetUp() override {
        Menus::SetUp();
        CopiedData() = STDCOPY{};
        RegisterError error;
        const auto file = BuildPackage(PackageParts{kPageRegister,
                                                    {{kLimit, Raw(7000)},
                                                     {kIdle, Raw(800)},
                                                     {kMap, DataRecord{DataRecord::WordImage, MapImage(4)}}},
                                                    {},
                                                    "",
                                                    ""},
                                       error);
        ASSERT_TRUE(file) << error.reason;
        package = folder.filePath("Page.CrvTwr");
        ASSERT_TRUE(WriteWholeFile(package, *file->Encipher(), false));
        packageBytes = *ReadWholeFile(package, false);
        SetDialogRunner([this](QDialog& dialog) { return onDialog ? onDialog(dialog) : 0; });
        MakeGeneric(true);
        for (uint32_t id : {kLimit, kIdle, kMap}) ASSERT_NE(machine->FindDat(id), nullptr) << id;
        for (uint32_t id : {kLimit, kIdle, kMap}) Item(id).SetShown(true);
        for (const auto& [id, object] : machine->Objects().Supervisions()) {
            if (object->GetName() == "PAGE") pageId = id;
            if (object->GetName() == "CONVERT") importId = id;
        }
        ASSERT_GE(pageId, 0);
        ASSERT_GE(importId, 0);
        // The machine answers nothing: the values are given as an edit would give them.
        const std::pair<uint32_t, ValueRecord> values[] = {
            {kLimit, int32_t{7000}}, {kIdle, int32_t{800}}, {kMap, MapImage(4)}};
        for (auto [id, value] : values)
            ASSERT_NE(Item(id).SetValueRecord(value), RecordResult::Refused) << id;
        scripted.menusShown.clear();
        scripted.shown.clear();
    }
    void TearDown() override {
        SetDialogRunner(nullptr);
        Menus::TearDown();
    }

    CCorvDatDat& Item(uint32_t id) { return *machine->FindDat(id); }
    RecordBytes MapValue() { return std::get<RecordBytes>(Item(kMap).GetValueRecord()); }
    QString Help(uint32_t id) { return Item(id).GetHelpText(0, TextPart::Text); }
    QString Title(uint32_t id) { return Item(id).GetTitleText(0, TextPart::Text); }
    CCorvDlgDlg& Control(int index) {
        auto* page = dynamic_cast<CCorvSupPag*>(machine->FindSup(pageId));
        return *machine->FindDlg(page->Dialogs().at(static_cast<size_t>(index)));
    }

    /// Opens the menu of a row (item) or of a list (item -1) of the page, choosing command.
    int OnPage(int control, int item, int command) {
        scripted.menuChoices = {command};
        ContextTarget target;
        target.control = control;
        target.item = item;
        target.page = pageId;
        return OnTreeContextMenu(*machine, target);
    }
    int OnMap(int command) { return OnPage(kMapsControl, static_cast<int>(kMap), command); }
    int OnLimit(int command) { return OnPage(0, static_cast<int>(kLimit), command); }

    std::function<int(QDialog&)> onDialog;
    int pageId = -1;
    int importId = -1;
};

TEST_F(PageMenus, AMapsFileGoesOutAndComesBackWithOrWithoutItsCommentAndAsCsv) {
    struct Case {
        int save;
        int read;
        const char* file;
        const char* help;  // the help text after reading
    };
    const Case cases[] = {
        {SaveWithoutComment, ReadWithoutComment, "Plain.Ign.Map", "before"},
        {SaveWithComment, ReadWithComment, "Commented.Ign.Map", "Commented"},
        {SaveCsv, ReadCsv, "Sheet.Ign.csv", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        scripted.files = {path};
        ASSERT_EQ(OnMap(c.save), 1);
        ASSERT_TRUE(QFileInfo::exists(path)) << scripted.shown.join("|").toStdString();
        if (c.save == SaveWithoutComment) {
            const RecordBytes image = MapImage(4);
            EXPECT_EQ(*ReadWholeFile(path, false), ByteBuffer(image.begin(), image.end()));
        }

        ValueRecord other = MapImage(9);
        ASSERT_NE(Item(kMap).SetValueRecord(other), RecordResult::Refused);
        Item(kMap).SetHelpText("before", 0, TextPart::Text);
        scripted.files = {path};
        ASSERT_EQ(OnMap(c.read), 1);
        EXPECT_EQ(MapValue(), MapImage(4));
        EXPECT_EQ(Help(kMap), QString::fromLatin1(c.help));
    }
}

TEST_F(PageMenus, AFileTheMapRefusesChangesNeitherItsValueNorItsHelp) {
    const QString torn = folder.filePath("Torn.Ign.Map");
    ASSERT_TRUE(WriteWholeFile(torn, ByteBuffer{1, 2, 3}, false));
    Item(kMap).SetHelpText("kept", 0, TextPart::Text);
    scripted.files = {torn};  // refused, then the chooser is cancelled
    ASSERT_EQ(OnMap(ReadWithComment), 1);
    EXPECT_EQ(MapValue(), MapImage(4));
    EXPECT_EQ(Help(kMap), "kept");
}

TEST_F(PageMenus, ReadingAFileIsGreyedWhereTheModificationLevelIsNotReached) {
    Item(kMap).SetAccessLevel2(0);
    machine->Levels().SetCurrent(5, 3);
    OnMap(0);
    ASSERT_FALSE(scripted.menusShown.empty());
    for (int command : {ReadWithComment, ReadWithoutComment, ReadCsv}) {
        const MenuChoice* entry = Find(scripted.menusShown.back(), command);
        ASSERT_NE(entry, nullptr) << command;
        EXPECT_EQ(entry->enabled, Item(kMap).IsLevel2Reached() && Item(kMap).IsLevel3Reached()) << command;
    }
}

TEST_F(PageMenus, SpecialPastePutsTheChosenPartsOnEachItemOfAList) {
    OnLimit(CopyData);  // value 7000, "Speed limit", "Cut-off speed"
    struct Case {
        int chosen;
        int32_t value;
        const char* title;
        const char* help;
    };
    const Case cases[] = {
        {CCorvPasteDatDialog::kValue, 7000, "Idle speed", "Idle target"},
        {CCorvPasteDatDialog::kName, 800, "Speed limit", "Idle target"},
        {CCorvPasteDatDialog::kName | CCorvPasteDatDialog::kComment, 800, "Speed limit", "Cut-off speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        ValueRecord idle = int32_t{800};
        ASSERT_NE(Item(kIdle).SetValueRecord(idle), RecordResult::Refused);
        Item(kIdle).SetTitleText("Idle speed", 0, TextPart::Text);
        Item(kIdle).SetHelpText("Idle target", 0, TextPart::Text);
        onDialog = [&c](QDialog& dialog) {
            auto& paste = static_cast<CCorvPasteDatDialog&>(dialog);
            EXPECT_EQ(paste.NamesToPaste()->currentText(), "Speed limit");
            EXPECT_EQ(paste.PresentComments()->currentText(), "Idle target");
            paste.ValueBox()->setChecked((c.chosen & CCorvPasteDatDialog::kValue) != 0);
            paste.NameBox()->setChecked((c.chosen & CCorvPasteDatDialog::kName) != 0);
            paste.CommentBox()->setChecked((c.chosen & CCorvPasteDatDialog::kComment) != 0);
            Picture(paste, "paste_dialog.png");
            paste.accept();
            return static_cast<int>(QDialog::Accepted);
        };
        ASSERT_EQ(OnPage(0, static_cast<int>(kIdle), PasteSpecial), 1);
        EXPECT_EQ(std::get<int32_t>(Item(kIdle).GetValueRecord()), c.value);
        EXPECT_EQ(Title(kIdle), QString::fromLatin1(c.title));
        EXPECT_EQ(Help(kIdle), QString::fromLatin1(c.help));
    }
}

TEST_F(PageMenus, ARefusedValueKeepsTheNamesAndCommentsOfASpecialPaste) {
    CopiedData().value = RecordBytes{1, 2, 3, 4};
    CopiedData().titles = QStringList{"Other"};
    CopiedData().helps = QStringList{"Other help"};
    onDialog = [](QDialog& dialog) {
        auto& paste = static_cast<CCorvPasteDatDialog&>(dialog);
        for (QCheckBox* box : {paste.ValueBox(), paste.NameBox(), paste.CommentBox()}) box->setChecked(true);
        paste.accept();
        return static_cast<int>(QDialog::Accepted);
    };
    ASSERT_EQ(OnLimit(PasteSpecial), 1);
    ASSERT_FALSE(scripted.shown.isEmpty());
    EXPECT_TRUE(scripted.shown.back().contains("The data types do not match"));
    EXPECT_EQ(Title(kLimit), "Speed limit");
    EXPECT_EQ(Help(kLimit), "Cut-off speed");
}

TEST_F(PageMenus, ThePasteDialogOffersOnlyWhatItsMaskAllows) {
    const struct {
        int allowed;
        bool value, name, comment;
    } cases[] = {
        {0, false, false, false}, {1, true, false, false}, {5, true, false, true}, {7, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowed);
        CCorvPasteDatDialog dialog(*machine, kLimit, {"New"}, {"New help"}, c.allowed);
        EXPECT_EQ(dialog.ValueBox()->isEnabled(), c.value);
        EXPECT_EQ(dialog.NameBox()->isEnabled(), c.name);
        EXPECT_EQ(dialog.NamesToPaste()->isEnabled(), c.name);
        EXPECT_EQ(dialog.PresentNames()->isEnabled(), c.name);
        EXPECT_EQ(dialog.CommentBox()->isEnabled(), c.comment);
        EXPECT_EQ(dialog.CommentsToPaste()->isEnabled(), c.comment);
        // What the item holds is listed even where it may not be replaced.
        EXPECT_EQ(dialog.PresentNames()->currentText(), "Speed limit");
        EXPECT_EQ(dialog.PresentComments()->currentText(), "Cut-off speed");
        EXPECT_EQ(dialog.NamesToPaste()->count(), c.name ? 1 : 0);
        for (QCheckBox* box : {dialog.ValueBox(), dialog.NameBox(), dialog.CommentBox()})
            box->setChecked(true);
        dialog.accept();
        EXPECT_EQ(dialog.Chosen(), c.allowed);
    }
}

TEST_F(PageMenus, InformationGroupsExpandAndReduceThePagesLists) {
    // All expanded: only reducing is offered.
    OnPage(0, -1, 0);
    ASSERT_EQ(scripted.menusShown.size(), 1u);
    std::vector<int> offered = Commands(scripted.menusShown.back());
    EXPECT_EQ(offered, (std::vector<int>{ReduceAllUnits, ReduceThisUnit, 0x6800 + kMapsControl}));

    OnPage(0, -1, ReduceAllUnits);
    EXPECT_FALSE(Control(0).IsExpanded());
    EXPECT_FALSE(Control(kMapsControl).IsExpanded());

    // A reduced map list offers nothing but expanding it.
    scripted.menusShown.clear();
    OnMap(0);
    ASSERT_EQ(scripted.menusShown.size(), 1u);
    EXPECT_EQ(Commands(scripted.menusShown.back()), std::vector<int>{ExpandThisUnitOnly});
    OnMap(ExpandThisUnitOnly);
    EXPECT_TRUE(Control(kMapsControl).IsExpanded());
    EXPECT_FALSE(Control(0).IsExpanded());

    // From the variables' list: the map's entry is greyed where it is so already.
    scripted.menusShown.clear();
    OnPage(0, -1, 0);
    const MenuChoice* expandMaps = Find(scripted.menusShown.back(), 0x6000 + kMapsControl);
    const MenuChoice* reduceMaps = Find(scripted.menusShown.back(), 0x6800 + kMapsControl);
    ASSERT_NE(expandMaps, nullptr);
    ASSERT_NE(reduceMaps, nullptr);
    EXPECT_FALSE(expandMaps->enabled);
    EXPECT_TRUE(reduceMaps->enabled);
    EXPECT_NE(Find(scripted.menusShown.back(), ExpandThisUnit), nullptr);
    EXPECT_EQ(Find(scripted.menusShown.back(), ReduceThisUnit), nullptr);
    OnPage(0, -1, ExpandThisUnit);
    EXPECT_TRUE(Control(0).IsExpanded());
}

TEST_F(PageMenus, ClosePageStopsThePageAndUnticksItsBox) {
    CCorvSupSup* page = machine->FindSup(pageId);
    ASSERT_TRUE(page->IsRunning());
    scripted.menuChoices = {ClosePage};
    ContextTarget tab;
    tab.page = pageId;
    EXPECT_EQ(OnTreeContextMenu(*machine, tab), 1);
    EXPECT_FALSE(page->IsRunning());
    EXPECT_FALSE(page->RequestedState()) << "the page stays closed until it is ticked again";
}

TEST_F(PageMenus, SelectFunctionsSwitchesThePageGroupsAndTheirPages) {
    const CCorvFncFnc* engine = nullptr;
    for (const auto& [id, function] : machine->Objects().Functions())
        if (function->GetName() == "ENGINE") engine = function.get();
    ASSERT_NE(engine, nullptr);
    const struct {
        ContextTarget target;
        int command;
        bool function, page;
    } cases[] = {
        {ContextTarget{kTuneware}, DeselectAllFunctions, false, true},
        {ContextTarget{kTuneware}, SelectAllFunctions, true, true},
        {ContextTarget{kTuneware}, DeselectAllSubfunctions, true, false},
        {ContextTarget{kTuneware, 0}, SelectAllSubfunctions, true, true},
        {ContextTarget{kTuneware, 0}, DeselectAllSubfunctions, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        scripted.menuChoices = {c.command};
        EXPECT_EQ(OnTreeContextMenu(*machine, c.target), 1);
        EXPECT_EQ(engine->State(), c.function);
        EXPECT_EQ(machine->FindSup(pageId)->RequestedState(), c.page);
    }
}

TEST_F(PageMenus, EveryEditableMapFollowsTheEngineOrIsFreed) {
    auto& map = dynamic_cast<CCorvDatMab&>(Item(kMap));
    for (const auto& [command, follows] :
         {std::pair{AllMapsFollowEngine, true}, {AllMapsFreedFromEngine, false}}) {
        EXPECT_EQ(Choose(command), 1);
        EXPECT_EQ(map.GetCursorTracking(), follows) << command;
    }
}

// ---- the import run by support: its action converts the source and hands the result back

CCorvMac* g_importing = nullptr;
ByteBuffer g_converted;
bool g_sawSource = false;

void ConvertAction(uint32_t /*slot*/, const char* /*name*/) {
    CCorvTwr* twr = g_importing->Tuneware();
    g_sawSource = twr->importSource.has_value();
    if (!g_converted.empty()) twr->importResult = g_converted;
}

struct NoLinks final : ItemLinks {
    void LinkSupervisor(uint32_t, int, int) override {}
    void LinkSupervisorToAll(int, int) override {}
};

TEST_F(PageMenus, AnImportBySupportTakesTheConvertedDataAndOffersToSaveThem) {
    NoLinks links;
    machine->Objects().Bind(importId, ResolvedBinding{EventList::Run, kAnyItem, 0, &ConvertAction}, links);
    g_importing = machine.get();
    const QString source = folder.filePath("Older.CrvTwr");
    ASSERT_TRUE(WriteWholeFile(source, packageBytes, false));
    const QString saved = folder.filePath("Imported.CrvTwr");
    struct Case {
        bool converted;
        int32_t limit;
        bool savedFile;
    };
    for (const Case c : {Case{false, 7000, false}, Case{true, 6500, true}}) {
        SCOPED_TRACE(c.converted);
        ApplicationDataImage image = machine->Tuneware()->DataImage();
        image.records[kLimit] = Raw(6500);
        g_converted = c.converted ? image.Build() : ByteBuffer{};
        g_sawSource = false;
        scripted.answers = {Answer::Yes, Answer::Yes};
        scripted.files = {source, saved};
        EXPECT_EQ(Choose(FunctionEntries::kFirstCommand), 1);
        EXPECT_TRUE(g_sawSource) << "the action reads the source while it runs";
        EXPECT_FALSE(machine->Tuneware()->importSource) << "both blocks are freed";
        EXPECT_FALSE(machine->Tuneware()->importResult);
        EXPECT_EQ(std::get<int32_t>(Item(kLimit).GetValueRecord()), c.limit);
        EXPECT_EQ(QFileInfo::exists(saved), c.savedFile) << scripted.shown.join("|").toStdString();
        EXPECT_EQ(*ReadWholeFile(source, false), packageBytes) << "the source is left as it was";
    }
    g_importing = nullptr;
}

}  // namespace

namespace {

TEST_F(PageMenus, EveryEntryOfTheMapsAndListsMenusRunsCancelledAndConfirmedWithoutHarm) {
    const struct {
        const char* name;
        int control;
        int item;
    } targets[] = {
        {"map row", kMapsControl, static_cast<int>(kMap)},
        {"variable row", 0, static_cast<int>(kLimit)},
        {"list", 0, -1},
    };
    int ran = 0;
    for (bool confirm : {false, true}) {
        onDialog = [confirm](QDialog& dialog) {
            if (!confirm) return static_cast<int>(QDialog::Rejected);
            dialog.accept();
            return static_cast<int>(QDialog::Accepted);
        };
        for (const auto& t : targets) {
            scripted.menusShown.clear();
            OnPage(t.control, t.item, 0);
            ASSERT_FALSE(scripted.menusShown.empty()) << t.name;
            for (int command : Commands(scripted.menusShown.back())) {
                // The map editor and the 3D view are windows of their own, with their own tests.
                if (command == MapEditing || command == Map3DDisplay) continue;
                SCOPED_TRACE(testing::Message()
                             << t.name << " command " << command << (confirm ? " confirmed" : " cancelled"));
                const Answer answer = confirm ? Answer::Yes : Answer::No;
                scripted.answers = {answer, answer, answer, answer};
                scripted.files = {};
                if (confirm) scripted.files = {folder.filePath("Out"), folder.filePath("Out")};
                EXPECT_EQ(OnPage(t.control, t.item, command), 1);
                RunFor(20);
                EXPECT_EQ(*ReadWholeFile(package, false), packageBytes) << "an input was overwritten";
                ASSERT_NE(machine->FindDat(kMap), nullptr);
                ++ran;
                // A reduced list is expanded again for the next entry.
                for (int control : {0, kMapsControl}) Control(control).SetExpanded(true);
            }
        }
    }
    EXPECT_GT(ran, 30);
}

}  // namespace
