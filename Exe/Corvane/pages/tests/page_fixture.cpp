// The machine of the page tests and its views.
#include "page_fixture.h"

#include "fake_grid_item.h"
#include "pages/grid_list.h"
#include "pages/machine_tree.h"
#include "pages/page_window.h"
#include "pages/tab_view.h"
#include "pages/var_list.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace pagestest {

// The register all page tests connect with. A USR number n is answered under key 0x10000 + n, so
// RPM, USR 16, is 0x10010. SETTINGS holds one list of five variables and MAPS two lists, one for
// maps and one for buffers. GUARDED alone carries ACC and RIGHT.
const char* const kPagesRegister = R"({DATA}
VAR(RPM,USR=16,MAX=9000,EMA=TRUE,EME=TRUE)
VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
VAR(IDLE,USR=18,MAX=3000,INI=800,EME=TRUE,RCE=TRUE)
VAR(TRIM,DYN=1,MAX=100,INI=50,EDI=TRUE)
VAR(GUARDED,USR=20,MAX=3000,EME=TRUE,RCE=TRUE)
MAP(IGNITION,USR=32,EME=TRUE,RCE=TRUE)
CNF(TABLE,USR=33,EME=TRUE,RCE=TRUE)
{DISPLAY}
ITEM(RPM,TITLE="Engine speed",HELP="Measured engine speed")
ITEM(LIMIT,TITLE="Speed limit",HELP="Speed of the rev limiter")
ITEM(IDLE,TITLE="Idle speed",HELP="Target speed at idle")
ITEM(TRIM,TITLE="Fuel trim",HELP="Trim of the injection")
ITEM(GUARDED,TITLE="Guarded setting",HELP="Needs a higher level",ACC=333,RIGHT=12)
ITEM(IGNITION,TITLE="Ignition advance",HELP="Advance by speed and load")
ITEM(TABLE,TITLE="Correction table",HELP="Corrections")
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",
  SUPPAG(SETTINGS,TITLE="Settings",LISTVAR(VARS,TITLE="Engine settings",HELP="The engine's settings",ITEMS=(RPM,LIMIT,IDLE,TRIM,GUARDED))),
  SUPPAG(MAPS,TITLE="Maps",LISTMAP(IGN,ITEMS=(IGNITION)),LISTBUF(TAB,ITEMS=(TABLE))))
)";

void PageFixture::SetUp() {
    RegisterStandInItems();
    RegisterFakeGridItems();
    // Prompts are scripted before anything can ask; a real message box would stop the run.
    SetPrompts(&prompts);
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(fakebus::UseFolderCipherKey(folder));
    answers = fakebus::IdentityAnswers();
    // The values are stored low byte first: 0x58, 0x1B is 0x1B58, which is 7000.
    answers.insert({
        {0x10010, {0x10, 0x07}},  // RPM 1808
        {0x10011, {0x58, 0x1B}},  // LIMIT 7000
        {0x10012, {0x20, 0x03}},  // IDLE 800
        {0x10014, {0xE8, 0x03}},  // GUARDED 1000
    });
    pagesHost.startFolder = folder.path();
    pagesHost.machineSlot = kSlot;
}

// The machine goes first, since its host points at the views, and the views go before the window,
// which became the parent of tree and view through the layout. The prompts are released last, so a
// message during the teardown still finds them.
void PageFixture::TearDown() {
    machine.reset();
    views.reset();
    window.reset();
    SetPrompts(nullptr);
}

void PageFixture::Connect(const char* registerText, QSize size) {
    window = std::make_unique<QWidget>();
    views = std::make_unique<PageViews>(pagesHost, QColor(0xFF, 0xF0, 0x00), QColor(0xF0, 0x00, 0x20));
    auto* layout = new QHBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(views->Tree());
    layout->addWidget(views->View(), 1);
    views->Tree()->setFixedWidth(220);
    window->resize(size);
    window->show();
    // The views and the TuneWare file must be in place before the machine is initialised, which
    // looks for both through the host.
    host.views = views.get();
    host.defaults[kStation] = fakebus::WriteEngineTuneware(folder, registerText);
    machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
    pagesHost.machine = machine.get();
    views->AddMachine(kSlot, machine->GetName(), machine->GetStatusText());
    ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join("|").toStdString();
    Pump();
    // One second of simulated time, 200 ticks, is given for the TuneWare to open. A failed check
    // here leaves Connect only, not the calling test.
    RunFor(1000);
    ASSERT_TRUE(machine->HasOpenTuneware()) << prompts.shown.join("|").toStdString();
    Paint();
}

// Handling a posted message may record a click, and a click may post again, so the loop runs until
// both queues are empty.
void PageFixture::Pump() {
    while (!host.posted.empty() || !pagesHost.clicks.empty()) {
        host.ProcessPosted(machine.get());
        // The clicks are moved out first, because a handler may add new ones and would otherwise
        // change the vector being walked. The clear makes sure the moved vector is empty.
        const std::vector<FakePagesHost::Click> clicks = std::move(pagesHost.clicks);
        pagesHost.clicks.clear();
        for (const auto& click : clicks) views->OnListCellClicked(click.control, click.cell);
    }
}

void PageFixture::Tick() {
    now += 5;
    // A live machine sends its heartbeat each 100 ms, every twentieth tick, and before OnTick sees
    // the new time. A test that sets alive to false stops the heartbeats.
    if (alive && now - lastBeat >= 100) {
        lastBeat = now;
        machine->OnFrame(machinetest::DataFrame(kStation, heartbeatObject, {0x00, 0x80}), now);
    }
    machine->OnTick(now);
    fakebus::AnswerSentFrames(*machine, host.sent, answered, answers, now, alive);
    Pump();
}

void PageFixture::RunFor(uint32_t ms) {
    // Time advances in whole ticks, so 12 ms run as three ticks, 15 ms.
    for (uint32_t t = 0; t < ms; t += 5) Tick();
}

void PageFixture::Paint() {
    // Handling an event may post others, such as a layout that asks for a paint, so one round may
    // not be enough.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

CCorvView& PageFixture::View() const {
    return *views->View();
}

CCorvTree& PageFixture::Tree() const {
    return *views->Tree();
}

CDatListCtrl* PageFixture::List(int controlIndex) const {
    return View().CurrentList(controlIndex);
}

CVarListCtrl* PageFixture::VarList(int controlIndex) const {
    // A list of another kind gives nullptr, and so does a missing one, so a test has to check the
    // pointer before using it.
    return dynamic_cast<CVarListCtrl*>(List(controlIndex));
}

CGridListCtrl* PageFixture::GridList(int controlIndex) const {
    return dynamic_cast<CGridListCtrl*>(List(controlIndex));
}

void PageFixture::Press(int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // The event goes straight to the view, whatever has the focus, and is handled before sendEvent
    // returns; the pump then carries out what it posted.
    QApplication::sendEvent(&View(), &press);
    Pump();
}

std::vector<uint16_t> PageFixture::WritesTo(uint16_t object) const {
    std::vector<uint16_t> writes;
    for (const MachineRequestFrame& frame : host.sent) {
        // Remote frames only ask for a value, so they are left out, as are frames that do not hold
        // exactly one word. The writes come back in the order sent, and data 0x58, 0x1B gives
        // 7000.
        if ((frame.flags & WC_FLAG_REMOTE) == 0 && frame.object == object && frame.length == 2)
            writes.push_back(static_cast<uint16_t>(frame.data[0] | (frame.data[1] << 8)));
    }
    return writes;
}

QStringList PageFixture::TabTitles() const {
    QStringList titles;
    for (int tab = 0; tab < View().TabCount(); ++tab) titles.append(View().TabTitle(tab));
    return titles;
}

}  // namespace pagestest
