#pragma once
/// The fonts, metrics and colours of the data pages. The tab view makes one PageStyle when it is
/// created; its list controls and bars borrow it and never own it. The two cursor colours come
/// from the document's settings and may change later (the view then lays its page out again).
/// UI thread only.

#include <QColor>
#include <QFont>
#include <QRawFont>

/// A font of the cells with what painting needs of it, measured once. A fixed-pitch font also
/// keeps its raw glyphs: its texts are laid out by hand (every character one advance), which
/// spares the shaping of every value painted.
struct CellFont {
    QFont font;
    QRawFont raw;
    int ascent = 0;
    /// The advance of every character of a fixed-pitch font; 0 for a proportional one.
    int fixedAdvance = 0;

    explicit CellFont(const QFont& font = {});
};

struct PageStyle {
    /// The fonts and metrics measured on this screen; the colours of the system palette.
    PageStyle();

    // Fonts.
    QFont tabFont;         ///< tab labels
    QFont namesFont;       ///< titles, comments, states, headers
    QFont valueFont;       ///< values: bold, fixed pitch
    QFont emphasisedFont;  ///< editable values: bold, italic, fixed pitch
    QFont titleBarFont;    ///< the page's title bar
    QFont stateBarFont;    ///< the page's state bar

    // The same, as the cells paint with them.
    CellFont namesCell;
    CellFont valueCell;
    CellFont emphasisedCell;

    // Metrics.
    int titleBarHeight = 0;  ///< text height + leading + 2 in the title bar font
    int stateBarHeight = 0;  ///< the same in the state bar font
    int lineHeight = 0;      ///< text height + leading in the value font; the page's scroll step
    int averageCharWidth = 0;

    // Colours of the system.
    QColor windowText;
    QColor window;
    QColor buttonFace;
    QColor buttonShadow;
    QColor light;
    QColor highlight;
    QColor highlightText;
    QColor activeCaption;
    QColor activeCaptionText;
    QColor inactiveCaption;
    QColor inactiveCaptionText;

    // Colours of the pages.
    QColor linkUp{0x00, 0x80, 0xFF};
    QColor linkLost{0xFF, 0x00, 0x00};
    QColor emphasisedTitle{0x00, 0x00, 0x68};
    QColor stateText{0xFF, 0x00, 0x00};
    QColor comment{0x90, 0x90, 0xA0};
    QColor titleBarBackground{0x00, 0xFF, 0xFF};
    /// The data-modification cursor: the selection ("ColCurMod").
    QColor modificationCursor{0xFF, 0xF0, 0x00};
    /// The engine-position cursor: the marked range's texts ("ColCurMot").
    QColor engineCursor{0xF0, 0x00, 0x20};

    /// A colour as the profile stores it: 0x00BBGGRR.
    [[nodiscard]] static QColor FromColorRef(int value);
};
