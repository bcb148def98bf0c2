// Message-box styles, as a table from button code to buttons.
#include "Platform/BoxStyle.h"

#include <algorithm>
#include <array>

namespace {
// Each function masks the button code out of the style and finds its row in one constant table, so
// the default answer and the Escape answer are both picked from the same ordered buttons.
struct ButtonSet {
    int code;
    std::array<Answer, 3> buttons;
    // Buttons in use; array slots past this are only zero-filled and hold no real choice.
    size_t count;
};

constexpr ButtonSet kButtonSets[] = {
    {Box::Ok, {Answer::Ok}, 1},
    {Box::OkCancel, {Answer::Ok, Answer::Cancel}, 2},
    {Box::AbortRetryIgnore, {Answer::Abort, Answer::Retry, Answer::Ignore}, 3},
    {Box::YesNoCancel, {Answer::Yes, Answer::No, Answer::Cancel}, 3},
    {Box::YesNo, {Answer::Yes, Answer::No}, 2},
    {Box::RetryCancel, {Answer::Retry, Answer::Cancel}, 2},
};

constexpr int kDefaultButtonMask = Box::DefaultSecond | Box::DefaultThird;
}  // namespace

std::span<const Answer> BoxButtons(int style) {
    const int code = style & Box::ButtonMask;
    for (const ButtonSet& set : kButtonSets) {
        if (set.code == code) return std::span<const Answer>(set.buttons.data(), set.count);
    }
    // Relies on the OK row staying first in the table.
    return std::span<const Answer>(kButtonSets[0].buttons.data(), 1);
}

Answer DefaultAnswer(int style) {
    auto buttons = BoxButtons(style);
    size_t index = 0;
    switch (style & kDefaultButtonMask) {
        case Box::DefaultSecond:
            index = 1;
            break;
        case Box::DefaultThird:
            index = 2;
            break;
        default:
            break;
    }
    // YesNo with DefaultThird gives min(2, 1) = 1, so No.
    return buttons[std::min(index, buttons.size() - 1)];
}

bool EscapeAnswer(int style, Answer* answer) {
    auto buttons = BoxButtons(style);
    if (std::find(buttons.begin(), buttons.end(), Answer::Cancel) != buttons.end()) {
        *answer = Answer::Cancel;
        return true;
    }
    if (buttons.size() == 1) {
        *answer = buttons[0];
        return true;
    }
    // YesNo and AbortRetryIgnore end here, with *answer left unwritten.
    return false;
}
