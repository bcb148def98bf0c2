#pragma once
/// CStaticLink: a static text that behaves as a link. A click opens its target: the stored
/// target, else its own text, else the string of its control id. The text is underlined, blue,
/// and purple once the link was opened; over an enabled link the cursor is a hand. When no target
/// can be opened the program beeps once and the link stays disabled for good.
///
/// Only web and mail addresses are opened: a link never starts a program or opens a local file.
/// Owned by its dialog (Qt parent). UI thread only.

#include <QLabel>
#include <QUrl>

class CStaticLink : public QLabel {
    Q_OBJECT
public:
    static constexpr QRgb kLinkColour = qRgb(0, 0, 255);
    static constexpr QRgb kVisitedColour = qRgb(128, 0, 128);

    CStaticLink(int controlId, const QString& text, QWidget* parent);

    void SetTarget(const QString& target);
    [[nodiscard]] const QString& Target() const { return m_target; }
    [[nodiscard]] bool IsLinkDisabled() const { return m_disabled; }
    void SetLinkDisabled(bool disabled);
    [[nodiscard]] QColor LinkColour() const { return QColor::fromRgb(m_colour); }
    [[nodiscard]] int ControlId() const { return m_controlId; }

    /// The link of a target text; empty for anything but an http, https or mailto address.
    [[nodiscard]] static QUrl SafeLink(const QString& target);
    /// How links are opened; tests replace it. Answers whether the link was opened.
    static void SetOpener(bool (*opener)(const QUrl&));

    /// A click (also what the left button does): tries the targets in order.
    void Activate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void ApplyLook();

private:
    int m_controlId;
    QString m_target;
    QRgb m_colour = kLinkColour;
    bool m_disabled = false;
};
