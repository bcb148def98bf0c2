#pragma once
/// Dashboard definition records: DEVBOARD, one gauge window of a machine's board; TDNBOARD, the
/// scope of the engine teeth test; BoardDefinition, the {BOARD} paragraph as six group switches
/// and its gauges. Plain values: created empty, copied, assigned and compared field by field.
/// The board compares an edited copy with the original to see whether anything changed, and the
/// TuneWare compares the live board with what it read to decide whether to rewrite {BOARD}.
///
/// Per-language texts (names, titles, units) follow the language list of the machine's
/// TuneWare: entry l is the text in language l; the title of channel v in language l is at
/// v * languageCount + l. Texts are held as QString; the narrow form is made where a text
/// leaves the program.

#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

/// Gauge element types.
enum class GaugeType : int32_t {
    None = -1,
    RoundMeter = 0,
    HalfMeter = 1,
    Annunciator = 2,
    VerticalBar = 3,
    HorizontalBar = 4,
    MonoScope = 5,
    StackedScope = 6,
    VerticalLed = 7,
    HorizontalLed = 8,
    MixedScope = 9,
};

/// A window's place relative to the main window; all zero means never placed.
struct BoardRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const BoardRect&) const = default;
};

inline constexpr int32_t kColourNotSet = -1;
inline constexpr int kMaxScopeChannels = 8;
inline constexpr int kMaxLedSegments = 15;

class DEVBOARD {
public:
    DEVBOARD() = default;
    DEVBOARD(const DEVBOARD&) = default;
    DEVBOARD& operator=(const DEVBOARD&) = default;
    virtual ~DEVBOARD() = default;

    /// True when every field is equal (texts compared case-sensitively, vectors by length and words).
    [[nodiscard]] bool IsEqual(const DEVBOARD& other) const;

    GaugeType type = GaugeType::None;
    int32_t shown = 1;                         ///< ACTI: 0 when the user hid the gauge
    QStringList names;                         ///< NAME, per language
    std::vector<std::string> variables;        ///< VAR0..VAR7: item names, one per channel
    QStringList titles;                        ///< TIT0..TIT7, per channel and language
    QStringList units;                         ///< UNIT, per language
    std::vector<uint16_t> lowValues;           ///< VMI..: per channel or LED segment, else one
    std::vector<uint16_t> highValues;          ///< VMA.. (the twelfth LED key is VMAV)
    BoardRect rect;                            ///< RCTS
    std::vector<uint32_t> colourCodes;         ///< VCL..: standard-colour indexes per channel or segment
    int32_t firstCount = 0;                    ///< NBET; scopes: TIMS, the time span in seconds
    int32_t secondCount = 0;                   ///< NBTI; scopes: NTTI, the number of time graduations
    uint16_t alarmLow = 0;                     ///< AMI0
    uint16_t alarmHigh = 0;                    ///< AMA0
    uint16_t alarmHysteresis = 0;              ///< AHY0
    uint16_t centreValue = 0;                  ///< VCE0: where a bar grows from
    int32_t lowAlarmColour = kColourNotSet;    ///< ALC0, 0x00BBGGRR
    int32_t normalColour = kColourNotSet;      ///< ANC0
    int32_t highAlarmColour = kColourNotSet;   ///< AHC0
    int32_t backgroundColour = kColourNotSet;  ///< BAKC
    int32_t labelColour = kColourNotSet;       ///< LBLC
    int32_t needleColour = kColourNotSet;      ///< NDC0
};

/// The teeth-test scope's definition.
class TDNBOARD {
public:
    TDNBOARD() = default;
    TDNBOARD(const TDNBOARD&) = default;
    TDNBOARD& operator=(const TDNBOARD&) = default;
    virtual ~TDNBOARD() = default;

    [[nodiscard]] bool IsEqual(const TDNBOARD& other) const;

    QString name;
    QStringList channelTitles;  ///< one title per channel
    std::vector<uint16_t> lowValues;
    std::vector<uint16_t> highValues;
    BoardRect rect;
    std::vector<uint32_t> colourCodes;
    int32_t timeScope = 0;  ///< time span shown, in units of 100 ms
    int32_t timeMarks = 0;  ///< number of time graduation marks
    int32_t setting3 = 0;
    int32_t setting4 = -1;
    int32_t setting5 = -1;
    int32_t setting6 = -1;
};

/// The six switches of a board: the whole dashboard, then each gauge group.
struct BoardGroups {
    bool board = true;         ///< GRPBRD
    bool annunciators = true;  ///< GRPANN
    bool bars = true;          ///< GRPBAR
    bool leds = true;          ///< GRPLED
    bool meters = true;        ///< GRPMTR
    bool scopes = true;        ///< GRPSCP
    bool operator==(const BoardGroups&) const = default;
};

struct BoardDefinition {
    BoardGroups groups;
    std::vector<DEVBOARD> gauges;

    [[nodiscard]] bool IsEqual(const BoardDefinition& other) const;
};
