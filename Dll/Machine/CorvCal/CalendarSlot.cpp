#include "CalendarSlot.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "ActionLibrary.h"
#include "ActionUi.h"
#include "CalendarTexts.h"
#include "CommonTexts.h"
#include "Interfaces/ActionRequests.h"
#include "Platform/ByteReader.h"

namespace {

constexpr char kCalendarItem[] = "VSYS_CALENDAR";
constexpr uint16_t kBlockBytes = 10;
constexpr int32_t kRead = 1;
constexpr int32_t kWrite = -1;
constexpr int32_t kRefreshMs = 1000;
constexpr int kFirstPickableYear = 1900;

/// The modal set dialog: a month calendar and a time picker, both at now.
class CCorvCalDialog final : public QDialog {
public:
    explicit CCorvCalDialog(const QString& caption) {
        setWindowTitle(caption);
        FitCaption(*this);
        auto* calendar = new QCalendarWidget(this);
        calendar->setObjectName(QStringLiteral("calendar"));
        auto* time = new QTimeEdit(QTime::currentTime(), this);
        time->setObjectName(QStringLiteral("time"));
        time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(calendar);
        layout->addWidget(time);
        layout->addWidget(buttons);
    }
    [[nodiscard]] CalendarWords Words() const {
        QDate day = findChild<QCalendarWidget*>(QStringLiteral("calendar"))->selectedDate();
        if (day.year() < kFirstPickableYear) day = QDateTime::fromSecsSinceEpoch(0).date();
        return MakeCalendarWords(day, findChild<QTimeEdit*>(QStringLiteral("time"))->time());
    }
};

}  // namespace

CalendarWords MakeCalendarWords(QDate date, QTime time) {
    return {kBlockBytes, static_cast<uint16_t>(date.year()),
            static_cast<uint16_t>(date.month() | date.day() << 8),
            static_cast<uint16_t>(time.hour() | time.minute() << 8), static_cast<uint16_t>(time.second())};
}

std::optional<QDateTime> ShownInstant(std::span<const uint16_t> words) {
    if (words.size() < 5) return std::nullopt;
    struct Field {
        int value, low, high;
    };
    const Field fields[] = {
        {words[1], 1970, 3000}, {words[2] & 0xFF, 1, 12}, {words[2] >> 8, 1, 31}, {words[3] & 0xFF, 0, 23},
        {words[3] >> 8, 0, 59}, {words[4] & 0xFF, 0, 59}, {words[4] >> 8, 0, 99},
    };
    for (const Field& f : fields)
        if (f.value < f.low || f.value > f.high) return std::nullopt;
    const QDate date(fields[0].value, fields[1].value, fields[2].value);
    if (!date.isValid()) return std::nullopt;
    return QDateTime(date, QTime(fields[3].value, fields[4].value, fields[5].value));
}

CCorvAffDialog::CCorvAffDialog(const QString& caption, std::function<void()> onClose)
    : m_date(new QDateEdit(this)), m_time(new QTimeEdit(this)), m_onClose(std::move(onClose)) {
    setWindowTitle(caption);
    FitCaption(*this);
    m_date->setObjectName(QStringLiteral("date"));
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* ok = new QPushButton(ModuleText(CommonText::Ok), this);
    connect(ok, &QPushButton::clicked, this, &CCorvAffDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_date);
    layout->addWidget(m_time);
    layout->addWidget(ok);
}

void CCorvAffDialog::Show(const QDateTime& instant) {
    // The allowed range is the one instant, so the user cannot change it.
    m_date->setDateRange(instant.date(), instant.date());
    m_date->setDate(instant.date());
    m_time->setTimeRange(instant.time(), instant.time());
    m_time->setTime(instant.time());
}

void CActionSlot::StartSet(const char* name) {
    if (!BeginAction(kSetting, kRunning, name, [this] { CloseWindows(); })) return;
    if (!CheckConnected()) return;
    auto dialog = std::make_unique<CCorvCalDialog>(Text(CalendarText::SetCaption) + u' ' + GetMachineName());
    m_setDialog = dialog.get();
    const int result = GetActionPrompts().RunModal(*dialog);
    const CalendarWords words = dialog->Words();
    m_setDialog.clear();
    dialog.reset();
    if (result != QDialog::Accepted) {
        EndAction();
        return;
    }
    if (!Has(kSetting)) return;
    std::array<uint8_t, sizeof(CalendarWords)> bytes{};
    for (size_t i = 0; i < words.size(); ++i) {
        bytes[2 * i] = static_cast<uint8_t>(words[i]);
        bytes[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    const int32_t result2 = Send(REQ_DAT_SET_VALUE, kCalendarItem, HostValue::Bytes(bytes));
    if (result2 != ACT_DONE) {
        ShowHostError(result2);
        EndAction();
        return;
    }
    StartTransfer(kCalendarItem, kWrite);
}

void CActionSlot::StartShow(const char* name) {
    if (!BeginAction(kShowing, kRunning, name, [this] { CloseWindows(); })) return;
    const auto clock = AskInt(REQ_MACHINE_CLOCK);
    if (!clock.Ok()) {
        ShowHostError(clock.result);
        EndAction();
        return;
    }
    m_lastRead = clock.value;
    if (CheckConnected()) StartTransfer(kCalendarItem, kRead);
}

void CActionSlot::OnSent(const char* name) {
    if (Has(kSetting) && std::string_view(name) == kCalendarItem) EndAction();
}

void CActionSlot::OnReceived(const char* name) {
    if (!Has(kShowing) || std::string_view(name) != kCalendarItem) return;
    const auto block = AskBlock(REQ_DAT_GET_VALUE, kCalendarItem);
    if (!block.Ok()) return ShowHostError(block.result);
    ByteReader reader(block.value.data(), block.value.size());
    // A block under ten bytes holds no calendar: out of range, shown as nothing.
    const bool whole = block.value.size() >= kBlockBytes;
    if (reader.U16() != block.value.size() && block.value.size() >= 2) return ShowHostError(ACT_DONE);
    reader.Seek(0);
    m_words.clear();
    while (reader.Remaining() >= 2) m_words.push_back(reader.U16());

    if (!m_display) {
        m_display = new CCorvAffDialog(Text(CalendarText::ShowCaption) + u' ' + GetMachineName(), [this] {
            EndAction();
            CloseDisplay();
        });
        m_display->show();
    }
    if (!whole) return;
    if (const auto instant = ShownInstant(m_words)) m_display->Show(*instant);
}

void CActionSlot::OnTick(const char* name) {
    if (!IsAction(name) || !Has(kShowing)) return;
    const auto clock = AskInt(REQ_MACHINE_CLOCK);
    if (!clock.Ok() || clock.value - m_lastRead < kRefreshMs) return;
    m_lastRead = clock.value;
    StartTransfer(kCalendarItem, kRead);
}

void CActionSlot::OnError(const char* name) {
    if (Has(kRunning)) HandleTransferError(name);
}

void CActionSlot::OnDisconnect(const char* name) {
    if (!IsAction(name)) return;
    if (Has(kSetting) && m_setDialog) {
        m_setDialog->reject();
        MachineMessage({CommonText::ConnectionOff});
    } else if (Has(kShowing)) {
        MachineMessage({CommonText::ConnectionOff});
        EndAction();
    }
}

void CActionSlot::OnAbort(const char* name) {
    if (!IsAction(name)) return;
    if (Has(kSetting)) {
        if (m_setDialog) m_setDialog->reject();
        Clear(kSetting);
    }
    if (Has(kShowing)) {
        CloseDisplay();
        Clear(kShowing);
    }
}

void CActionSlot::CloseWindows() {
    if (m_setDialog) m_setDialog->reject();
    CloseDisplay();
}

void CActionSlot::CloseDisplay() {
    DisposeWindow(m_display);
}
