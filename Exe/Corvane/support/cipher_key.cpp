// The program's cipher key, from its settings file.
#include "support/cipher_key.h"

#include "Platform/Module.h"

#include <QSettings>

namespace {
constexpr char kFirstPrintable = 0x20;
constexpr char kLastPrintable = 0x7E;

struct KeyState {
    bool loaded = false;
    std::optional<CipherKey> key;
};

KeyState& State() {
    static KeyState state;
    return state;
}
}  // namespace

std::optional<CipherKey> CipherKey::FromText(std::string_view text) {
    if (text.size() != kTextLength) return std::nullopt;
    std::array<uint32_t, 4> words{};
    for (size_t i = 0; i < kTextLength; ++i) {
        const char c = text[i];
        if (c < kFirstPrintable || c > kLastPrintable) return std::nullopt;
        words[i / 4] |= static_cast<uint32_t>(static_cast<uint8_t>(c)) << (8 * (i % 4));
    }
    return CipherKey(words);
}

std::optional<CipherKey> CipherKeyFromSettingsFile(const QString& iniPath) {
    QSettings settings(iniPath, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return std::nullopt;
    const QVariant value = settings.value(QLatin1String(kCipherKeySetting));
    if (!value.isValid()) return std::nullopt;
    const QString text = value.toString();
    // Only ASCII passes FromText, so Latin-1 loses nothing that counts.
    const QByteArray bytes = text.toLatin1();
    if (bytes.size() != text.size()) return std::nullopt;
    return CipherKey::FromText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

const CipherKey* ProgramCipherKey() {
    KeyState& state = State();
    if (!state.loaded) {
        state.key =
            CipherKeyFromSettingsFile(Module::ProgramFolder() + u'/' + QLatin1String(kProgramSettingsFile));
        state.loaded = true;
    }
    return state.key ? &*state.key : nullptr;
}

void UseCipherKeyFile(const QString& iniPath) {
    KeyState& state = State();
    state.key = CipherKeyFromSettingsFile(iniPath);
    state.loaded = true;
}
