#pragma once
/// The cipher key: 16 plain ASCII characters whose bytes, read as four little-endian words, are
/// the 128-bit key. The program's key text is the setting "CipherKey" of "Corvane.ini" beside
/// the program (shipped with the value that the shipped files use). The key text is a secret: it
/// is never shown, logged or written anywhere by the program. A value that is not exactly 16
/// printable ASCII characters is refused, and the program then has no key.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class CipherKey {
public:
    static constexpr size_t kTextLength = 16;

    /// The key of a text, or nothing when the text is not 16 printable ASCII characters.
    static std::optional<CipherKey> FromText(std::string_view text);
    /// Words as given (for the published test vectors).
    static CipherKey FromWords(const std::array<uint32_t, 4>& words) { return CipherKey(words); }

    [[nodiscard]] uint32_t Word(unsigned index) const { return m_words[index & 3]; }

private:
    explicit CipherKey(const std::array<uint32_t, 4>& words) : m_words(words) {}
    std::array<uint32_t, 4> m_words;
};

/// The name of the settings file beside the program and of the key's setting in it.
inline constexpr const char* kProgramSettingsFile = "Corvane.ini";
inline constexpr const char* kCipherKeySetting = "CipherKey";

/// The key of a settings file (its "CipherKey"), or nothing when missing or refused.
std::optional<CipherKey> CipherKeyFromSettingsFile(const QString& iniPath);

/// The program's key, read from the settings file beside the program on first use. Null when
/// that file or its value is missing or refused.
const CipherKey* ProgramCipherKey();
/// Points the program's key at another settings file (tests, tools); read again at once.
void UseCipherKeyFile(const QString& iniPath);
