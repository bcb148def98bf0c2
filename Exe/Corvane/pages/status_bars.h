#pragma once
/// CCorvStaDialog: the two coloured bars over the current page of the tab view: the title bar
/// (the machine's name) and the state bar (the machine's state, blue while the link is up and red
/// once it is lost). Both read " MACHINE" until a page is shown.
///
/// Owned by the tab view (Qt parent). UI thread only.

#include <QColor>
#include <QFont>
#include <QWidget>

/// One coloured bar of text.
class CaptionBar final : public QWidget {
    Q_OBJECT
public:
    CaptionBar(const QFont& font, QWidget* parent);
    void SetText(const QString& text);
    void SetColours(const QColor& text, const QColor& background);
    [[nodiscard]] const QString& Text() const { return m_text; }
    [[nodiscard]] const QColor& TextColour() const { return m_textColour; }
    [[nodiscard]] const QColor& Background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_textColour;
    QColor m_background;
};

class CCorvStaDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kInitialText = " MACHINE";

    CCorvStaDialog(const QFont& titleFont, const QFont& stateFont, QWidget* parent);
    [[nodiscard]] CaptionBar& TitleBar() const { return *m_title; }
    [[nodiscard]] CaptionBar& StateBar() const { return *m_state; }
    /// The bars one above the other: the title at the top, the state one pixel under it.
    void PlaceBars(int width, int titleHeight, int stateHeight);

private:
    CaptionBar* m_title = nullptr;
    CaptionBar* m_state = nullptr;
};
