#include "register/board_paragraph.h"

#include <QByteArray>
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "register/paragraph_reading.h"
#include "register/register_texts.h"

namespace {

using namespace std::string_view_literals;

constexpr uint32_t kMax16 = 0xFFFF;
constexpr uint32_t kMaxCount = 0x7FFFFFFF;
constexpr uint16_t kMaxHysteresis = 10000;
constexpr int32_t kMinGraduations = 2;
constexpr int32_t kMinTimeSpan = 1;

/// Which keys each kind of gauge carries.
struct GaugeLayout {
    std::string_view keyword;
    GaugeType type;
    bool unit;            // UNIT
    bool singleVariable;  // VAR0 TIT0
    bool alarms;          // AMI0 AMA0 ALC0 ANC0 AHC0
    bool hysteresis;      // AHY0
    bool range;           // VMI0 VMA0
    bool centre;          // VCE0
    bool graduations;     // NBET NBTI
    bool meterColours;    // BAKC LBLC NDC0
    bool segments;        // VMIn VMAn VCLn, n 0..E
    bool channels;        // VARn TITn VCLn, n 0..7
    bool channelRanges;   // VMIn VMAn per channel
    bool time;            // TIMS NTTI
};

// clang-format off
constexpr GaugeLayout kLayouts[] = {
    //  keyword        type                      unit   single alarms hyst  range  centre grad   meter  segm   chan   chrng  time
    {"ANNUN",      GaugeType::Annunciator,   true,  true,  true,  true,  false, false, false, false, false, false, false, false},
    {"BARVER",     GaugeType::VerticalBar,   true,  true,  true,  true,  true,  true,  true,  false, false, false, false, false},
    {"BARHOR",     GaugeType::HorizontalBar, true,  true,  true,  true,  true,  true,  true,  false, false, false, false, false},
    {"LEDVER",     GaugeType::VerticalLed,   true,  true,  true,  true,  false, false, false, false, true,  false, false, false},
    {"LEDHOR",     GaugeType::HorizontalLed, true,  true,  true,  true,  false, false, false, false, true,  false, false, false},
    {"METERROUND", GaugeType::RoundMeter,    true,  true,  true,  false, true,  false, true,  true,  false, false, false, false},
    {"METERHALF",  GaugeType::HalfMeter,     true,  true,  true,  false, true,  false, true,  true,  false, false, false, false},
    {"SCOPENOR",   GaugeType::MonoScope,     true,  false, false, false, true,  false, false, false, false, true,  false, true},
    {"SCOPESTK",   GaugeType::StackedScope,  false, false, false, false, false, false, false, false, false, true,  true,  true},
    {"SCOPEMIX",   GaugeType::MixedScope,    false, false, false, false, false, false, false, false, false, true,  true,  true},
};
// clang-format on

const GaugeLayout* LayoutOf(std::string_view keyword) {
    for (const auto& layout : kLayouts)
        if (layout.keyword == keyword) return &layout;
    return nullptr;
}

const GaugeLayout* LayoutOf(GaugeType type) {
    for (const auto& layout : kLayouts)
        if (layout.type == type) return &layout;
    return nullptr;
}

constexpr std::string_view kDigits = "0123456789ABCDE";

/// A numbered key: VMI3, VCLA, and VMAV for the twelfth LED high value.
std::string NumberedKey(std::string_view stem, int index) {
    constexpr int kTwelfth = 11;
    if (stem == "VMA"sv && index == kTwelfth) return "VMAV";
    return std::string(stem) + kDigits[static_cast<size_t>(index)];
}

struct GroupKey {
    std::string_view key;
    bool BoardGroups::*flag;
};
constexpr GroupKey kGroupKeys[] = {
    {"GRPBRD", &BoardGroups::board}, {"GRPANN", &BoardGroups::annunciators}, {"GRPBAR", &BoardGroups::bars},
    {"GRPLED", &BoardGroups::leds},  {"GRPMTR", &BoardGroups::meters},       {"GRPSCP", &BoardGroups::scopes},
};

QStringList EmptyTexts(int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) texts.push_back(QString());
    return texts;
}

class GaugeReader {
public:
    GaugeReader(const AtomReader& reader, const RegisterEntry& entry, const GaugeLayout& layout)
        : m_reader(reader), m_fields(reader, entry), m_layout(layout), m_entry(entry) {}

    /// Reads every key; answers false when the gauge is well formed but must be skipped.
    bool Read(DEVBOARD& gauge, const DisplayableItem& displayable) {
        if (m_fields.PositionalCount() > 0)
            m_reader.Fail(RegisterText::UnexpectedToken, m_fields.Positional(0));
        if (!m_fields.Nested().empty())
            m_reader.Fail(RegisterText::UnexpectedToken, m_fields.Nested().front()->keyword);
        const int languages = m_reader.LanguageCount();
        gauge.type = m_layout.type;
        gauge.shown = m_fields.Flag("ACTI", true) ? 1 : 0;
        gauge.names = Texts("NAME");
        if (m_layout.unit) gauge.units = Texts("UNIT");
        if (const RegisterArgument* rcts = m_fields.Key("RCTS")) {
            constexpr size_t kCorners = 4;
            if (rcts->values.size() != kCorners) m_reader.Fail(RegisterText::NumberExpected, rcts->atom);
            int32_t* corners[kCorners] = {&gauge.rect.left, &gauge.rect.top, &gauge.rect.right,
                                          &gauge.rect.bottom};
            for (size_t i = 0; i < kCorners; ++i)
                *corners[i] = static_cast<int32_t>(m_reader.Number(rcts->values[i]));  // written unsigned
        }
        std::vector<bool> keep;
        if (m_layout.singleVariable) {
            gauge.variables.push_back(Name("VAR0"));
            gauge.titles = Texts("TIT0");
            keep.push_back(displayable(gauge.variables.front()));
        }
        if (m_layout.range) {
            gauge.lowValues.push_back(Word("VMI0"));
            gauge.highValues.push_back(Word("VMA0"));
        }
        if (m_layout.centre) gauge.centreValue = Word("VCE0");
        if (m_layout.alarms) {
            gauge.alarmLow = Word("AMI0");
            gauge.alarmHigh = Word("AMA0");
        }
        if (m_layout.hysteresis) gauge.alarmHysteresis = Word("AHY0");
        if (m_layout.alarms) {
            gauge.lowAlarmColour = Colour("ALC0");
            gauge.normalColour = Colour("ANC0");
            gauge.highAlarmColour = Colour("AHC0");
        }
        if (m_layout.meterColours) {
            gauge.backgroundColour = Colour("BAKC");
            gauge.labelColour = Colour("LBLC");
            gauge.needleColour = Colour("NDC0");
        }
        if (m_layout.graduations) {
            gauge.firstCount = Count("NBET");
            gauge.secondCount = Count("NBTI");
        }
        if (m_layout.segments) {
            for (int n = 0; n < kMaxLedSegments && m_fields.Key(NumberedKey("VMI", n)); ++n) {
                gauge.lowValues.push_back(Word(NumberedKey("VMI", n)));
                gauge.highValues.push_back(Word(NumberedKey("VMA", n)));
                gauge.colourCodes.push_back(m_reader.Number(Single(NumberedKey("VCL", n))));
            }
            if (gauge.lowValues.empty()) Missing("VMI0");
        }
        if (m_layout.channels) {
            for (int n = 0; n < kMaxScopeChannels && m_fields.Key(NumberedKey("VAR", n)); ++n) {
                gauge.variables.push_back(Name(NumberedKey("VAR", n)));
                gauge.titles.append(Texts(NumberedKey("TIT", n)));
                if (m_layout.channelRanges) {
                    gauge.lowValues.push_back(Word(NumberedKey("VMI", n)));
                    gauge.highValues.push_back(Word(NumberedKey("VMA", n)));
                }
                gauge.colourCodes.push_back(m_reader.Number(Single(NumberedKey("VCL", n))));
                keep.push_back(displayable(gauge.variables.back()));
            }
            if (gauge.variables.empty()) Missing("VAR0");
            gauge.firstCount = Count("TIMS");
            gauge.secondCount = Count("NTTI");
        }
        m_fields.Finish();

        DropChannels(gauge, keep, languages);
        return IsUsable(gauge);
    }

private:
    [[noreturn]] void Missing(std::string_view key) const {
        m_reader.Fail(RegisterText::MissingKey, std::string(key), m_entry.keyword.line);
    }
    const RegisterAtom& Single(std::string_view key) { return m_fields.Single(m_fields.Required(key)); }
    std::string Name(std::string_view key) { return m_reader.Name(Single(key)); }
    uint16_t Word(std::string_view key) {
        return static_cast<uint16_t>(m_reader.Number(Single(key), kMax16));
    }
    int32_t Colour(std::string_view key) { return static_cast<int32_t>(m_reader.Number(Single(key))); }
    int32_t Count(std::string_view key) {
        return static_cast<int32_t>(m_reader.Number(Single(key), kMaxCount));
    }
    QStringList Texts(std::string_view key) {
        const RegisterArgument* argument = m_fields.Key(key);
        return argument ? m_reader.Texts(*argument) : EmptyTexts(m_reader.LanguageCount());
    }

    /// Removes the channels whose item may not be displayed, with their titles, ranges and colours.
    void DropChannels(DEVBOARD& gauge, const std::vector<bool>& keep, int languages) const {
        for (size_t n = keep.size(); n-- > 0;) {
            if (keep[n]) continue;
            const auto at = static_cast<std::ptrdiff_t>(n);
            gauge.variables.erase(gauge.variables.begin() + at);
            const auto firstTitle = static_cast<qsizetype>(n) * languages;
            gauge.titles.erase(gauge.titles.begin() + firstTitle,
                               gauge.titles.begin() + firstTitle + languages);
            if (m_layout.channels) {
                gauge.colourCodes.erase(gauge.colourCodes.begin() + at);
                if (m_layout.channelRanges) {
                    gauge.lowValues.erase(gauge.lowValues.begin() + at);
                    gauge.highValues.erase(gauge.highValues.begin() + at);
                }
            }
        }
    }

    bool IsUsable(const DEVBOARD& gauge) const {
        if (gauge.variables.empty()) return false;
        for (size_t i = 0; i < gauge.lowValues.size(); ++i) {
            const bool ordered = m_layout.segments ? gauge.lowValues[i] <= gauge.highValues[i]
                                                   : gauge.lowValues[i] < gauge.highValues[i];
            if (!ordered) return false;
        }
        if (m_layout.centre &&
            (gauge.centreValue < gauge.lowValues.front() || gauge.centreValue > gauge.highValues.front()))
            return false;
        if (m_layout.alarms && gauge.alarmLow >= gauge.alarmHigh) return false;
        if (m_layout.hysteresis && gauge.alarmHysteresis > kMaxHysteresis) return false;
        if (m_layout.graduations && gauge.firstCount < kMinGraduations) return false;
        if (m_layout.time && (gauge.firstCount < kMinTimeSpan || gauge.secondCount < kMinGraduations))
            return false;
        return true;
    }

    const AtomReader& m_reader;
    EntryFields m_fields;
    const GaugeLayout& m_layout;
    const RegisterEntry& m_entry;
};

BoardRead ReadBoardParagraph(const RegisterSyntax& syntax, int languageCount,
                             const DisplayableItem& displayable) {
    BoardRead read;
    const RegisterParagraph* paragraph = syntax.Find(Paragraph::Board);
    if (!paragraph) return read;
    const AtomReader reader(RegisterText::AreaDashboard, nullptr, languageCount);
    bool groupsSeen = false;
    for (const auto& entry : paragraph->entries) {
        if (entry.keyword.text == "GROUPS"sv) {
            if (groupsSeen) reader.Fail(RegisterText::RepeatedEntry, entry.keyword);
            groupsSeen = true;
            EntryFields fields(reader, entry);
            if (fields.PositionalCount() > 0 || !fields.Nested().empty())
                reader.Fail(RegisterText::UnexpectedToken, entry.keyword);
            for (const auto& group : kGroupKeys)
                read.definition.groups.*group.flag = fields.Flag(group.key, true);
            fields.Finish();
            continue;
        }
        const GaugeLayout* layout = LayoutOf(entry.keyword.text);
        if (!layout) reader.Fail(RegisterText::UnknownKeyword, entry.keyword);
        DEVBOARD gauge;
        if (GaugeReader(reader, entry, *layout).Read(gauge, displayable)) {
            read.definition.gauges.push_back(std::move(gauge));
        } else {
            // The keyword's view points into the register text: copy the whole entry from there.
            read.skipped.emplace_back(entry.keyword.text.data(), entry.end - entry.begin);
        }
    }
    return read;
}

// ---------------------------------------------------------------- writing

class GaugeWriter {
public:
    explicit GaugeWriter(std::string& out) : m_out(out) {}

    void Key(std::string_view key) {
        if (m_count++ > 0) m_out += ',';
        m_out += key;
        m_out += '=';
    }
    void Flag(std::string_view key, bool value) {
        Key(key);
        m_out += value ? "TRUE"sv : "FALSE"sv;
    }
    void Unsigned(std::string_view key, uint32_t value) {
        Key(key);
        m_out += std::to_string(value);
    }
    void Word(std::string_view key, uint16_t value) { Formatted(key, "0x%.4" PRIX32, value); }
    void Colour(std::string_view key, int32_t value) {
        Formatted(key, "0x%.6" PRIX32, static_cast<uint32_t>(value));
    }
    void Name(std::string_view key, const std::string& name) {
        Key(key);
        m_out += name;
    }
    /// Texts of one language set; nothing when all are empty (texts default to empty).
    void Texts(std::string_view key, const QStringList& texts, qsizetype first, qsizetype count) {
        bool any = false;
        for (qsizetype i = first; i < first + count && i < texts.size(); ++i)
            any = any || !texts[i].isEmpty();
        if (!any) return;
        Key(key);
        if (count > 1) m_out += '(';
        for (qsizetype i = first; i < first + count; ++i) {
            if (i > first) m_out += ',';
            m_out += '"';
            const QByteArray utf8 = i < texts.size() ? texts[i].toUtf8() : QByteArray();
            m_out +=
                EncodeRegisterString(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
            m_out += '"';
        }
        if (count > 1) m_out += ')';
    }
    void Rect(const BoardRect& rect) {
        Key("RCTS");
        m_out += '(';
        m_out += std::to_string(static_cast<uint32_t>(rect.left)) + ',';
        m_out += std::to_string(static_cast<uint32_t>(rect.top)) + ',';
        m_out += std::to_string(static_cast<uint32_t>(rect.right)) + ',';
        m_out += std::to_string(static_cast<uint32_t>(rect.bottom));
        m_out += ')';
    }

private:
    void Formatted(std::string_view key, const char* format, uint32_t value) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, format, value);
        Key(key);
        m_out += buffer;
    }

    std::string& m_out;
    int m_count = 0;
};

void WriteGauge(std::string& out, const DEVBOARD& gauge, qsizetype languages) {
    const GaugeLayout* layout = LayoutOf(gauge.type);
    if (!layout) return;
    const auto at = [](const auto& vector, size_t i) { return i < vector.size() ? vector[i] : 0; };
    out += layout->keyword;
    out += '(';
    GaugeWriter w(out);
    w.Flag("ACTI", gauge.shown != 0);
    w.Texts("NAME", gauge.names, 0, languages);
    if (layout->unit) w.Texts("UNIT", gauge.units, 0, languages);
    w.Rect(gauge.rect);
    if (layout->singleVariable && !gauge.variables.empty()) {
        w.Name("VAR0", gauge.variables.front());
        w.Texts("TIT0", gauge.titles, 0, languages);
    }
    if (layout->range) {
        w.Word("VMI0", static_cast<uint16_t>(at(gauge.lowValues, 0)));
        w.Word("VMA0", static_cast<uint16_t>(at(gauge.highValues, 0)));
    }
    if (layout->centre) w.Word("VCE0", gauge.centreValue);
    if (layout->alarms) {
        w.Word("AMI0", gauge.alarmLow);
        w.Word("AMA0", gauge.alarmHigh);
    }
    if (layout->hysteresis) w.Word("AHY0", gauge.alarmHysteresis);
    if (layout->alarms) {
        w.Colour("ALC0", gauge.lowAlarmColour);
        w.Colour("ANC0", gauge.normalColour);
        w.Colour("AHC0", gauge.highAlarmColour);
    }
    if (layout->meterColours) {
        w.Colour("BAKC", gauge.backgroundColour);
        w.Colour("LBLC", gauge.labelColour);
        w.Colour("NDC0", gauge.needleColour);
    }
    if (layout->graduations) {
        w.Unsigned("NBET", static_cast<uint32_t>(gauge.firstCount));
        w.Unsigned("NBTI", static_cast<uint32_t>(gauge.secondCount));
    }
    if (layout->segments) {
        for (size_t n = 0; n < gauge.lowValues.size() && n < static_cast<size_t>(kMaxLedSegments); ++n) {
            w.Word(NumberedKey("VMI", static_cast<int>(n)), gauge.lowValues[n]);
            w.Word(NumberedKey("VMA", static_cast<int>(n)), static_cast<uint16_t>(at(gauge.highValues, n)));
            w.Unsigned(NumberedKey("VCL", static_cast<int>(n)), at(gauge.colourCodes, n));
        }
    }
    if (layout->channels) {
        for (size_t n = 0; n < gauge.variables.size() && n < static_cast<size_t>(kMaxScopeChannels); ++n) {
            const int c = static_cast<int>(n);
            w.Name(NumberedKey("VAR", c), gauge.variables[n]);
            w.Texts(NumberedKey("TIT", c), gauge.titles, static_cast<qsizetype>(n) * languages, languages);
            if (layout->channelRanges) {
                w.Word(NumberedKey("VMI", c), static_cast<uint16_t>(at(gauge.lowValues, n)));
                w.Word(NumberedKey("VMA", c), static_cast<uint16_t>(at(gauge.highValues, n)));
            }
            w.Unsigned(NumberedKey("VCL", c), at(gauge.colourCodes, n));
        }
        w.Unsigned("TIMS", static_cast<uint32_t>(gauge.firstCount));
        w.Unsigned("NTTI", static_cast<uint32_t>(gauge.secondCount));
    }
    out += ")\n";
}

}  // namespace

std::optional<BoardRead> ReadBoard(const RegisterSyntax& syntax, int languageCount,
                                   const DisplayableItem& displayable, RegisterError& error) {
    try {
        return ReadBoardParagraph(syntax, languageCount, displayable);
    } catch (const ReadFault& fault) {
        error = fault.error;
        return std::nullopt;
    }
}

std::string WriteBoardBody(const BoardDefinition& definition, std::span<const std::string> skipped,
                           int languageCount) {
    std::string out = "\n";
    out += "GROUPS(";
    GaugeWriter groups(out);
    for (const auto& group : kGroupKeys) groups.Flag(group.key, definition.groups.*group.flag);
    out += ")\n";
    for (const auto& gauge : definition.gauges) WriteGauge(out, gauge, std::max(1, languageCount));
    for (const auto& text : skipped) {
        out += text;
        out += '\n';
    }
    return out;
}

std::string_view GaugeKeyword(GaugeType type) {
    const GaugeLayout* layout = LayoutOf(type);
    return layout ? layout->keyword : std::string_view();
}
