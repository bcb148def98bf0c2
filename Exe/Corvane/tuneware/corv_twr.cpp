// CCorvTwr: opening, checking, the data image, saving and closing.
#include "tuneware/corv_twr.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "register/register_message.h"
#include "register/register_texts.h"
#include "support/cipher_key.h"
#include "support/whole_file.h"
#include "tuneware/tuneware_texts.h"

namespace {

// Word 0 of a map is its byte length, 1 the line count, 2 the column count and 3 the flags. After
// the header come the line scale, the column scale and then lines * columns words.
constexpr uint16_t kMapHeaderWords = 9;
constexpr uint16_t kLineFixed = 0x01 | 0x04;    // truncated or majorated: the line scale may stay flat
constexpr uint16_t kColumnFixed = 0x02 | 0x08;  // the same for the column scale
constexpr uint32_t kOriginMask = 0xFFFF0000u;

// The low byte comes first: 34 12 gives 0x1234. The index counts words, and the caller must know
// that the word lies inside the bytes.
uint16_t WordAt(const ByteBuffer& bytes, size_t index) {
    return static_cast<uint16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
}

/// A word image whose first word is its byte length.
bool IsWordImage(const DataRecord& record) {
    const size_t size = record.bytes.size();
    // The size is tested before the first word is read. That word has 16 bits, so no image longer
    // than 65534 bytes can pass.
    return record.form == DataRecord::WordImage && size >= 2 && size % 2 == 0 &&
           WordAt(record.bytes, 0) == size;
}

// Strict growth: 10, 20, 20 fails, while no value or a single one passes. The words from first to
// first + count must exist.
bool Grows(const ByteBuffer& b, size_t first, size_t count) {
    for (size_t i = first + 1; i < first + count; ++i)
        if (WordAt(b, i) <= WordAt(b, i - 1)) return false;
    return true;
}

}  // namespace

// jobFolder copies the parameter and m_machinesFolder moves from it. Members are initialised in
// the order the class declares them, so jobFolder has to be declared first.
CCorvTwr::CCorvTwr(MachineObjects& machine, ActionLibraries& libraries, QString machinesFolder)
    : jobFolder(machinesFolder),
      m_machine(machine),
      m_libraries(libraries),
      m_machinesFolder(std::move(machinesFolder)) {}

// ---------------------------------------------------------------- messages

bool CCorvTwr::Fail(const RegisterError& error) {
    Tell(RegisterErrorMessage(m_machine.MachineName(), error), Box::IconError);
    return false;
}

void CCorvTwr::Tell(const QString& text, int style) {
    if (m_quiet) return;  // a bulk job lists its refusals in its summary instead
    ShowBox(text, style);
}

// ---------------------------------------------------------------- names

QString CCorvTwr::GetName() const {
    return m_open ? QFileInfo(m_path).completeBaseName() : QString();
}

QString CCorvTwr::GetFolderPath() const {
    return m_open ? QFileInfo(m_path).absolutePath() : m_machinesFolder;
}

void CCorvTwr::SetOwnership(std::string domain, std::string possessor) {
    // Setting the values already present raises no flag, so it does not lead to a save question.
    if (domain == m_file.domain && possessor == m_file.possessor) return;
    m_file.domain = std::move(domain);
    m_file.possessor = std::move(possessor);
    modifiedFlags |= TwrModified::Any | TwrModified::Ownership;
}

// ---------------------------------------------------------------- opening

bool CCorvTwr::ReadPackage(const QString& path, TuneWareFile& file) {
    // The caller's file is assigned only after the package has been deciphered, so a failure
    // leaves it untouched.
    const QString title = FormatResString(TwrText::CannotOpen, QFileInfo(path).fileName());
    if (!ProgramCipherKey()) {
        Tell(title + QLatin1Char('\n') + LoadResString(TwrText::NoKey), Box::IconError);
        return false;
    }
    auto bytes = ReadWholeFile(path, true);
    if (!bytes) return false;
    PackageFault fault = PackageFault::None;
    auto parsed = TuneWareFile::Decipher(std::move(*bytes), fault);
    if (!parsed) {
        // Any fault not named below is reported as damage.
        int reason = TwrText::Damaged;
        if (fault == PackageFault::NotAPackage) reason = TwrText::NotAPackage;
        if (fault == PackageFault::Truncated) reason = TwrText::Truncated;
        if (fault == PackageFault::Version) reason = TwrText::UnknownVersion;
        Tell(title + QLatin1Char('\n') + LoadResString(reason), Box::IconError);
        return false;
    }
    file = std::move(*parsed);
    return true;
}

bool CCorvTwr::ImagesFit(const TuneWareFile& file, const AccessDecl& access,
                         std::optional<ApplicationDataImage>& data) {
    // Images and variants are paired by index, so equal counts come first. The single application
    // image then has to fit the system software of every variant.
    if (file.systemImages.size() != access.variants.size()) return false;
    for (size_t i = 0; i < access.variants.size(); ++i) {
        const VariantDecl& v = access.variants[i];
        if (!SystemImageFits(file.systemImages[i], v.hardware, v.systemSoftware)) return false;
        if (!ApplicationImageFits(file.applicationImage, v.systemSoftware, access.firmware, access.software,
                                  access.group))
            return false;
    }
    if (!DataImageIdentityFits(file.dataImage, access.firmware, access.software, access.group)) return false;
    // Parsed only after the identity fits. The parsed image goes back through data, so Open need
    // not parse it again.
    data = ApplicationDataImage::Parse(file.dataImage);
    return data.has_value();
}

int CCorvTwr::Open(const QString& givenPath) {
    QString path = givenPath;
    if (path.isEmpty())
        path = GetPrompts().OpenFile(LoadResString(TwrText::OpenTitle), jobFolder,
                                     LoadResString(TwrText::FileFilter));
    if (path.isEmpty()) return 0;

    // Everything is read and checked in locals. A refused or cancelled package therefore leaves
    // the open one in use.
    TuneWareFile file;
    if (!ReadPackage(path, file)) return 0;
    RegisterError error;
    const auto syntax = ParseRegisterSyntax(file.registerText, error);
    if (!syntax) return Fail(error);
    auto access = ReadAccess(*syntax, RegisterRole::TuneWare, error);
    if (!access) return Fail(error);
    std::optional<ApplicationDataImage> data;
    if (!ImagesFit(file, *access, data)) {
        Tell(FormatResString(TwrText::CannotOpen, QFileInfo(path).fileName()) + QLatin1Char('\n') +
                 LoadResString(TwrText::ImagesDoNotFit),
             Box::IconError);
        return 0;
    }

    // Accepted: only now does anything of the old state change.
    m_file = std::move(file);
    // The parsed syntax belongs to the former register text and must go whenever m_file changes; a
    // save does the same.
    m_syntax.reset();
    m_access = std::move(*access);
    m_data = std::move(*data);
    m_path = QFileInfo(path).absoluteFilePath();
    // No hardware is chosen yet, so VariantMemory sets no limit until SelectHardware finds a
    // variant.
    m_variant = -1;
    m_usedLength = static_cast<uint32_t>(m_file.dataImage.size());
    m_languageIndex = m_access.LanguageIndex(m_machine.ProgramLanguage());
    // Attached after m_file has taken the package, because the scanner has to work on the member's
    // text and not on that of the local file.
    m_scanner.Attach(m_file.registerText);
    m_open = true;
    return 1;
}

int CCorvTwr::SelectHardware(int64_t hardware) {
    // A negative number clears the choice and counts as success. An unknown hardware answers 0 and
    // keeps the earlier choice.
    if (hardware < 0) {
        m_variant = -1;
        return 1;
    }
    for (size_t i = 0; i < m_access.variants.size(); ++i) {
        if (m_access.variants[i].hardware == static_cast<uint32_t>(hardware)) {
            m_variant = static_cast<int>(i);
            return 1;
        }
    }
    return 0;
}

uint32_t CCorvTwr::VariantMemory() const {
    // The largest 32-bit value means no limit: any m_usedLength passes the comparison in
    // RebuildApplicationData.
    if (m_variant < 0 || m_variant >= static_cast<int>(m_access.variants.size())) return 0xFFFFFFFFu;
    return m_access.variants[static_cast<size_t>(m_variant)].dataMemory;
}

// ---------------------------------------------------------------- data

ValueBuffer CCorvTwr::ReadDataItem(uint32_t dataId) const {
    const DataRecord* record = m_data.Find(dataId);
    if (!record) return ValueBuffer{0, nullptr};
    // A raw record of two bytes is widened to an int without a sign: 2C 01 gives 300 and FF FF
    // gives 65535. Any other record is copied byte for byte with its length.
    if (record->form == DataRecord::Raw && record->bytes.size() == 2) {
        auto* value = static_cast<int32_t*>(CorvValueAlloc(sizeof(int32_t)));
        *value = WordAt(record->bytes, 0);
        return ValueBuffer{VALUEBUFFER_INT, value};
    }
    // The block comes from CorvValueAlloc and passes to the caller with the returned buffer.
    void* copy = CorvValueAlloc(record->bytes.size());
    std::memcpy(copy, record->bytes.data(), record->bytes.size());
    return ValueBuffer{static_cast<int32_t>(record->bytes.size()), copy};
}

DataCheck CCorvTwr::CheckApplicationData() const {
    RegisterError error;
    const RegisterSyntax* syntax = Syntax(error);
    if (!syntax) return DataCheck::RecordMissing;
    return CheckApplicationDataOf(*syntax, static_cast<int>(m_access.languages.size()), m_data);
}

DataCheck CCorvTwr::CheckApplicationDataOf(const RegisterSyntax& syntax, int languageCount,
                                           const ApplicationDataImage& data) {
    // Three passes, and their order matters. The first proves that every needed record exists and
    // has the right form, so the later ones use Find's result and read header words without asking
    // again. It also means that a missing or malformed record anywhere is reported before a bad
    // scale, and a bad scale before an undeclared reference.
    RegisterError error;
    const auto constants = ReadConstants(syntax, RegisterRole::TuneWare, error);
    if (!constants) return DataCheck::RecordMissing;
    const RegisterContext context{RegisterRole::TuneWare, &*constants, languageCount};
    const auto items = ReadData(syntax, context, error);
    if (!items) return DataCheck::RecordMissing;
    std::set<uint32_t> declared;
    // All items count as declared, including those that need no record, since a configuration may
    // refer to them.
    for (const auto& item : *items) declared.insert(item.dataId);

    // Items of other origins need no record. Among those of these three, tables always need one
    // and variables only when they are saved.
    const auto needsRecord = [](const ItemDecl& item) {
        const bool exchanged =
            item.origin == Origin::Usr || item.origin == Origin::Fnc || item.origin == Origin::Grp;
        return exchanged && (IsTableKind(item.kind) || (item.kind == ItemKind::Variable && item.saved));
    };
    for (const auto& item : *items) {
        if (!needsRecord(item)) continue;
        const DataRecord* record = data.Find(item.dataId);
        if (!record) return DataCheck::RecordMissing;
        const bool wellFormed = IsTableKind(item.kind)
                                    ? IsWordImage(*record)
                                    : record->form == DataRecord::Raw && record->bytes.size() == 2;
        if (!wellFormed) return DataCheck::RecordMissing;
        if (item.kind == ItemKind::Map) {
            const ByteBuffer& b = record->bytes;
            const size_t words = b.size() / 2;
            if (words < kMapHeaderWords) return DataCheck::RecordMissing;
            const size_t lines = WordAt(b, 1), columns = WordAt(b, 2);
            // The length must match exactly: 3 lines and 4 columns need 9 + 3 + 4 + 12 = 28 words.
            // This keeps both scales inside the record for the next pass.
            if (words != kMapHeaderWords + lines + columns + lines * columns) return DataCheck::RecordMissing;
        }
    }
    for (const auto& item : *items) {
        if (item.kind != ItemKind::Map || !needsRecord(item)) continue;
        const ByteBuffer& b = data.Find(item.dataId)->bytes;
        const size_t lines = WordAt(b, 1), columns = WordAt(b, 2);
        const uint16_t flags = WordAt(b, 3);
        if (!(flags & kLineFixed) && !Grows(b, kMapHeaderWords, lines)) return DataCheck::ScaleNotGrowing;
        // The column scale follows the line scale: with 3 lines the line scale takes words 9 to 11
        // and this one starts at word 12.
        if (!(flags & kColumnFixed) && !Grows(b, kMapHeaderWords + lines, columns))
            return DataCheck::ScaleNotGrowing;
    }
    for (const auto& item : *items) {
        if (item.kind != ItemKind::Configuration || !needsRecord(item)) continue;
        const ByteBuffer& b = data.Find(item.dataId)->bytes;
        const size_t words = b.size() / 2;
        // Word 1 holds the number of entries and the words after it their positions, counted in
        // words. A record of a single word has no count and so no entries.
        const size_t count = words > 1 ? WordAt(b, 1) : 0;
        for (size_t e = 0; e < count && 2 + e < words; ++e) {
            const size_t at = WordAt(b, 2 + e);
            // An entry's id lies in the two words after its position, so both must be inside the
            // record before they are read.
            if (at + 2 >= words) return DataCheck::RecordMissing;
            const uint32_t low = WordAt(b, at + 1);
            // The low half comes first: the words 0x0005 and 0x0002 make the id 0x00020005.
            const uint32_t id = (static_cast<uint32_t>(WordAt(b, at + 2)) << 16) | low;
            if (low == 0 || (id & kOriginMask) == 0) continue;  // no item, or a system item
            if (!declared.count(id)) return DataCheck::UndeclaredReference;
        }
    }
    return DataCheck::Usable;
}

int CCorvTwr::RebuildApplicationData(int checkOnly) {
    // Works on a copy, so m_data stays as loaded or last saved. Marked records replace those of
    // the same id or are added; the others remain.
    ApplicationDataImage candidate = m_data;
    for (auto& [id, record] : m_machine.MarkedRecords()) candidate.records[id] = std::move(record);
    // The length is updated even when only a check was asked for. The candidate is kept only
    // otherwise, and it is kept even if it is too long for the variant.
    m_usedLength = static_cast<uint32_t>(candidate.BuiltLength());
    if (!checkOnly) m_candidate = std::move(candidate);
    return m_usedLength <= VariantMemory() ? 1 : 0;
}

// ---------------------------------------------------------------- saving

int CCorvTwr::RewriteBoard() {
    if (!m_boardLoaded) return 0;
    BoardDefinition live = m_machine.CollectBoardDefinition();
    // Nothing is rewritten while the live board equals the one last read or written, so an
    // untouched board does not mark the register as modified.
    if (live.IsEqual(m_boardRead.definition)) return 0;
    RegisterError error;
    const std::string body =
        WriteBoardBody(live, m_boardRead.skipped, static_cast<int>(m_access.languages.size()));
    auto text = ReplaceBoardBody(m_file.registerText, body, error);
    if (!text) return Fail(error);
    SetRegisterText(std::move(*text));
    // The live board becomes the new basis for comparison, so a second call without further
    // changes answers 0.
    m_boardRead.definition = std::move(live);
    modifiedFlags |= TwrModified::Any | TwrModified::Register;
    return 1;
}

QString CCorvTwr::ChangeSummary(bool dataChanged) const {
    QString text = FormatResString(TwrText::SaveQuestion, GetName());
    const struct {
        uint32_t flag;
        int text;
    } kParts[] = {{TwrModified::Register, TwrText::ChangedRegister},
                  {TwrModified::Ownership, TwrText::ChangedOwnership},
                  {TwrModified::SystemSoftware, TwrText::ChangedSystem},
                  {TwrModified::ApplicationSoftware, TwrText::ChangedApplication},
                  {TwrModified::Data, TwrText::ChangedData}};
    for (const auto& part : kParts) {
        // Changed data may show only in the comparison of records made by the caller, so it
        // arrives as an argument beside the flags.
        const bool changed = (modifiedFlags & part.flag) || (part.flag == TwrModified::Data && dataChanged);
        if (changed) text += QLatin1Char('\n') + LoadResString(part.text);
    }
    return text + QLatin1String("\n\n") + LoadResString(TwrText::SaveIt);
}

bool CCorvTwr::WriteSafely(const QString& path, const TuneWareFile& file) {
    const auto bytes = file.Encipher();
    // Without enciphered bytes the target is not touched at all.
    if (!bytes) return false;
    // Read back: what lies on the disk must be the package that was meant and pass Open's
    // checks (a record too long for its length field, say, would not), before it replaces
    // anything. The target's own rules hold too: a file nobody may write stays, a link keeps
    // pointing at the file it names, and the permissions stay.
    const ByteBuffer meant = file.Serialize();
    return WriteWholeFileChecked(path, *bytes, false, [this, &meant](const QString& written) {
        auto back = ReadWholeFile(written, false);
        PackageFault fault = PackageFault::None;
        auto reread = back ? TuneWareFile::Decipher(std::move(*back), fault) : std::nullopt;
        // The comparison is made on the deciphered content, so it covers the enciphering as well
        // as the writing.
        if (!reread || reread->Serialize() != meant) return false;
        RegisterError error;
        const auto syntax = ParseRegisterSyntax(reread->registerText, error);
        const auto access = syntax ? ReadAccess(*syntax, RegisterRole::TuneWare, error) : std::nullopt;
        std::optional<ApplicationDataImage> data;
        // The same tests as in Open, with the parsed data dropped afterwards: only the answer
        // matters here.
        return access && ImagesFit(*reread, *access, data);
    });
}

int CCorvTwr::SaveWithPrompt(int flags) {
    // The answer is 1 only after a file has been written. Nothing to save, a No and a failed
    // display rewrite all give 0.
    if (!m_open) return 0;
    std::optional<ApplicationDataImage> candidate;
    if (flags & TwrSave::Data) {
        RebuildApplicationData(0);
        candidate = std::move(m_candidate);
        // Moving from an optional leaves it holding a value, so it has to be emptied explicitly.
        m_candidate.reset();
    }
    if ((flags & TwrSave::Display) && m_displayLoaded) {
        const auto changes = m_machine.TakeDisplayChanges();
        if (!changes.empty()) {
            RegisterError error;
            auto text = RewriteDisplay(m_file.registerText, changes, error);
            if (!text) return Fail(error);
            // Changes that come out as the same text raise no flag and so cause no question.
            if (*text != m_file.registerText) {
                SetRegisterText(std::move(*text));
                modifiedFlags |= TwrModified::Any | TwrModified::Register;
            }
        }
    }
    // Runs after the display step, so it starts from the register text that step has left in
    // m_file.
    if (flags & TwrSave::Board) RewriteBoard();

    // Records are compared, not image bytes, so rebuilding without a changed value does not count
    // as a change.
    const bool dataChanged = candidate && candidate->records != m_data.records;
    if (!dataChanged && modifiedFlags == 0) return 0;

    // The new data image goes only into this copy. m_file keeps the old one until a write
    // succeeds, so a No or a failed write leaves m_file and m_data in step.
    TuneWareFile toWrite = m_file;
    if (candidate) toWrite.dataImage = candidate->Build();
    // Cancelling the file chooser or failing to write leads back to the question; answering
    // anything but Yes is the only way out without saving.
    for (;;) {
        if (ShowBox(ChangeSummary(dataChanged), Box::YesNo | Box::IconQuestion) != Answer::Yes) return 0;
        const QString suggested = m_suggestedSave.isEmpty() ? m_path : m_suggestedSave;
        const QString target = GetPrompts().SaveFile(LoadResString(TwrText::SaveTitle), suggested,
                                                     LoadResString(TwrText::FileFilter));
        if (target.isEmpty()) continue;
        // The chooser has asked before an existing file is chosen, so replacing one has consent:
        // the package's own file after an upgrade, an input of that upgrade, is no exception.
        const QString absolute = QFileInfo(target).absoluteFilePath();
        if (!WriteSafely(absolute, toWrite)) {
            Tell(FormatResString(TwrText::SaveFailed, absolute), Box::IconError);
            continue;
        }
        // From here the package on the disk is the open one: the syntax is dropped and the scanner
        // attached again because the register text has been moved, and the flags are cleared so
        // that the next save starts from this state.
        m_file = std::move(toWrite);
        m_syntax.reset();
        m_scanner.Attach(m_file.registerText);
        if (candidate) m_data = std::move(*candidate);
        m_usedLength = static_cast<uint32_t>(m_file.dataImage.size());
        m_path = absolute;
        m_suggestedSave.clear();
        modifiedFlags = 0;
        // Comes after m_data has taken the candidate, so that the machine's reference values are
        // the saved ones.
        LoadReferenceValues();
        return 1;
    }
}

int CCorvTwr::Close(int flags) {
    // The answer is not used: the package is closed after a No as well. With flags 0 it closes
    // without a question and unsaved changes are dropped.
    if (m_open && flags != 0) SaveWithPrompt(flags);
    Reset();
    return 1;
}

void CCorvTwr::Reset() {
    // The job folder outlives the package, because the file chooser of the next Open starts there.
    const QString keepJobFolder = jobFolder;
    m_open = false;
    m_path.clear();
    m_file = TuneWareFile{};
    m_syntax.reset();
    m_access = AccessDecl{};
    m_data = ApplicationDataImage{};
    m_candidate.reset();
    m_variant = -1;
    m_languageIndex = 0;
    m_usedLength = 0;
    m_constants.clear();
    m_tunewareItems.clear();
    m_displayLoaded = m_boardLoaded = false;
    m_boardRead = BoardRead{};
    m_machineSyntax.reset();
    m_machineText.clear();
    m_machineAccess = AccessDecl{};
    m_machineLanguageIndex = 0;
    m_items.clear();
    m_itemIds.clear();
    m_functionNames.clear();
    m_supervisionNames.clear();
    m_listNames.clear();
    m_actions.clear();
    m_formatters.clear();
    m_formatterCount = 0;
    m_nextFunction = m_nextSupervision = m_nextList = 0;
    m_supervisionIds.clear();
    // The old text is gone with m_file, so the scanner is given an empty one.
    m_scanner.Attach(std::string_view());
    modifiedFlags = 0;
    moduleWord = 0;
    actionModuleMask = 0;
    actionModuleName.clear();
    pathToOpen.clear();
    importSource.reset();
    importResult.reset();
    languageModeChoice.reset();
    m_suggestedSave.clear();
    jobFolder = keepJobFolder;
}

// Gives the machine the stored record of each tuneware item as its reference; items without a
// record are passed over.
void CCorvTwr::LoadReferenceValues() {
    for (const auto& item : m_tunewareItems)
        if (const DataRecord* record = m_data.Find(item.dataId))
            m_machine.LoadReferenceValue(item.dataId, *record);
}
