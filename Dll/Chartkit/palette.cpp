// The 20-colour palette, the colour service, pens, hatch brushes and fonts.

#include "internal.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

struct PaletteEntry {
    CkColour colour;  // 0x00BBGGRR
    const char* name;
};
// The position is the colour's number in calls and stored settings of a graph's lines, so
// reordering would change colours. Entry 1, Navy, has 128 in its top byte, which is blue.
constexpr PaletteEntry kPalette[kCkPaletteSize] = {
    {0x000000, "Black"},    {0x800000, "Navy"},        {0x008000, "Green"},       {0x808000, "Teal"},
    {0x000080, "Maroon"},   {0x800080, "Purple"},      {0x008080, "Olive"},       {0xC0C0C0, "Silver"},
    {0x808080, "Grey"},     {0xFF0000, "Blue"},        {0x00FF00, "Lime"},        {0xFFFF00, "Cyan"},
    {0x0000FF, "Red"},      {0xFF00FF, "Magenta"},     {0x00FFFF, "Yellow"},      {0xFFFFFF, "White"},
    {0xF0CAA6, "Sky Blue"}, {0xC0DCC0, "Money Green"}, {0xA4A0A0, "Medium Grey"}, {0xF0FBFF, "Cream"},
};

constexpr int kScreenDpi = 96;

// Red is the low byte, the reverse of the usual 0xRRGGBB; these three helpers and CkFromQColor
// must agree on that.
int Red(CkColour c) {
    return static_cast<int>(c & 0xFF);
}
int Green(CkColour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(CkColour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

}  // namespace

// An index outside the table gives black rather than an error.
CkColour CkPaletteColour(int index) {
    return index >= 0 && index < kCkPaletteSize ? kPalette[index].colour : kCkBlack;
}

const char* CkPaletteName(int index) {
    return index >= 0 && index < kCkPaletteSize ? kPalette[index].name : "";
}

// Picks the smallest squared distance over the three channels: 0x0000F0 is 225 away from entry 12,
// Red, and farther from all others. The strict comparison lets the lower index win a tie, and -1
// marks that nothing has been compared yet.
int CkNearestIndex(CkColour colour) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < kCkPaletteSize; ++i) {
        const long dr = Red(colour) - Red(kPalette[i].colour);
        const long dg = Green(colour) - Green(kPalette[i].colour);
        const long db = Blue(colour) - Blue(kPalette[i].colour);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// One number carries either an index or a colour: 12 is the palette's red, while 20 is past the
// table and is read as colour 0x000014. Raw values 0 to 19 therefore cannot be given as colours. A
// negative value means no colour: the result is false and `out` stays untouched.
bool CkResolveColour(std::int64_t value, CkColour* out) {
    if (value < 0) {
        return false;
    }
    const CkColour colour =
        value < kCkPaletteSize ? kPalette[value].colour : static_cast<CkColour>(value & 0x00FFFFFF);
    if (out != nullptr) {
        *out = colour;
    }
    return true;
}

CkColour CkColourOfIndex(int value) {
    // Black is set first because a negative value leaves it as it is.
    CkColour colour = kCkBlack;
    CkResolveColour(value, &colour);
    return colour;
}

QColor CkQColor(CkColour colour) {
    return QColor(Red(colour), Green(colour), Blue(colour));
}

// Packs in the same byte order that Red, Green and Blue unpack. Alpha is dropped.
CkColour CkFromQColor(const QColor& colour) {
    return static_cast<CkColour>(colour.red()) | (static_cast<CkColour>(colour.green()) << 8) |
           (static_cast<CkColour>(colour.blue()) << 16);
}

QPen CkPenOf(CkColour colour, int width, int style) {
    QPen pen(CkQColor(colour));
    // Qt treats width 0 as a one-pixel pen that ignores scaling, so the least width here is 1.
    // Flat caps end a line exactly at its end points.
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (style) {
        case 1:
            pen.setStyle(Qt::DashLine);
            break;
        case 2:
            pen.setStyle(Qt::DotLine);
            break;
        case 3:
            pen.setStyle(Qt::DashDotLine);
            break;
        case 4:
            pen.setStyle(Qt::DashDotDotLine);
            break;
        case 5:
            pen.setStyle(Qt::NoPen);
            break;
        default:
            pen.setStyle(Qt::SolidLine);
            break;
    }
    return pen;
}

QPen CkPen(const CkLine& line) {
    CkColour colour = kCkBlack;
    if (!CkResolveColour(line.colourIndex, &colour)) {
        // A negative colour index makes a line that is not drawn at all, whatever its width and
        // style.
        return QPen(Qt::NoPen);
    }
    return CkPenOf(colour, line.width, line.style);
}

// A number outside 0 to 5 gives a solid fill, not an empty one.
QBrush CkHatchBrush(int hatch, CkColour colour) {
    const QColor c = CkQColor(colour);
    switch (hatch) {
        case 0:
            return QBrush(c, Qt::HorPattern);
        case 1:
            return QBrush(c, Qt::VerPattern);
        case 2:
            return QBrush(c, Qt::FDiagPattern);
        case 3:
            return QBrush(c, Qt::BDiagPattern);
        case 4:
            return QBrush(c, Qt::CrossPattern);
        case 5:
            return QBrush(c, Qt::DiagCrossPattern);
        default:
            return QBrush(c);
    }
}

int CkScreenDpi() {
    return kScreenDpi;
}

// A point is 1/72 inch: 12 points give 16 pixels and 10 points give 13.33, rounded to 13. The
// floor of 1 keeps tiny sizes usable.
int CkPointsToHeight(int points) {
    return std::max(1, static_cast<int>(std::lround(points * kScreenDpi / 72.0)));
}

namespace {

QFont MakeQFont(const CkFont& font) {
    QFont qfont(QString::fromLatin1(font.face));
    // Sizes are set in pixels worked out from the fixed 96 dpi, so a text does not change size
    // with the screen's own resolution setting.
    qfont.setPixelSize(CkPointsToHeight(std::max(1, font.points)));
    qfont.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.italic != 0);
    qfont.setUnderline(font.underline != 0);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

// What of a chart font makes its QFont (its colour does not).
bool SameQFont(const CkFont& a, const CkFont& b) {
    // Must compare everything that MakeQFont reads, or two different fonts would share one entry.
    // Weights are compared as bold or not, so 650 and 700 match. The length limit ends the
    // comparison at the array's end when a face fills it completely.
    return std::strncmp(a.face, b.face, sizeof a.face) == 0 && a.points == b.points &&
           (a.weight >= 600) == (b.weight >= 600) && (a.italic != 0) == (b.italic != 0) &&
           (a.underline != 0) == (b.underline != 0);
}

// The fonts of a board are few; past this many the oldest is made anew when asked for again.
constexpr std::size_t kFontsKept = 32;

}  // namespace

QFont CkQFont(const CkFont& font) {
    // Every paint of a text asks for its font: a font made once keeps its resolved engine, so
    // that measuring and drawing with it again finds everything ready.
    static std::vector<std::pair<CkFont, QFont>> made;
    for (const auto& [given, qfont] : made) {
        if (SameQFont(given, font)) {
            return qfont;
        }
    }
    // Room is made before adding, so the list stays at 32 or fewer. A hit does not move an entry,
    // so the first to go is the one made earliest, even if it is in constant use.
    if (made.size() >= kFontsKept) {
        made.erase(made.begin());
    }
    made.emplace_back(font, MakeQFont(font));
    // Returned by value: a caller's font stays valid after its entry is dropped, and QFont's
    // implicit sharing keeps the copy cheap.
    return made.back().second;
}
