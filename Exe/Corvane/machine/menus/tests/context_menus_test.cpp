// The machine's context menus on a generic machine, with and without a TuneWare: what each
// state offers, and every offered entry run, cancelled and confirmed.
#include "machine/menus/context_menus.h"

#include <algorithm>

#include "dataitems/data_item.h"
#include "machine/menus/data_dialogs.h"
#include "machine/menus/function_entries.h"
#include "machine/menus/menus_texts.h"
#include "menus_fixture.h"
#include "pages/number_dialog.h"

#include <QLineEdit>
#include <set>

namespace {

using namespace machinetest;
using namespace MenuText;

TEST_F(Menus, EachStateOffersItsEntries) {
    struct Case {
        bool open;
        std::vector<int> leaves;
    };
    const Case cases[] = {
        {false,
         {OpenTuneware, CreateTuneware, ModifyAccess, ModifyAccessOfMany, ModifyApplication, StructureUpdate,
          SaveDiskRegister, SaveDiskData, ShowDiskCharacteristics}},
        {true,
         {DataStateDisplay,
          CloseTuneware,
          SaveTuneware,  // the release mark: rights allow storing
          SaveOpenRegister,
          SaveDiskRegister,
          SaveOpenData,
          SaveDiskData,
          CompleteUpdate,
          ImportValues,
          ImportValuesAndTexts,
          ImportTexts,
          ShowOpenCharacteristics,
          ShowDiskCharacteristics,
          FunctionEntries::kFirstCommand,
          AllMapsFollowEngine,
          AllMapsFreedFromEngine,
          DisplayInTime,
          DisplayInLambda,
          SelectAllFunctions,
          DeselectAllFunctions,
          SelectAllSubfunctions,
          DeselectAllSubfunctions}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open ? "open" : "closed");
        MakeGeneric(c.open);
        EXPECT_EQ(Choose(0), 1);
        ASSERT_EQ(scripted.menusShown.size(), 1);
        EXPECT_EQ(Leaves(scripted.menusShown[0]), c.leaves);
        scripted.menusShown.clear();
        machine.reset();
    }
}

TEST_F(Menus, TheTunewaresFunctionsAreOfferedUnderTheirLabel) {
    MakeGeneric(true);
    EXPECT_EQ(Choose(0), 1);
    const std::vector<MenuChoice>& menu = scripted.menusShown.at(0);
    const auto tools = std::find_if(menu.begin(), menu.end(),
                                    [](const MenuChoice& c) { return c.text == QStringLiteral("Tools"); });
    ASSERT_NE(tools, menu.end());
    ASSERT_EQ(tools->submenu.size(), 1u);
    EXPECT_EQ(tools->submenu[0].text, QStringLiteral("Runner"));
    EXPECT_EQ(tools->submenu[0].command, FunctionEntries::kFirstCommand);
}

TEST_F(Menus, DisplayChoicesAreKeptByTheDocumentAndToldToTheItemsThatShowThem) {
    constexpr uint32_t kInjection = 0x10013;
    constexpr uint32_t kRichness = 0x10014;
    constexpr uint32_t kLimit = 0x10011;
    struct Case {
        int command;
        bool angle;
        bool lambda;
        uint32_t stale;  // the item whose texts were refreshed
        int offeredNext;
    };
    const Case cases[] = {
        {DisplayInTime, false, false, kInjection, DisplayInDegrees},
        {DisplayInLambda, true, true, kRichness, DisplayInRichness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        host.settings.durationAsAngle = true;
        host.settings.richnessAsLambda = false;
        MakeGeneric(true);
        // Showing a value brings its text up to date.
        for (uint32_t id : {kInjection, kRichness, kLimit}) machine->FindDat(id)->FormatCell(0, 0);
        EXPECT_EQ(Choose(c.command), 1);
        EXPECT_EQ(host.settings.durationAsAngle, c.angle);
        EXPECT_EQ(host.settings.richnessAsLambda, c.lambda);
        for (uint32_t id : {kInjection, kRichness, kLimit})
            EXPECT_EQ((machine->FindDat(id)->State() & ItemState::DisplayStale) != 0, id == c.stale) << id;
        scripted.menusShown.clear();
        EXPECT_EQ(Choose(0), 1);
        const std::vector<int> leaves = Leaves(scripted.menusShown.at(0));
        EXPECT_NE(std::find(leaves.begin(), leaves.end(), c.offeredNext), leaves.end());
        EXPECT_EQ(std::find(leaves.begin(), leaves.end(), c.command), leaves.end());
        scripted.menusShown.clear();
        machine.reset();
    }
}

TEST_F(Menus, TheDisplayChoicesFollowWhatTheDataProtectionNotedOfTheItems) {
    MakeGeneric(true);
    EXPECT_TRUE(machine->HasInjectionTimeAttribute());
    EXPECT_TRUE(machine->HasRichnessAttribute());
    struct Case {
        bool injectionTime;
        bool richness;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {true, false, {DisplayInTime}},
        {false, true, {DisplayInLambda}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        machine->SetDisplayAttributes(c.injectionTime, c.richness);
        scripted.menusShown.clear();
        EXPECT_EQ(Choose(0), 1);
        std::vector<int> offered;
        for (int command : Leaves(scripted.menusShown.at(0)))
            if (command == DisplayInTime || command == DisplayInDegrees || command == DisplayInLambda ||
                command == DisplayInRichness)
                offered.push_back(command);
        EXPECT_EQ(offered, c.offered) << c.injectionTime << c.richness;
    }
}

TEST_F(Menus, EveryMenuInEveryStateRunsEachEntryCancelledAndConfirmedWithoutHarm) {
    SetDialogRunner([](QDialog& dialog) {
        dialog.accept();
        return 1;
    });
    ContextTarget row;
    row.control = 0;
    row.item = 0x10011;
    row.page = 0;
    ContextTarget list;
    list.control = 0;
    list.page = 0;
    ContextTarget page;
    page.page = 0;
    ContextTarget cell = row;
    cell.item = 0x10013;  // INJECTION: durations shown as time or angle
    cell.cell = 0;
    const struct {
        const char* name;
        ContextTarget target;
    } targets[] = {
        {"machine node", {}},
        {"machine text", ContextTarget{0}},
        {"TuneWare", ContextTarget{kTuneware}},
        {"page group", ContextTarget{kTuneware, 0}},
        {"page", page},
        {"list", list},
        {"row", row},
        {"value cell", cell},
    };
    int ran = 0;
    for (const auto& t : targets) {
        for (bool open : {false, true}) {
            for (bool confirm : {false, true}) {
                MakeGeneric(open);
                if (open) machine->FindDat(0x10011)->SetShown(true);
                scripted.menuChoices = {0};
                scripted.menusShown.clear();
                OnTreeContextMenu(*machine, t.target);
                const std::vector<int> leaves =
                    scripted.menusShown.empty() ? std::vector<int>{} : Leaves(scripted.menusShown.back());
                machine.reset();
                for (int command : leaves) {
                    SCOPED_TRACE(testing::Message()
                                 << t.name << " command " << command << (open ? " open" : " closed")
                                 << (confirm ? " confirmed" : " cancelled"));
                    MakeGeneric(open);
                    if (open) machine->FindDat(0x10011)->SetShown(true);
                    const Answer answer = confirm ? Answer::Yes : Answer::No;
                    scripted.answers = {answer, answer, answer, answer};
                    if (confirm) scripted.files = {package, package};
                    scripted.menuChoices = {command};
                    EXPECT_EQ(OnTreeContextMenu(*machine, t.target), 1);
                    RunFor(50);
                    EXPECT_EQ(*ReadWholeFile(package, false), packageBytes) << "an input was overwritten";
                    scripted.answers.clear();
                    scripted.files.clear();
                    machine.reset();
                    ++ran;
                }
            }
        }
    }
    SetDialogRunner(nullptr);
    EXPECT_GT(ran, 40);
}

TEST_F(Menus, ClosingFromTheMenuLeavesTheMachineReadyForTheNextOne) {
    MakeGeneric(true);
    EXPECT_EQ(Choose(CloseTuneware), 1);
    RunFor(500);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(Choose(0), 1) << "the menus open again after a close " << std::hex << machine->StateWord();
}

TEST_F(Menus, AMachineWaitingForItsDataAnswersWithItsMessageAndNoMenu) {
    Make(0, 0);
    machine->ClearState(MachineStateFlags::TunewareApplied);
    EXPECT_EQ(Choose(OpenTuneware), 0);
    EXPECT_TRUE(scripted.menusShown.empty());
    ASSERT_EQ(scripted.shown.size(), 1);
    EXPECT_TRUE(scripted.shown[0].endsWith("No menu allowed\nWaiting for connection datas"));
}

TEST_F(Menus, AMachineHeldByALibraryOpensNothing) {
    MakeGeneric(false);
    machine->SetState(MachineStateFlags::HeldByLibrary);
    EXPECT_EQ(Choose(OpenTuneware), 0);
    EXPECT_TRUE(scripted.menusShown.empty());
    EXPECT_TRUE(scripted.shown.isEmpty());
}

}  // namespace

namespace {

TEST_F(Menus, ABusMachineTakesANewTransmissionIdUnlessItIsItsOwnOrTaken) {
    struct Case {
        const char* typed;
        bool taken;  // another machine answers under it
        bool requested;
        const char* message;
    };
    const Case cases[] = {
        {"40", false, false, nullptr},
        {"41", true, false, "This transmission ID is already used by an other connected machine"},
        {"42", false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Make(40);
        RunFor(500);
        ASSERT_TRUE(machine->Has(MachineStateFlags::TunewareApplied))
            << prompts.shown.join("|").toStdString();
        host.boundStations = c.taken ? std::set<int>{41} : std::set<int>{};
        SetDialogRunner([&c](QDialog& dialog) {
            auto& number = static_cast<CCorvSisNumDialog&>(dialog);
            number.Edit()->setText(QString::fromLatin1(c.typed));
            number.accept();
            return static_cast<int>(dialog.result());
        });
        scripted.shown.clear();
        scripted.menuChoices = {SetTransmissionId};
        EXPECT_EQ(OnTreeContextMenu(*machine, ContextTarget{}), 1);
        EXPECT_EQ(machine->PendingIdentifierChange().InProgress(), c.requested);
        if (c.message != nullptr) {
            ASSERT_FALSE(scripted.shown.isEmpty());
            EXPECT_TRUE(scripted.shown.back().endsWith(QString::fromLatin1(c.message)));
        } else {
            EXPECT_TRUE(scripted.shown.isEmpty()) << scripted.shown.join("|").toStdString();
        }
        SetDialogRunner(nullptr);
        machine.reset();
    }
}

}  // namespace

namespace {

TEST_F(Menus, ADoubleClickOnTheTunewareBranchOpensOrClosesItsTuneware) {
    MakeGeneric(true);
    const ContextTarget branch{kTuneware};
    EXPECT_EQ(OnTreeActivate(*machine, ContextTarget{}), TreeActivation::NodeAction)
        << "the machine node toggles";
    EXPECT_EQ(OnTreeActivate(*machine, branch), TreeActivation::Done);
    RunFor(500);
    EXPECT_FALSE(machine->HasOpenTuneware());
    scripted.files = {package};
    EXPECT_EQ(OnTreeActivate(*machine, branch), TreeActivation::Done);
    RunFor(500);
    EXPECT_TRUE(machine->HasOpenTuneware());
    EXPECT_EQ(OnTreeActivate(*machine, ContextTarget{kTuneware, 99}), TreeActivation::Nothing)
        << "no such page group";
    machine->ClearState(MachineStateFlags::TunewareApplied);
    scripted.shown.clear();
    EXPECT_EQ(OnTreeActivate(*machine, ContextTarget{}), TreeActivation::Nothing);
    ASSERT_EQ(scripted.shown.size(), 1);
    EXPECT_TRUE(scripted.shown[0].endsWith("No menu allowed\nWaiting for connection datas"));
}

}  // namespace

namespace {

/// The scripted prompts, with something happening to the machine while a menu is open.
struct ChangingWhileMenuOpen final : Prompts {
    explicit ChangingWhileMenuOpen(ScriptedPrompts& inner) : inner(inner) {}
    Answer Box(const QString& text, int style, const QString& title) override {
        return inner.Box(text, style, title);
    }
    QString OpenFile(const QString& title, const QString& folder, const QString& filter) override {
        return inner.OpenFile(title, folder, filter);
    }
    QString SaveFile(const QString& title, const QString& suggested, const QString& filter,
                     const QString& defaultSuffix) override {
        return inner.SaveFile(title, suggested, filter, defaultSuffix);
    }
    QString Folder(const QString& title, const QString& initial) override {
        return inner.Folder(title, initial);
    }
    int Menu(const std::vector<MenuChoice>& entries) override {
        if (during) during();
        return inner.Menu(entries);
    }
    ScriptedPrompts& inner;
    std::function<void()> during;
};

TEST_F(Menus, ACommandThatNeedsNoTunewareIsRefusedWhenOneOpenedUnderTheMenu) {
    ChangingWhileMenuOpen changing(scripted);
    for (int command : {OpenTuneware, CreateTuneware, StructureUpdate}) {
        SCOPED_TRACE(command);
        MakeGeneric(false);
        changing.during = [this] {
            ASSERT_EQ(machine->OpenTuneware(package), 1);
            RunFor(500);
        };
        SetPrompts(&changing);
        scripted.shown.clear();
        scripted.files = {package};
        EXPECT_EQ(Choose(command), 1);
        SetPrompts(&scripted);
        ASSERT_EQ(scripted.shown.size(), 1) << scripted.shown.join("|").toStdString();
        EXPECT_EQ(scripted.shown[0],
                  machine->GetName() +
                      "\nA Tuneware is already opened on this machine\nYou have to close it first");
        EXPECT_EQ(scripted.files.size(), 1u) << "nothing was asked for";
        EXPECT_TRUE(machine->HasOpenTuneware());
        machine.reset();
    }
}

}  // namespace
