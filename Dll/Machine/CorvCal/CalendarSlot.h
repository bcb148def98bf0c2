#pragma once
/// CorvCal's per-machine slot: SETCAL writes a chosen date and time into the machine's
/// calendar (VSYS_CALENDAR); GETCAL shows the calendar in a small window refreshed about once a
/// second while it stays open. The calendar block is five 16-bit words: [10, year,
/// month | day << 8, hour | minute << 8, second], local wall-clock time.

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>
#include <span>

#include "ActionSlotBase.h"
#include "Windows.h"

using CalendarWords = std::array<uint16_t, 5>;

/// The block for a date and a time.
CalendarWords MakeCalendarWords(QDate date, QTime time);
/// The instant a block names, when every field lies in the range shown; nothing otherwise.
std::optional<QDateTime> ShownInstant(std::span<const uint16_t> words);

/// The modeless display: a date and a time that the user cannot change. Object names "date", "time".
class CCorvAffDialog final : public QDialog {
    Q_OBJECT
public:
    CCorvAffDialog(const QString& caption, std::function<void()> onClose);
    void Show(const QDateTime& instant);
    void accept() override { m_onClose(); }
    void reject() override { m_onClose(); }

private:
    class QDateEdit* m_date;
    class QTimeEdit* m_time;
    std::function<void()> m_onClose;
};

class CActionSlot final : public ActionSlotBase {
public:
    static constexpr uint32_t kSetting = 0x01;  ///< SETCAL
    static constexpr uint32_t kShowing = 0x02;  ///< GETCAL
    static constexpr uint32_t kRunning = kSetting | kShowing;

    using ActionSlotBase::ActionSlotBase;
    ~CActionSlot() {
        DeleteWindow(m_setDialog);
        DeleteWindow(m_display);
    }
    bool Open() { return FetchMachineName(); }

    void StartSet(const char* name);
    void StartShow(const char* name);
    void OnSent(const char* name);
    void OnReceived(const char* name);
    void OnTick(const char* name);
    void OnError(const char* name);
    void OnDisconnect(const char* name);
    void OnAbort(const char* name);
    void OnConnect(const char*) {}

private:
    void CloseWindows();
    void CloseDisplay();

    int32_t m_lastRead = 0;  ///< machine clock when the last read was asked
    QPointer<QDialog> m_setDialog;
    QPointer<CCorvAffDialog> m_display;
    std::vector<uint16_t> m_words;
};
