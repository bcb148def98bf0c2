// The machine of the page tests and its views.
#include "page_fixture.h"
#include "Tests/support/package_image.h"

#include "fake_grid_item.h"
#include "pages/grid_list.h"
#include "pages/machine_tree.h"
#include "pages/page_window.h"
#include "pages/tab_view.h"
#include "pages/var_list.h"
#include "support/cipher_key.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTabBar>

namespace pagestest {

namespace {
constexpr uint32_t kFirmware = 0x00A10001;
constexpr uint32_t kSoftware = 0x00510203;
constexpr uint32_t kGroup = 0x0042;
constexpr uint32_t kHardware = 0x0000C0DE;
constexpr uint32_t kSystemSoftware = 0x00010200;

using packagetest::Image;

std::string Identity() {
    return "{ACCESS}\nIDENT(FRM=" + std::to_string(kFirmware) + ",SFT=" + std::to_string(kSoftware) +
           ",GRP=" + std::to_string(kGroup) + ",LOC=1033)\nVARIANT(HRD=" + std::to_string(kHardware) +
           ",SYS=" + std::to_string(kSystemSoftware) + ",LMD=4096)\n";
}
}  // namespace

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

MachineParts PagesMachineHost::CreateParts(CCorvMac& machine) {
    MachineParts parts;
    parts.windows.reset = std::make_unique<machinetest::FakeResetWindow>(windows);
    parts.windows.frames = std::make_unique<machinetest::FakeFramesWindow>(windows);
    parts.windows.dataReport = std::make_unique<machinetest::FakeDataReport>(windows);
    parts.windows.securityReport = std::make_unique<machinetest::FakeSecurityReport>(windows);
    parts.tuningStore = std::make_unique<machinetest::FakeTuningStore>(machine, acceptProtection);
    return parts;
}

void PageFixture::SetUp() {
    RegisterStandInItems();
    RegisterFakeGridItems();
    SetPrompts(&prompts);
    ASSERT_TRUE(folder.isValid());
    QFile ini(folder.filePath("Corvane.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("CipherKey=Corvane-Halver-1\n");
    ini.close();
    UseCipherKeyFile(folder.filePath("Corvane.ini"));
    answers = machinetest::StandInAnswers(kHardware, kFirmware, kSoftware, kGroup);
    answers.insert({
        {0x10010, {0x10, 0x07}},  // RPM 1808
        {0x10011, {0x58, 0x1B}},  // LIMIT 7000
        {0x10012, {0x20, 0x03}},  // IDLE 800
        {0x10014, {0xE8, 0x03}},  // GUARDED 1000
    });
    pagesHost.startFolder = folder.path();
    pagesHost.machineSlot = kSlot;
}

void PageFixture::TearDown() {
    machine.reset();
    views.reset();
    window.reset();
    SetPrompts(nullptr);
}

QString PageFixture::WriteTuneware(const char* registerText) {
    ApplicationDataImage data;
    data.firmware = kFirmware;
    data.software = kSoftware;
    data.group = kGroup;
    TuneWareFile file;
    file.domain = "HALVER:DEMO";
    file.registerText = Identity() + registerText;
    file.systemImages = {Image(ImageKind::System, 64, {kHardware, kSystemSoftware, 0, 0, 0})};
    file.applicationImage =
        Image(ImageKind::Application, 160, {0, kSystemSoftware, kFirmware, kSoftware, kGroup});
    file.dataImage = data.Build();
    const std::optional<ByteBuffer> bytes = file.Encipher();
    EXPECT_TRUE(bytes.has_value());
    QFile out(folder.filePath("Engine.CrvTwr"));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
    return out.fileName();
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
    host.views = views.get();
    host.defaults[kStation] = WriteTuneware(registerText);
    machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
    pagesHost.machine = machine.get();
    views->AddMachine(kSlot, machine->GetName(), machine->GetStatusText());
    ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join("|").toStdString();
    Pump();
    RunFor(1000);
    ASSERT_TRUE(machine->HasOpenTuneware()) << prompts.shown.join("|").toStdString();
    Paint();
}

void PageFixture::Pump() {
    while (!host.posted.empty() || !pagesHost.clicks.empty()) {
        while (!host.posted.empty()) {
            const auto [slot, argument] = host.posted.front();
            host.posted.pop_front();
            if (machine) machine->ProcessState(argument);
        }
        const std::vector<FakePagesHost::Click> clicks = std::move(pagesHost.clicks);
        pagesHost.clicks.clear();
        for (const auto& click : clicks) views->OnListCellClicked(click.control, click.cell);
    }
}

void PageFixture::Tick() {
    now += 5;
    if (alive && now - lastBeat >= 100) {
        lastBeat = now;
        machine->OnFrame(machinetest::DataFrame(kStation, heartbeatObject, {0x00, 0x80}), now);
    }
    machine->OnTick(now);
    AnswerReads();
    Pump();
}

void PageFixture::RunFor(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 5) Tick();
}

void PageFixture::AnswerReads() {
    for (; answered < host.sent.size(); ++answered) {
        const MachineRequestFrame request = host.sent[answered];
        if (!alive) continue;
        uint16_t object = request.object;
        uint32_t dataId = (uint32_t{request.type} << 16) | request.object;
        if ((request.flags & WC_FLAG_REMOTE) == 0 && request.length == 2 && request.type != 0) {
            // A write: the machine echoes the value it took.
            machine->OnFrame(machinetest::DataFrame(request.station, request.object,
                                                    {request.data[0], request.data[1]}, request.type),
                             now);
            continue;
        }
        if ((request.flags & WC_FLAG_REMOTE) == 0) {
            if (request.object != machinetest::kMirrorReadSys || request.length != 4) continue;
            object = static_cast<uint16_t>(request.data[0] | (request.data[1] << 8));
            dataId = static_cast<uint16_t>(request.data[2] | (request.data[3] << 8));
        }
        auto it = answers.find(dataId);
        if (it == answers.end()) continue;
        const std::vector<uint8_t>& bytes = it->second;
        size_t offset = 0;
        do {
            std::vector<uint8_t> part(
                bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                bytes.begin() + static_cast<std::ptrdiff_t>(std::min(offset + 8, bytes.size())));
            machine->OnFrame(machinetest::DataFrame(request.station, object, part, request.type), now);
            offset += 8;
        } while (offset < bytes.size());
    }
}

void PageFixture::Paint() {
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
    return dynamic_cast<CVarListCtrl*>(List(controlIndex));
}

CGridListCtrl* PageFixture::GridList(int controlIndex) const {
    return dynamic_cast<CGridListCtrl*>(List(controlIndex));
}

void PageFixture::Press(int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&View(), &press);
    Pump();
}

std::vector<uint16_t> PageFixture::WritesTo(uint16_t object) const {
    std::vector<uint16_t> writes;
    for (const MachineRequestFrame& frame : host.sent) {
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
