// CorvCal: setting and showing the machine's calendar.
#include <QCalendarWidget>
#include <QDateEdit>
#include <QTimeEdit>

#include "Interfaces/ActionRequests.h"
#include "LibraryHarness.h"

namespace {

// Lays each word out low byte first, whatever the host's byte order: 2013 is 0x07DD and becomes DD
// 07.
std::vector<uint8_t> Block(const std::vector<uint16_t>& words) {
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) {
        bytes.push_back(static_cast<uint8_t>(w));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return bytes;
}

class Calendar : public LibraryTest {
protected:
    // The words are the block's length in bytes (five words, so 10), the year, then pairs with the
    // first field in the low byte: 0x0407 is month 7, day 4; 0x0509 is 9 hours, 5 minutes; 0x001E
    // is 30 seconds.
    Calendar() : LibraryTest("CorvCal", "CAL") { SetCalendar({10, 2013, 0x0407, 0x0509, 0x001E}); }
    void SetCalendar(const std::vector<uint16_t>& words) {
        FakeItem& item = host.Item("VSYS_CALENDAR");
        item.isBlock = true;
        item.bytes = Block(words);
    }
    // Answers a null date and time when the display is not open, which equals none of the expected
    // values.
    static QDateTime Shown() {
        QWidget* display = Window("CCorvAffDialog");
        if (!display) return {};
        return QDateTime(display->findChild<QDateEdit*>("date")->date(),
                         display->findChild<QTimeEdit*>("time")->time());
    }
};

TEST_F(Calendar, SettingADateWritesItsFiveWords) {
    // Queued before Start, since the modal dialog runs inside the start call and needs its script
    // by then.
    prompts.dialogs.push_back([](QDialog& d) {
        d.findChild<QCalendarWidget*>("calendar")->setSelectedDate(QDate(2013, 7, 4));
        d.findChild<QTimeEdit*>("time")->setTime(QTime(9, 5, 30));
        Click(d, "ok");
    });
    Start("SETCAL", "CalSup");
    // 0A 00 is the length 10, DD 07 the year 2013, 07 04 the month and day, 09 05 the hour and
    // minute, 1E 00 the 30 seconds.
    EXPECT_EQ(host.Item("VSYS_CALENDAR").writes,
              (std::vector<std::vector<uint8_t>>{{0x0A, 0, 0xDD, 0x07, 0x07, 0x04, 0x09, 0x05, 0x1E, 0}}));
    EXPECT_EQ(host.transfers, (std::vector<std::pair<std::string, int32_t>>{{"VSYS_CALENDAR", -1}}));
    Event("FEM", "VSYS_CALENDAR");
    EXPECT_EQ(host.ended, std::vector<std::string>{"CalSup"});
}

TEST_F(Calendar, TheDisplayShowsOnlyCalendarsInRange) {
    Start("GETCAL", "CalSup");
    Event("FRE", "VSYS_CALENDAR");
    const QDateTime shown(QDate(2013, 7, 4), QTime(9, 5, 30));
    EXPECT_EQ(Shown(), shown);

    // Every length word here agrees with its block, so these are refused for their content or
    // shortness and not as a length error. The display must keep the last good value, and no box
    // may appear.
    const std::vector<uint16_t> outOfRange[] = {
        {10, 1969, 0x0407, 0x0509, 0x001E},  // year
        {10, 2013, 0x040D, 0x0509, 0x001E},  // month 13
        {10, 2013, 0x0407, 0x3C09, 0x001E},  // minute 60
        {8, 2014, 0x0407, 0x0509},           // too short to hold a calendar
    };
    for (const auto& words : outOfRange) {
        SetCalendar(words);
        Event("FRE", "VSYS_CALENDAR");
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// The length word says 12 while the block holds 10 bytes. The box appears, yet the action is not
// ended.
TEST_F(Calendar, ABlockDisagreeingWithItsLengthIsAnUnknownError) {
    Start("GETCAL", "CalSup");
    SetCalendar({12, 2014, 0x0407, 0x0509, 0x001E});
    Event("FRE", "VSYS_CALENDAR");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nAction canceled\nUnknown error"});
    EXPECT_TRUE(host.ended.empty());
}

// The first read starts at clock 5000. At 5600 only 600 have passed and no transfer is added; at
// 6000 the full 1000 have passed and the second read starts.
TEST_F(Calendar, TheDisplayIsReadAgainEachSecondOfTheMachineClock) {
    host.clock = 5000;
    Start("GETCAL", "CalSup");
    Event("FRE", "VSYS_CALENDAR");
    host.clock = 5600;
    Event("TIM", "CalSup");
    EXPECT_EQ(host.transfers.size(), 1u);
    host.clock = 6000;
    Event("TIM", "CalSup");
    EXPECT_EQ(host.transfers.size(), 2u);
    SetCalendar({10, 2013, 0x0407, 0x0509, 0x001F});
    Event("FRE", "VSYS_CALENDAR");
    EXPECT_EQ(Shown(), QDateTime(QDate(2013, 7, 4), QTime(9, 5, 31)));
}

// The second action starts from within the first one's modal dialog, so it is refused and ended
// first; SetSup ends once the dialog has been rejected.
TEST_F(Calendar, ShowingWhileSettingIsRefused) {
    prompts.dialogs.push_back([&](QDialog& d) {
        Start("GETCAL", "ShowSup");
        d.reject();
    });
    Start("SETCAL", "SetSup");
    EXPECT_EQ(
        prompts.shown,
        QStringList{
            "SIM4\nThis function can not be executed\nAn other action is running on this machine calendar"});
    EXPECT_EQ(host.ended, (std::vector<std::string>{"ShowSup", "SetSup"}));
}

}  // namespace
