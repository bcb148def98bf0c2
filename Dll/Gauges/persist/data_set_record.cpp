// The data-set record (type 9998): name, channels, units, history length, alarm settings
// data-set-wide and per channel. Restoring defines the set once per saved id.

#include "persist/persistence.h"

#include "datasets/data_set.h"

#include <cstring>

namespace dk {
namespace {

constexpr int kFixed = 1432;
enum Offset : int {
    kChannels = 16,
    kName = 20,
    kHistory = 84,
    kUnits = 88,
    kSpare = 104,
    kSavedId = 108,
    kMask = 112,
    kAlarms = 116,
    kSetpoint = 368,
    kHysteresis1 = 372,
    kHysteresis2 = 376,
    kNormalText = 380,
    kAnyChannelLimits = 396,
    kNames = 400,
    kCheck = 1424,
    kBad = 1428,
};
constexpr int kAlarmEntry = 36;  // float limit, 32-byte message
constexpr int kNameWidth = 32;
constexpr int kNormalWidth = 16;
/// A restored set keeps at most this many samples of history per channel.
constexpr int kMaxRestoredHistory = 1 << 20;

QByteArray AlarmEntryBytes(const AlarmEntry& entry) {
    QByteArray bytes(kAlarmEntry, '\0');
    std::memcpy(bytes.data(), &entry.limit, sizeof entry.limit);
    std::memcpy(bytes.data() + 4, entry.text, strnlen(entry.text, sizeof entry.text - 1));
    return bytes;
}

void ReadAlarmEntry(const QByteArray& bytes, int at, AlarmEntry* entry) {
    std::memcpy(&entry->limit, bytes.constData() + at, sizeof entry->limit);
    const std::size_t n = strnlen(bytes.constData() + at + 4, sizeof entry->text - 1);
    std::memset(entry->text, 0, sizeof entry->text);
    std::memcpy(entry->text, bytes.constData() + at + 4, n);
}

std::vector<float> FloatsOf(const float* values, int n) {
    return std::vector<float>(values, values + n);
}
std::vector<std::int32_t> WordsOf(const int* values, int n) {
    return std::vector<std::int32_t>(values, values + n);
}

}  // namespace

bool SaveDataSetRecord(QIODevice* file, const DynDataSet& set) {
    RecordOut out(kDataSetRecord, 0, kFixed);
    const int n = set.channels;
    out.Int(kChannels, n);
    out.Text(kName, 64, set.name);
    out.Int(kHistory, static_cast<std::int32_t>(set.length));
    out.Text(kUnits, 16, set.units);
    out.Word(kSpare, set.spare);
    out.Int(kSavedId, set.id);
    out.Word(kMask, set.kinds);
    for (int k = 0; k < kAlarmKinds; ++k) {
        out.Float(kAlarms + k * kAlarmEntry, set.alarms[k].limit);
        out.Text(kAlarms + k * kAlarmEntry + 4, 32, set.alarms[k].text);
    }
    out.Float(kSetpoint, set.setpoint);
    out.Float(kHysteresis1, set.hysteresis1);
    out.Float(kHysteresis2, set.hysteresis2);
    out.Text(kNormalText, kNormalWidth, set.normal);
    out.Int(kAnyChannelLimits, set.anyChannelLimits);
    for (int c = 0; c < kMaxChannels; ++c) {
        out.Text(kNames + c * kNameWidth, kNameWidth, set.names[c]);
    }
    out.Int(kCheck, set.check);
    out.Int(kBad, set.bad);
    for (int k = 0; k < kAlarmKinds; ++k) {
        QByteArray entries;
        for (int c = 0; c < n; ++c) {
            entries += AlarmEntryBytes(set.channelAlarms[k][c]);
        }
        out.Bytes(entries);
    }
    out.FloatArray(FloatsOf(set.channelSetpoint, n));
    out.FloatArray(FloatsOf(set.channelHysteresis1, n));
    out.FloatArray(FloatsOf(set.channelHysteresis2, n));
    out.Array(WordsOf(set.ownLimits, n));
    out.Array(WordsOf(set.channelCheck, n));
    QByteArray normals;
    for (int c = 0; c < n; ++c) {
        QByteArray text(kNormalWidth, '\0');
        std::memcpy(text.data(), set.channelNormal[c], strnlen(set.channelNormal[c], kNormalWidth - 1));
        normals += text;
    }
    out.Bytes(normals);
    return out.WriteTo(file);
}

int RestoreDataSetRecord(QIODevice* file, int length) {
    const auto in = RecordIn::Read(file, length, kFixed);
    if (!in) {
        return Unreadable(file);
    }
    const int n = in->Int(kChannels);
    const int savedId = in->Int(kSavedId);
    const int history = in->Int(kHistory);
    if (n < 1 || n > kMaxChannels || savedId < 1 || savedId > kMaxDataSets || history < 0 ||
        history > kMaxRestoredHistory) {
        return Unreadable(file);
    }
    // The per-channel arrays follow; all of them are read before anything is defined.
    std::vector<QByteArray> channelAlarms(kAlarmKinds);
    for (QByteArray& entries : channelAlarms) {
        if (!RecordIn::ReadBytes(file, n * kAlarmEntry, &entries)) {
            return Unreadable(file);
        }
    }
    std::vector<float> setpoints, hysteresis1, hysteresis2;
    std::vector<std::int32_t> ownLimits, channelCheck;
    QByteArray normals;
    if (!RecordIn::ReadFloats(file, n, &setpoints) || !RecordIn::ReadFloats(file, n, &hysteresis1) ||
        !RecordIn::ReadFloats(file, n, &hysteresis2) || !RecordIn::ReadArray(file, n, &ownLimits) ||
        !RecordIn::ReadArray(file, n, &channelCheck) ||
        !RecordIn::ReadBytes(file, n * kNormalWidth, &normals)) {
        return Unreadable(file);
    }
    RestoreState& state = Restoring();
    int id = state.sets[static_cast<std::size_t>(savedId)];
    if (FindDataSet(id) == nullptr) {
        char names[kMaxChannels][kNameWidth] = {};
        for (int c = 0; c < n; ++c) {
            const std::string name = in->Text(kNames + c * kNameWidth, kNameWidth);
            std::memcpy(names[c], name.data(), name.size());
        }
        id = WRDefineDynDataSet(in->Text(kName, 64).c_str(), n, in->Text(kUnits, 16).c_str(), &names[0][0],
                                history, nullptr);
        if (id == 0) {
            state.current = 0;
            return 0;
        }
        state.sets[static_cast<std::size_t>(savedId)] = id;
    }
    DynDataSet* set = FindDataSet(id);
    set->kinds = in->Word(kMask) & ((1u << kAlarmKinds) - 1);
    for (int k = 0; k < kAlarmKinds; ++k) {
        set->alarms[k].limit = in->Float(kAlarms + k * kAlarmEntry);
        CopyText(set->alarms[k].text, in->Text(kAlarms + k * kAlarmEntry + 4, 32).c_str());
    }
    set->setpoint = in->Float(kSetpoint);
    set->hysteresis1 = in->Float(kHysteresis1);
    set->hysteresis2 = in->Float(kHysteresis2);
    CopyText(set->normal, in->Text(kNormalText, kNormalWidth).c_str());
    set->anyChannelLimits = in->Int(kAnyChannelLimits) != 0 ? 1 : 0;
    set->check = in->Int(kCheck) != 0 ? 1 : 0;
    set->bad = in->Int(kBad) != 0 ? 1 : 0;
    set->display = nullptr;
    for (int k = 0; k < kAlarmKinds; ++k) {
        for (int c = 0; c < n; ++c) {
            ReadAlarmEntry(channelAlarms[static_cast<std::size_t>(k)], c * kAlarmEntry,
                           &set->channelAlarms[k][c]);
        }
    }
    for (int c = 0; c < n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        set->channelSetpoint[c] = setpoints[i];
        set->channelHysteresis1[c] = hysteresis1[i];
        set->channelHysteresis2[c] = hysteresis2[i];
        set->ownLimits[c] = ownLimits[i] != 0 ? 1 : 0;
        set->channelCheck[c] = channelCheck[i] != 0 ? 1 : 0;
        const std::size_t len = strnlen(normals.constData() + c * kNormalWidth, kNormalWidth - 1);
        std::memset(set->channelNormal[c], 0, kNormalWidth);
        std::memcpy(set->channelNormal[c], normals.constData() + c * kNormalWidth, len);
    }
    state.current = id;
    return id;
}

}  // namespace dk
