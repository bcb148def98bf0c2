// The interpolation method dialog: it shows word 3, edits it in place and puts it back on Cancel.
#include "pages/interpolation_dialog.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QRadioButton>

namespace {
enum { Standard = 0, Prolonged = 1, Truncated = 2, Increased = 3 };

// Word 3 holds the flags; the other words are fixed filler for these tests.
WordImage::Words Flags(uint16_t flags) {
    return {24, 1, 1, flags, 0, 0, 0, 0, 0, 1, 1, 1};
}

TEST(InterpolationDialog, TheButtonsShowTheFlagWord) {
    struct Case {
        uint16_t flags;
        int line, column;
        bool hysteresisEnabled, hysteresisChecked;
    };
    // The rows and the clicks below agree on the bits. For lines, 0x01 is truncated, 0x10
    // prolonged and 0x04 increased; for columns, 0x02, 0x20 and 0x08. 0x8A sets both 0x02 and
    // 0x08, and truncated wins. 0x40 checks the hysteresis box and 0x80 enables it.
    const Case cases[] = {
        {0x11, Truncated, Standard, false, false},  // truncated wins over prolonged
        {0x24, Increased, Prolonged, false, false},
        {0x40, Standard, Standard, false, true},  // checked although it may not be chosen
        {0x8A, Standard, Truncated, true, false},
    };
    for (const Case& c : cases) {
        WordImage::Words image = Flags(c.flags);
        CCorvInterpolMacDialog dialog(nullptr, image, QStringLiteral("ECU"), QStringLiteral("FUEL"));
        EXPECT_TRUE(dialog.LineButton(c.line).isChecked()) << c.flags;
        EXPECT_TRUE(dialog.ColumnButton(c.column).isChecked()) << c.flags;
        EXPECT_EQ(dialog.Hysteresis().isEnabled(), c.hysteresisEnabled) << c.flags;
        EXPECT_EQ(dialog.Hysteresis().isChecked(), c.hysteresisChecked) << c.flags;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ECU"));
    }
}

TEST(InterpolationDialog, EachChoiceChangesTheWordAtOnceAndCancelPutsItBack) {
    // The dialog edits this array in place, so it is declared first and outlives the dialog. The
    // bits 0x8100 belong to no button and must survive each click.
    WordImage::Words image = Flags(0x8181);
    CCorvInterpolMacDialog dialog(nullptr, image, QStringLiteral("ECU"), QStringLiteral("FUEL"));
    dialog.LineButton(Prolonged).click();
    // Choosing a line method clears the old line bit and sets the new one: 0x81 loses 0x01 and
    // gains 0x10, giving 0x90.
    EXPECT_EQ(image[3], 0x8190);
    dialog.ColumnButton(Increased).click();
    EXPECT_EQ(image[3], 0x8198);
    dialog.Hysteresis().click();
    EXPECT_EQ(image[3], 0x81D8);
    // Hysteresis shuts out the standard method while it is checked; unchecking it makes the choice
    // available again.
    EXPECT_FALSE(dialog.LineButton(Standard).isEnabled());
    dialog.Hysteresis().click();
    EXPECT_EQ(image[3], 0x8198);
    EXPECT_TRUE(dialog.ColumnButton(Standard).isEnabled());
    dialog.reject();
    EXPECT_EQ(image[3], 0x8181);
}
}  // namespace
