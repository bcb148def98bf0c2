// CCorvTwr: transfers from another package into the open one. Items are matched by name; a
// value goes only to a stored item of the same kind and value type, through the item itself,
// so the item's own limits hold; texts follow the languages by id. Nothing is saved: the
// results are edits the next save offers to keep.
#include <QDir>
#include <QFileInfo>

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "register/register_reader.h"
#include "tuneware/corv_twr.h"
#include "tuneware/tuneware_dialogs.h"
#include "tuneware/tuneware_texts.h"

namespace {

/// Which parts of the items a transfer copies.
struct TransferParts {
    bool values = false;
    bool texts = false;
    bool onlyStored = false;       ///< texts of stored items only
    bool displaySettings = false;  ///< filters and user flags
    bool board = false;            ///< the source's dashboard, when it has gauges
};

constexpr TransferParts kImportModes[] = {
    {},                                  // 0: nothing
    {true, false, false, false, false},  // 1: values
    {false, true, false, false, false},  // 2: texts of every item
    {true, true, true, false, false},    // 3: values and texts of stored items
};
constexpr TransferParts kUpgrade{true, true, false, true, true};

constexpr uint16_t kConfigurationEntryStart = 2;
/// What an upgraded package's proposed name adds to its source's: a file name, never translated.
constexpr const char* kUpdatedSuffix = "_updated";

uint16_t WordAt(const ByteBuffer& b, size_t i) {
    return static_cast<uint16_t>(b[2 * i] | (b[2 * i + 1] << 8));
}
void PutWord(ByteBuffer& b, size_t i, uint16_t w) {
    b[2 * i] = static_cast<uint8_t>(w);
    b[2 * i + 1] = static_cast<uint8_t>(w >> 8);
}

/// The source's declarations by name, and its ids by name.
struct SourceItems {
    std::vector<ItemDecl> items;
    std::map<std::string, const ItemDecl*, std::less<>> byName;
    std::map<uint32_t, const ItemDecl*> byId;
};

std::optional<SourceItems> ReadItems(const std::string& text, int languageCount) {
    RegisterError error;
    const auto syntax = ParseRegisterSyntax(text, error);
    if (!syntax) return std::nullopt;
    const auto constants = ReadConstants(*syntax, RegisterRole::TuneWare, error);
    if (!constants) return std::nullopt;
    auto items =
        ReadData(*syntax, RegisterContext{RegisterRole::TuneWare, &*constants, languageCount}, error);
    if (!items) return std::nullopt;
    SourceItems source;
    source.items = std::move(*items);
    for (const ItemDecl& item : source.items) {
        source.byName[item.name] = &item;
        source.byId[item.dataId] = &item;
    }
    return source;
}

/// A configuration names items by data id: each id of the source becomes the id of the item of
/// the same name here. Nothing when one of them has no match.
std::optional<DataRecord> TranslateConfiguration(
    DataRecord record, const SourceItems& source,
    const std::function<std::optional<uint32_t>(std::string_view)>& idOf) {
    ByteBuffer& b = record.bytes;
    const size_t words = b.size() / 2;
    const size_t count = words > 1 ? WordAt(b, 1) : 0;
    for (size_t e = 0; e < count && kConfigurationEntryStart + e < words; ++e) {
        const size_t at = WordAt(b, kConfigurationEntryStart + e);
        if (at + 2 >= words) return std::nullopt;
        const uint32_t id = (static_cast<uint32_t>(WordAt(b, at + 2)) << 16) | WordAt(b, at + 1);
        if (WordAt(b, at + 1) == 0 || (id >> 16) == 0) continue;  // no item, or a system item
        const auto found = source.byId.find(id);
        if (found == source.byId.end()) return std::nullopt;
        const auto here = idOf(found->second->name);
        if (!here) return std::nullopt;
        PutWord(b, at + 1, static_cast<uint16_t>(*here));
        PutWord(b, at + 2, static_cast<uint16_t>(*here >> 16));
    }
    return record;
}

int IndexOf(const std::vector<uint32_t>& languages, uint32_t id) {
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == id) return static_cast<int>(i);
    return -1;
}

void AddList(QString& text, int title, const QStringList& names) {
    if (names.isEmpty()) return;
    text += QLatin1String("\n\n") + LoadResString(title) + QLatin1String("\n  ") +
            names.join(QStringLiteral(", "));
}

}  // namespace

bool CCorvTwr::BeginTransfer() {
    if (!m_open) return false;
    if (!m_machine.MarkedRecords().empty()) SaveWithPrompt(TwrSave::All);
    return true;
}

namespace {

/// For every language of the destination, the source language its texts come from (-1: none).
std::vector<int> LanguageSources(const std::vector<uint32_t>& here, int currentIndex,
                                 const std::vector<uint32_t>& there, int mode) {
    std::vector<int> from(here.size(), -1);
    if (mode == LanguageMode::None) return from;
    const int english = IndexOf(there, kEnglish);
    const int current =
        currentIndex < static_cast<int>(here.size()) ? IndexOf(there, here[currentIndex]) : -1;
    for (size_t i = 0; i < here.size(); ++i) {
        from[i] = IndexOf(there, here[i]);
        if (from[i] >= 0) continue;
        if (mode == LanguageMode::Current) from[i] = current;
        if (mode == LanguageMode::English || from[i] < 0) from[i] = english >= 0 ? english : 0;
    }
    return from;
}

}  // namespace

int CCorvTwr::Transfer(const Source& source, int partsIndex, bool offerNoTexts) {
    const TransferParts parts = partsIndex < 0 ? kUpgrade : kImportModes[partsIndex];
    const auto from = ReadItems(source.file.registerText, static_cast<int>(source.access.languages.size()));
    if (!from) {
        Tell(FormatResString(TwrText::NothingToImport, QFileInfo(source.path).completeBaseName()),
             Box::IconError);
        return 0;
    }

    std::vector<int> languageFrom;
    if (parts.texts) {
        bool all = true;
        for (uint32_t language : m_access.languages)
            all = all && IndexOf(source.access.languages, language) >= 0;
        const bool current = m_languageIndex < static_cast<int>(m_access.languages.size()) &&
                             IndexOf(source.access.languages, m_access.languages[m_languageIndex]) >= 0;
        int allowed = all ? (LanguageMode::Current | LanguageMode::Matching)
                          : (current ? LanguageMode::Current : LanguageMode::English);
        if (offerNoTexts) allowed |= LanguageMode::None;
        const bool currentIsFirst = m_languageIndex == 0;
        int mode = DefaultLanguageMode(allowed, currentIsFirst);
        if (languageModeChoice) {
            mode = *languageModeChoice;
        } else if (TunewareDialogs* dialogs = GetTunewareDialogs()) {
            mode = dialogs->SelectLanguageMode(allowed, currentIsFirst);
        }
        languageFrom = LanguageSources(m_access.languages, m_languageIndex, source.access.languages, mode);
    }

    const auto idHere = [this](std::string_view name) -> std::optional<uint32_t> {
        const ItemInfo* info = FindItem(name);
        if (!info) return std::nullopt;
        return info->dataId;
    };
    m_machine.FireTransferEvent(true);
    QStringList refused, clamped, missing;
    int touched = 0;
    for (const ItemDecl& item : m_tunewareItems) {
        const auto found = from->byName.find(item.name);
        if (found == from->byName.end()) continue;
        const ItemDecl& theirs = *found->second;
        ImportedItem import;
        import.dataId = item.dataId;
        const bool matches = theirs.kind == item.kind && theirs.valueType == item.valueType;
        if (parts.values && item.saved && matches && theirs.saved) {
            const DataRecord* record = source.data.Find(theirs.dataId);
            std::optional<DataRecord> value = record ? std::optional<DataRecord>(*record) : std::nullopt;
            if (value && item.kind == decl::ItemKind::Configuration)
                value = TranslateConfiguration(std::move(*value), *from, idHere);
            if (!value) missing << QString::fromStdString(item.name);
            import.record = std::move(value);
        }
        const bool textsHere = parts.texts && (!parts.onlyStored || item.saved);
        if (textsHere) {
            const auto mode = static_cast<uint8_t>(item.display.textMode);
            for (size_t i = 0; i < languageFrom.size(); ++i) {
                const int j = languageFrom[i];
                const bool has = j >= 0;
                auto text = [&](const RegisterTexts& texts, uint8_t bit) -> std::optional<QString> {
                    if (!has || !(mode & bit) || j >= texts.size()) return std::nullopt;
                    return texts[j];
                };
                import.titles.push_back(
                    text(theirs.display.title, static_cast<uint8_t>(decl::TextMode::Title)));
                import.helps.push_back(text(theirs.display.help, static_cast<uint8_t>(decl::TextMode::Help)));
            }
        }
        if (parts.displaySettings) {
            if (item.kind == decl::ItemKind::Variable && theirs.kind == item.kind)
                import.filter = theirs.display.filter;
            import.userFlag = theirs.display.userFlag;
        }
        if (!import.record && import.titles.empty() && !import.filter && !import.userFlag) continue;
        switch (m_machine.ImportItem(import)) {
            case ImportOutcome::Refused:
                refused << QString::fromStdString(item.name);
                break;
            case ImportOutcome::Clamped:
                clamped << QString::fromStdString(item.name);
                ++touched;
                break;
            case ImportOutcome::Taken:
                ++touched;
                break;
        }
    }
    if (parts.board && m_boardLoaded) {
        // The older package's dashboard replaces the base's; a source without gauges leaves it.
        const auto board = ReadBoardOf(source);
        if (board && !board->gauges.empty()) {
            m_machine.LoadBoardDefinition(*board);
            ++touched;
        }
    }
    m_machine.FireTransferEvent(false);

    const QString sourceName = QFileInfo(source.path).completeBaseName();
    QString report = partsIndex < 0 ? LoadResString(TwrText::UpgradeDone)
                                    : FormatResString(TwrText::ImportReport, sourceName);
    AddList(report, TwrText::ImportRefused, refused);
    AddList(report, TwrText::ImportClamped, clamped);
    AddList(report, TwrText::ImportMissing, missing);
    Tell(report, touched > 0 ? Box::IconInformation : Box::IconWarning);
    return touched > 0 ? 1 : 0;
}

int CCorvTwr::ImportData(int mode) {
    if (mode < 1 || mode >= static_cast<int>(std::size(kImportModes)) || !BeginTransfer()) return 0;
    const auto source = AskSource();
    if (!source) return 0;
    return Transfer(*source, mode, false);
}

int CCorvTwr::Upgrade(const QString& path) {
    if (!BeginTransfer()) return 0;
    auto source = path.isEmpty() ? AskSource() : ReadSource(path);
    if (!source) return 0;
    const QString sourceName = QFileInfo(source->path).completeBaseName();
    if (ShowBox(LoadResString(TwrText::UpgradeConfirm).arg(GetName(), sourceName),
                Box::YesNo | Box::IconQuestion) != Answer::Yes)
        return 0;
    if (source->access.firmware != m_access.firmware) {
        Tell(FormatResString(TwrText::UpgradeOtherFirmware, sourceName), Box::IconError);
        return 0;
    }
    const int done = Transfer(*source, -1, true);
    // Both inputs stay as they are: the next save proposes a new name beside the source.
    m_suggestedSave = QDir(QFileInfo(source->path).absolutePath())
                          .filePath(sourceName + QLatin1String(kUpdatedSuffix) + QLatin1String(".CrvTwr"));
    return done;
}

int CCorvTwr::ImportBySupport() {
    if (!BeginTransfer()) return 0;
    const auto source = AskSource();
    if (!source) return 0;
    importSource = source->file.dataImage;
    importResult.reset();
    m_machine.FireTransferEvent(true);
    int done = 0;
    // The object's actions read the source and hand back the converted image before it returns.
    if (m_machine.RunImportSupport() && importResult && ReplaceDataImage(*importResult)) {
        // The items take the new values as edits; their references stay, so saving is offered.
        for (const ItemDecl& item : m_tunewareItems) {
            const DataRecord* record = m_data.Find(item.dataId);
            if (record == nullptr) continue;
            ImportedItem import;
            import.dataId = item.dataId;
            import.record = *record;
            m_machine.ImportItem(import);
        }
        done = 1;
    }
    m_machine.FireTransferEvent(false);
    importSource.reset();
    importResult.reset();
    return done;
}
