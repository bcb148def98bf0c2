// The start-up check of the charting library the gauges are drawn with.
#include "dashboards/gauge_library.h"
#include "Platform/Prompts.h"

#include <gtest/gtest.h>

namespace {

// Gives the version check the major versions 2, 3 and 4 while scripted prompts record what the
// user would see: 2 is refused with a single message of two lines, 3 and 4 pass silently.
TEST(ChartingLibraryCheck, ALibraryOlderThanVersionThreeEndsTheStartWithItsTwoLines) {
    struct Case {
        int major;
        bool accepted;
        QStringList shown;
    };
    const Case cases[] = {
        {2, false, {"The charting library is of an old version\nYour program will abort!"}},
        {3, true, {}},
        {4, true, {}},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        SetPrompts(&prompts);
        EXPECT_EQ(AcceptChartkitVersion(c.major), c.accepted) << c.major;
        EXPECT_EQ(prompts.shown, c.shown) << c.major;
        // The prompts object ends with each round, so its pointer must not stay registered.
        SetPrompts(nullptr);
    }
    EXPECT_TRUE(KpCheckChartkitVersion()) << "the library built with the program";
}

}  // namespace
