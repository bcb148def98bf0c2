// Reading the update manifest with the register tokenizer.
#include "shell/updates/update_manifest.h"

#include "Platform/ByteReader.h"
#include "Platform/Profile.h"
#include "Platform/Text.h"
#include "register/text_scanner.h"
#include "shell/updates/update_version.h"

#include <optional>

namespace {
constexpr int32_t kNewestManifestVersion = 1;
constexpr size_t kVersionLength = 4;
constexpr char kControlLimit = 0x20;
constexpr char kDelete = 0x7F;

constexpr std::string_view kProgramSection = "CORVANE";
constexpr std::string_view kUpdateKey = "UPDATE";
constexpr std::string_view kPackageKey = "PACKAGE";
constexpr std::string_view kDomainKey = "DOMAINE";
constexpr std::string_view kMachineKey = "MACHINE";
constexpr std::string_view kCorvaneKey = "CORVANE";

constexpr const char* kPackagesSection = "Packages";
constexpr const char* kVersionValue = "Version";

int LanguageOf(std::string_view text) {
    return static_cast<int>(ParseVersionPart(text).value_or(0));
}

QString SafePath(std::string_view path) {
    return IsSafeServerPath(path) ? FromCp1252(path) : QString();
}

/// The manifest's tokens, one at a time; the current token is null once the text is exhausted.
class ManifestReader {
public:
    ManifestReader(std::string_view text, const ManifestContext& context, std::vector<UpdateRecord>& records)
        : m_scanner(text), m_context(context), m_records(records) {}

    void Read() {
        m_token = m_scanner.FirstToken();
        if (!IsChar('[') || !Next()) return;
        if (!ParseProgramSection()) return;
        while (IsChar('[') && Next()) {
            if (!ParseMachineSection()) return;
        }
    }

private:
    bool Next() {
        m_token = m_scanner.NextToken();
        return m_token != nullptr;
    }
    [[nodiscard]] bool IsChar(char c) const { return m_token != nullptr && m_token->Is(c); }
    /// The current token is c; moves past it.
    bool Take(char c) { return IsChar(c) && Next(); }
    /// The current token is the word w; moves past it.
    bool TakeWord(std::string_view w) { return m_token != nullptr && m_token->IsWord(w) && Next(); }
    /// A value (a word or a quoted string); moves past it. A value at the very end of the text
    /// leaves the reader exhausted.
    std::optional<std::string_view> TakeValue() {
        if (m_token == nullptr || m_token->kind == TextToken::Kind::Char) return std::nullopt;
        const std::string_view value = m_token->text;
        Next();
        return value;
    }
    /// KEY = value, the value followed by another token.
    std::optional<std::string_view> TakeSetting(std::string_view key) {
        if (!TakeWord(key) || !Take('=')) return std::nullopt;
        auto value = TakeValue();
        if (!value || m_token == nullptr) return std::nullopt;
        return value;
    }
    /// KEY = version, a version that is not 0 and is followed by another token.
    std::optional<std::string_view> TakeVersion(std::string_view key) {
        auto value = TakeSetting(key);
        if (!value || ParseVersionString(*value) == 0) return std::nullopt;
        return value;
    }

    /// PACKAGE = language , file , comment lines up to the next section or the end of the text.
    std::optional<std::vector<UpdatePackage>> ReadPackages() {
        std::vector<UpdatePackage> packages;
        while (m_token != nullptr && !IsChar('[')) {
            if (!TakeWord(kPackageKey) || !Take('=')) return std::nullopt;
            const auto language = TakeValue();
            if (!language || !Take(',')) return std::nullopt;
            const auto file = TakeValue();
            if (!file || !Take(',')) return std::nullopt;
            const auto comment = TakeValue();
            if (!comment) return std::nullopt;
            packages.push_back({LanguageOf(*language), SafePath(*file), SafePath(*comment), {}});
        }
        return packages;
    }

    bool ParseProgramSection() {
        if (!TakeWord(kProgramSection) || !Take(']')) return false;
        const auto update = TakeVersion(kUpdateKey);
        if (!update) return false;
        auto packages = ReadPackages();
        if (!packages) return false;
        if (m_context.programVersion < ParseVersionString(*update)) {
            m_records.push_back({QString(), FormatVersion(m_context.programVersion), FromCp1252(*update),
                                 std::move(*packages)});
        }
        return true;
    }

    bool ParseMachineSection() {
        const auto section = TakeValue();
        if (!section || !Take(']')) return false;
        if (!TakeSetting(kDomainKey)) return false;
        const auto machine = TakeSetting(kMachineKey);
        if (!machine) return false;
        const auto from = TakeVersion(kCorvaneKey);
        if (!from) return false;
        const auto update = TakeVersion(kUpdateKey);
        if (!update) return false;
        auto packages = ReadPackages();
        if (!packages) return false;

        const QString installed =
            m_context.installedVersion ? m_context.installedVersion(FromCp1252(*section)) : QString();
        if (installed.isEmpty()) return true;
        if (ParseVersionString(ToCp1252(installed)) < ParseVersionString(*update)) {
            m_records.push_back(
                {FromCp1252(*machine), FromCp1252(*from), FromCp1252(*update), std::move(*packages)});
        }
        return true;
    }

    CTextScanner m_scanner;
    const ManifestContext& m_context;
    std::vector<UpdateRecord>& m_records;
    const TextToken* m_token = nullptr;
};
}  // namespace

void ParseUpdateManifest(std::span<const uint8_t> deciphered, const ManifestContext& context,
                         std::vector<UpdateRecord>& records) {
    ByteReader reader(deciphered);
    const int32_t version = reader.I32();
    if (reader.Failed() || version > kNewestManifestVersion) return;
    const auto text = deciphered.subspan(kVersionLength);
    ManifestReader(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), context,
                   records)
        .Read();
}

QString InstalledPackageVersion(const QString& section) {
    return Profile::GetString(QLatin1String(kPackagesSection) + u'/' + Profile::EscapeKey(section),
                              QLatin1String(kVersionValue));
}

bool IsSafeServerPath(std::string_view path) {
    size_t segmentStart = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size()) {
            const char c = path[i];
            if ((c >= 0 && c < kControlLimit) || c == kDelete) return false;
            if (c != '/' && c != '\\') continue;
        }
        if (path.substr(segmentStart, i - segmentStart) == "..") return false;
        segmentStart = i + 1;
    }
    return true;
}
