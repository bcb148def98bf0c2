#pragma once
/// Texts that come from a register, a machine or a user are shown as they stand: a tool tip would
/// take a text that looks like markup for markup (and load what it names), so tips go through here.

#include <QString>

/// A tool tip that shows its text literally, line breaks kept.
[[nodiscard]] inline QString PlainTip(const QString& text) {
    if (text.isEmpty()) return {};
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
