// The modifier texts and dialogs: what is accepted, what is refused and what the caller keeps.
#include "pages/modifier_dialogs.h"
#include "Platform/Prompts.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QRadioButton>

namespace {
using Modifier::Mode;

TEST(ModifierText, IsCheckedCharacterByCharacter) {
    struct Case {
        const char* text;
        Mode mode;
        std::optional<double> value;
    };
    // A factor takes no sign and an offset may have either. The text must begin with a digit after
    // any sign, may hold one point and at most nine digits after it, and may end with the point.
    // The limits themselves are accepted: 10000.0 passes and 10000.1 does not, and an offset of
    // -65536 lies beyond 65535.
    const Case cases[] = {
        {"0.5", Mode::Multiplication, 0.5},
        {"+0.5", Mode::Multiplication, std::nullopt},
        {".5", Mode::Multiplication, std::nullopt},
        {"-1.25", Mode::Addition, -1.25},
        {"-0.5", Mode::Addition, -0.5},
        {"+10.35", Mode::Addition, 10.35},
        {"1.1234567890", Mode::Multiplication, std::nullopt},  // ten digits after the point
        {"1.123456789", Mode::Multiplication, 1.123456789},
        {"10000.0", Mode::Multiplication, 10000.0},
        {"10000.1", Mode::Multiplication, std::nullopt},
        {"1..2", Mode::Multiplication, std::nullopt},
        {"1.2.3", Mode::Multiplication, std::nullopt},
        {"12.", Mode::Multiplication, 12.0},
        {"1,5", Mode::Multiplication, std::nullopt},
        {"", Mode::Addition, std::nullopt},
        {"65535", Mode::Addition, 65535.0},
        {"-65536", Mode::Addition, std::nullopt},
        {"99999999999999999999", Mode::Multiplication, std::nullopt},
    };
    for (const Case& c : cases) {
        const double limit = c.mode == Mode::Multiplication ? Modifier::kFactorLimit : Modifier::kOffsetLimit;
        const std::optional<double> value =
            Modifier::ParseModifier(QString::fromLatin1(c.text), c.mode, limit);
        // This check ends the test on a mismatch, so the expected value read below is present
        // whenever a value was parsed.
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.text;
        }
    }
}

TEST(ModifierDialog, ARefusedTextKeepsTheDialogOpenAndWritesNothing) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    // 7 is a value the dialog does not produce here, so it shows whether the refused text was
    // written.
    double result = 7;
    QString text = QStringLiteral("1.0000");
    CCorvSisDoubleDialog dialog(nullptr, result, Modifier::kFactorLimit, Mode::Multiplication, text);
    EXPECT_EQ(dialog.Edit()->text(), "1.0000");
    // The sign makes this text unacceptable for a factor, although +2 would do as an offset.
    dialog.Edit()->setText(QStringLiteral("+2"));
    dialog.accept();
    // Rejected is also the result of a dialog not yet closed, so this shows that accept did not go
    // through. The same dialog then takes 2.5.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].startsWith(
        "The entered multiplier coefficient is not an acceptable numeric value."));
    EXPECT_EQ(result, 7);
    EXPECT_EQ(text, "1.0000");
    dialog.Edit()->setText(QStringLiteral("2.5"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(result, 2.5);
    EXPECT_EQ(text, "2.5");
}

TEST(ModifierDialog, TheTripleDialogShowsTheTextOfTheChosenKindAndKeepsItsMode) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    QString factorText = QStringLiteral("1.0000");
    QString offsetText = QStringLiteral("+0.00");
    double factor = 0;
    double offset = 0;
    // Mode 0 is multiplication and 1 is addition. The dialog starts with the kind the caller's
    // variable names.
    int mode = 0;
    CCorvSisTripleDialog dialog(nullptr, factorText, factor, offsetText, offset, Modifier::kFactorLimit,
                                Modifier::kOffsetLimit, mode);
    EXPECT_TRUE(dialog.MultiplicationButton()->isChecked());
    EXPECT_EQ(dialog.Edit()->text(), "1.0000");
    // Choosing the other kind swaps the text in the shared edit field for that kind's own, but
    // leaves the caller's variables alone until accept.
    dialog.AdditionButton()->click();
    EXPECT_EQ(dialog.Edit()->text(), "+0.00");
    EXPECT_EQ(mode, 0) << "the caller's mode changes only on OK";
    dialog.Edit()->setText(QStringLiteral("-3.5"));
    dialog.accept();
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(offset, -3.5);
    EXPECT_EQ(offsetText, "-3.5");
    // Only the chosen kind is written back; the factor and its text keep the values they had
    // before.
    EXPECT_EQ(factorText, "1.0000");
    EXPECT_EQ(factor, 0);
}
}  // namespace
