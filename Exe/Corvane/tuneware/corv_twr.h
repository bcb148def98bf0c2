#pragma once
/// CCorvTwr: the TuneWare of one machine. It opens and checks a package, reads the machine
/// register and its own register into the machine (through MachineObjects), binds their action
/// libraries, keeps the images and the modification flags, and saves and closes.
///
/// Every failing operation answers 0 after one message box of its own and leaves the package
/// and the machine as they were; loading stops at the first register error. UI thread only.
/// The machine owns the TuneWare; the TuneWare refers to the machine through the seam.

#include <QString>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Interfaces/ActionLibrary.h"
#include "register/board_paragraph.h"
#include "register/declarations.h"
#include "register/register_reader.h"
#include "register/register_syntax.h"
#include "register/text_scanner.h"
#include "tuneware/action_libraries.h"
#include "tuneware/machine_objects.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"
#include "tuneware/tuneware_job.h"

/// Modification flags.
namespace TwrModified {
inline constexpr uint32_t Any = 0x01;
inline constexpr uint32_t Register = 0x02;
inline constexpr uint32_t Ownership = 0x04;
inline constexpr uint32_t SystemSoftware = 0x08;
inline constexpr uint32_t ApplicationSoftware = 0x10;
inline constexpr uint32_t Data = 0x20;
}  // namespace TwrModified

/// Save flags of SaveWithPrompt and Close.
namespace TwrSave {
inline constexpr int Data = 1;     ///< build the data image from the store marks
inline constexpr int Display = 2;  ///< rewrite {DISPLAY}
inline constexpr int Board = 4;    ///< rewrite {BOARD}
inline constexpr int All = 7;
}  // namespace TwrSave

/// CheckApplicationData's answers.
enum class DataCheck : int { RecordMissing = 0, ScaleNotGrowing = 1, UndeclaredReference = 2, Usable = 3 };

class CCorvTwr {
public:
    CCorvTwr(MachineObjects& machine, ActionLibraries& libraries, QString machinesFolder);

    [[nodiscard]] bool HasScanner() const { return true; }

    // ---- opening
    /// Opens, deciphers and checks a package (an empty path asks for one): container, register
    /// syntax, {ACCESS}, and that every image fits. Then accepts its identities.
    int Open(const QString& path);
    /// Chooses the variant with that hardware id; -1 takes none (unlimited memory).
    int SelectHardware(int64_t hardware);
    [[nodiscard]] bool IsOpen() const { return m_open; }

    [[nodiscard]] QString GetName() const;
    [[nodiscard]] QString GetPathName() const { return m_open ? m_path : QString(); }
    [[nodiscard]] QString GetFolderPath() const;
    [[nodiscard]] std::string GetPossessor() const { return m_file.possessor; }
    [[nodiscard]] std::string GetDomain() const { return m_file.domain; }
    void SetOwnership(std::string domain, std::string possessor);

    // ---- identities
    [[nodiscard]] uint32_t Firmware() const { return m_access.firmware; }
    [[nodiscard]] uint32_t Software() const { return m_access.software; }
    [[nodiscard]] uint32_t Group() const { return m_access.group; }  ///< the board word
    [[nodiscard]] const std::vector<uint32_t>& Languages() const { return m_access.languages; }
    [[nodiscard]] int LanguageIndex() const { return m_languageIndex; }
    /// Whether items with editable texts use the input-loss set of the fault-state texts.
    [[nodiscard]] bool InputLossTextsFlag() const { return m_access.inputLossTexts; }
    [[nodiscard]] const std::vector<VariantDecl>& Variants() const { return m_access.variants; }
    [[nodiscard]] int VariantIndex() const { return m_variant; }
    /// The chosen variant's data memory (LMD); unlimited without a variant.
    [[nodiscard]] uint32_t VariantMemory() const;
    /// The length of the held data image (or of the last checking rebuild).
    [[nodiscard]] uint32_t DataLength() const { return m_usedLength; }
    [[nodiscard]] uint32_t SecurityWord() const { return m_file.securityWord; }

    // ---- the machine register
    int LoadMachineRegisterAccess();
    int LoadMachineRegisterExtend();
    int LoadMachineRegisterData();
    int LoadMachineRegisterInterface();
    /// Forgets action and formatter names; bindings stay.
    void ReleaseRegisterMaps();

    // ---- the TuneWare register
    /// {CONST}, {EXTEND}, {DATA}, {DISPLAY}; recordless SAV variables get an INI record; every
    /// item receives its reference value.
    int LoadRegisterData();
    int ParseInterface();
    int LoadRegisterBoard();

    // ---- libraries
    /// Finds, handshakes and keeps a library, once per machine; 0 after its message.
    Module* LoadActionLibrary(const LibraryDecl& library, RegisterError& error);
    /// Binds an entry's exports: actions into the action map, formatters into the machine's list.
    bool BindLibraryFunctions(const LibraryDecl& library, Module& module, RegisterError& error);

    // ---- keywords
    static int ParseValueType(std::string_view keyword) { return ValueTypeOfKeyword(keyword); }
    /// Keyword or bound formatter name to a display format code; "AUTO" gives kOwnFormat, unknown -3.
    [[nodiscard]] int ParseDisplayFormat(std::string_view keyword) const;
    /// ORs numbers, constants and item names (as data ids) joined by '|'; nothing on an unknown part.
    [[nodiscard]] std::optional<uint32_t> ParseFlagList(std::string_view text) const;

    // ---- data
    /// A copy of the item's record: {-1, value}, {length, bytes} or {0, null}; the caller frees it.
    [[nodiscard]] ValueBuffer ReadDataItem(uint32_t dataId) const;
    [[nodiscard]] const ApplicationDataImage& DataImage() const { return m_data; }
    [[nodiscard]] DataCheck CheckApplicationData() const;
    /// The same check of any package's register and data.
    [[nodiscard]] static DataCheck CheckApplicationDataOf(const RegisterSyntax& syntax, int languageCount,
                                                          const ApplicationDataImage& data);
    /// Builds the candidate image (marked items' current values, else stored records); with
    /// checkOnly, only records its length. Answers whether it fits the memory.
    int RebuildApplicationData(int checkOnly);

    // ---- saving and closing
    int RewriteBoard();
    int SaveWithPrompt(int flags);
    int Close(int flags);
    /// Forgets everything except the job folder.
    void Reset();

    // ---- operations on packages (package_operations.cpp, package_exports.cpp)
    /// Asks for a .Rgi, a .Boo per variant, a .Bin and a .Dau (cancelled: no records); every
    /// image must fit. Missing records get their INI record, the characteristics are asked,
    /// the new package is saved and stays open. 1 when it was saved.
    int CreateFromParts();
    /// Asks for a package, lets the user edit its domain and possessor, offers saving; the
    /// package stays open. 1 when it was opened.
    int EditCharacteristics();
    /// Asks for a package and a fitting .Bin, replaces only the application software, offers
    /// saving; the package stays open. 1 when the software was replaced.
    int ExchangeApplicationSoftware();
    /// The characteristics box of the open package, and of a chosen one.
    int ShowCharacteristics();
    int ShowFileCharacteristics();
    /// The held register as .Rgi, the held data image (unsaved edits left out) as .Dau, and the
    /// same of a chosen package. Each asks for the target; 1 when written.
    int ExportRegister();
    int ExportApplicationData();
    int ExportRegisterOfFile();
    int ExportApplicationDataOfFile();

    // ---- bulk jobs (package_bulk.cpp); they never overwrite a file
    /// Asks for packages, one domain and possessor (prefilled from the first) and a target
    /// folder; writes a changed copy of each there. 1 when at least one copy was written.
    int ModifyAccessOfMany();
    /// Asks for a folder, keeps it as the job folder and posts the job's start. 1 when posted.
    int ModifyStructureOfMany();
    /// Lists the packages under the folder; none: says so and answers 0. Else posts the job's
    /// pace and answers 1.
    int ConvertFolderStart(const QString& folder);
    /// Converts one listed package; after the last, posts the job's end once and shows the
    /// summary. Calls after the end do nothing.
    void ConvertFolderStep();
    [[nodiscard]] const FolderConversion& Conversion() const { return m_conversion; }

    // ---- transfers into the open package (package_transfers.cpp)
    /// Mode 1 values, 2 texts of all items, 3 values and texts of SAV items, from a chosen
    /// package. Results stay unsaved edits. 1 when something was imported.
    int ImportData(int mode);
    /// The complete update of the open base from an older package (path, or asked): values,
    /// texts, filters, user flags and dashboard. The next save proposes the source's name with
    /// "_updated", so that neither input is overwritten. 1 when done.
    int Upgrade(const QString& path);
    /// The import the machine's import supervision object carries out: a chosen package's data
    /// image becomes the import source, the object runs, and a result that fits replaces the
    /// held image and reaches the items as edits (saving is then offered). Both blocks are freed
    /// at the end. 1 when a result was taken.
    int ImportBySupport();
    /// The dashboard of a chosen package, read against this machine's items (languages by id,
    /// else English): replace (1) loads it in place of the board, add (0) appends its gauges.
    /// The live board differs from what was read, so the next save rewrites {BOARD}. 1 when
    /// the board took it; 0 when cancelled, refused or no board was loaded.
    int ImportBoard(int replace);
    /// The register's texts, by language, of the next Upgrade/ImportData (tests and callers
    /// that already chose): nothing asks the user.
    std::optional<int> languageModeChoice;

    // ---- the blocks that action libraries read and replace (library_blocks.cpp)
    /// The chosen variant, or null when none is chosen.
    [[nodiscard]] const VariantDecl* ChosenVariant() const;
    /// The chosen variant's system-software image; null when no variant is chosen.
    [[nodiscard]] const ByteBuffer* SystemImage() const;
    [[nodiscard]] const ByteBuffer& ApplicationImage() const { return m_file.applicationImage; }
    [[nodiscard]] const ByteBuffer& DataBytes() const { return m_file.dataImage; }
    /// The language code of the current language; nothing when the register lists none.
    [[nodiscard]] std::optional<uint32_t> CurrentLanguage() const;
    /// Each replacement first makes sure the package could be opened again with the new image,
    /// then takes it and sets its modification flags; false (nothing changed) otherwise.
    bool ReplaceSystemImage(ByteBuffer image);
    bool ReplaceApplicationImage(ByteBuffer image);
    bool ReplaceDataImage(ByteBuffer image);
    /// Whether an application-data image has the package's identity and its records fill it.
    [[nodiscard]] bool DataImageFits(std::span<const uint8_t> image) const;
    /// An import from another package: that package's data image, and the converted image that
    /// the import action hands back.
    std::optional<ByteBuffer> importSource;
    std::optional<ByteBuffer> importResult;

    // ---- fields others read and write
    uint32_t modifiedFlags = 0;
    uint32_t moduleWord = 0;        ///< set by a library during its handshake
    uint32_t actionModuleMask = 0;  ///< the save consent of ONSAVETWR
    std::string actionModuleName;
    QString pathToOpen;
    QString jobFolder;
    [[nodiscard]] const std::string& RegisterText() const { return m_file.registerText; }
    [[nodiscard]] const ConstantTable& Constants() const { return m_constants; }
    /// Whether the item of that name was declared by this TuneWare's register (not the machine's).
    [[nodiscard]] bool DeclaresItem(std::string_view name) const {
        const ItemInfo* info = FindItem(name);
        return info != nullptr && info->tuneware;
    }

private:
    struct ItemInfo {
        uint32_t dataId;
        decl::ItemKind kind;
        bool tuneware;
    };

    bool Fail(const RegisterError& error);
    void Tell(const QString& text, int style);
    bool ReadPackage(const QString& path, TuneWareFile& file);
    bool ImagesFit(const TuneWareFile& file, const AccessDecl& access,
                   std::optional<ApplicationDataImage>& data);
    bool BindLibraries(const std::vector<LibraryDecl>& libraries);
    bool LoadItems(const std::vector<ItemDecl>& items, RegisterRole role, int languageIndex);
    bool LoadInterface(const InterfaceDecl& decl, int languageIndex);
    [[nodiscard]] RegisterContext ContextOf(RegisterRole role) const;
    /// The TuneWare register's tree, parsed once per text; null after its message.
    const RegisterSyntax* Syntax(RegisterError& error) const;
    /// Takes a new register text (the tree is parsed again when next needed).
    void SetRegisterText(std::string text);
    [[nodiscard]] const ItemInfo* FindItem(std::string_view name) const;
    void LoadReferenceValues();
    /// Replaces the file at path atomically, once the written bytes read back as this package.
    /// A read-only target is not replaced; a link is followed. False leaves the old file as it was.
    bool WriteSafely(const QString& path, const TuneWareFile& file);
    /// A package read for inspection only: checked as Open checks it, nothing else changes.
    struct Source {
        QString path;
        TuneWareFile file;
        AccessDecl access;
        ApplicationDataImage data;
    };
    std::optional<Source> ReadSource(const QString& path);
    std::optional<Source> AskSource();
    /// A source's {BOARD} for this machine: undisplayable channels dropped, texts in this
    /// package's language order. Nothing after its message.
    std::optional<BoardDefinition> ReadBoardOf(const Source& source);
    /// Takes a checked package as the open one (the machine is not touched).
    void Adopt(Source source);
    /// Writes a package to a new file through the safe write; an existing file is never replaced.
    bool WriteNew(const QString& path, const TuneWareFile& file);
    /// Writes an export where the user chooses; source (a package) is refused as the target.
    int ExportText(const QString& suggested, const QString& filter, const ByteBuffer& bytes,
                   const QString& source);
    [[nodiscard]] QString CharacteristicsText(const QString& name, const QString& path,
                                              const TuneWareFile& file, const AccessDecl& access) const;
    bool ConvertOne(const QString& path);
    bool BeginTransfer();
    /// Copies from source what the import mode (1 to 3) or, with -1, the upgrade takes.
    int Transfer(const Source& source, int partsIndex, bool offerNoTexts);
    QString m_suggestedSave;  ///< what the next save proposes instead of the package's own path
    FolderConversion m_conversion;
    bool m_quiet = false;  ///< no message boxes: a bulk job gathers its refusals
    [[nodiscard]] QString ChangeSummary(bool dataChanged) const;

    MachineObjects& m_machine;
    ActionLibraries& m_libraries;
    QString m_machinesFolder;
    CTextScanner m_scanner;

    // the package
    bool m_open = false;
    QString m_path;
    TuneWareFile m_file;
    AccessDecl m_access;
    ApplicationDataImage m_data;
    std::optional<ApplicationDataImage> m_candidate;
    int m_variant = -1;
    int m_languageIndex = 0;
    uint32_t m_usedLength = 0;
    ConstantTable m_constants;
    std::vector<ItemDecl> m_tunewareItems;
    mutable std::optional<RegisterSyntax> m_syntax;  ///< points into m_file.registerText
    bool m_displayLoaded = false;
    bool m_boardLoaded = false;
    BoardRead m_boardRead;

    // the machine register
    std::optional<RegisterSyntax> m_machineSyntax;
    std::string m_machineText;
    AccessDecl m_machineAccess;
    int m_machineLanguageIndex = 0;

    // names across both registers
    std::unordered_map<std::string, ItemInfo> m_items;
    std::set<uint32_t> m_itemIds;
    std::set<std::string, std::less<>> m_functionNames, m_supervisionNames, m_listNames;
    std::unordered_map<std::string, ActionProc> m_actions;
    std::unordered_map<std::string, int> m_formatters;  ///< name -> index in the machine's list
    int m_formatterCount = 0;
    int m_nextFunction = 0, m_nextSupervision = 0, m_nextList = 0;
    std::unordered_map<std::string, int> m_supervisionIds;
};
