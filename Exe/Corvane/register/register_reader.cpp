#include "register/register_reader.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "register/paragraph_reading.h"
#include "register/register_texts.h"

namespace {

using namespace std::string_view_literals;

// ---------------------------------------------------------------- shared

constexpr uint32_t kMax16 = 0xFFFF;
constexpr uint32_t kMachineRegisterSysLimit = 0x4000;  // machine register: SYS items below this
constexpr uint32_t kTuneWareSysFirst = 0x4000;         // a TuneWare's SYS items lie in this range
constexpr uint32_t kTuneWareSysLast = 0x6FFF;
constexpr uint32_t kDefaultRight = 5;
constexpr uint32_t kMachineRegisterRight = 0;  // right 5 is unknown without a TuneWare
constexpr uint32_t kMaxFilter = 10000;
constexpr int kFirstUnknownScaleType = 22;

template <typename Fn>
auto Guard(RegisterError& error, Fn&& fn) -> std::optional<decltype(fn())> {
    try {
        return fn();
    } catch (const ReadFault& fault) {
        error = fault.error;
        return std::nullopt;
    }
}

bool HasFolderSeparator(std::string_view text) {
    return text.find_first_of("/\\") != std::string_view::npos;
}

// ---------------------------------------------------------------- {DATA} tables

struct ItemKeyword {
    std::string_view keyword;
    ItemKind kind;
};
constexpr ItemKeyword kItemKeywords[] = {
    {"VAR", ItemKind::Variable},     {"VAI", ItemKind::Variable},      {"VAL", ItemKind::Variable},
    {"BUF", ItemKind::Buffer},       {"MAP", ItemKind::Map},           {"MAI", ItemKind::Map},
    {"MAL", ItemKind::Map},          {"SPT", ItemKind::ListSpt},       {"SPL", ItemKind::ListSpl},
    {"SPD", ItemKind::ListSpd},      {"DPS", ItemKind::ParamDps},      {"DPF", ItemKind::ParamDpf},
    {"AME", ItemKind::MemoryAme},    {"VME", ItemKind::MemoryVme},     {"RST", ItemKind::Reset},
    {"ALB", ItemKind::ByteArrayAlb}, {"PLB", ItemKind::ByteArrayPlb},  {"STR", ItemKind::String},
    {"LST", ItemKind::List},         {"CNF", ItemKind::Configuration}, {"ARA", ItemKind::Array},
    {"LOV", ItemKind::ListOfValues},
};

struct OriginKey {
    std::string_view key;
    Origin origin;
};
constexpr OriginKey kOrigins[] = {
    {"SYS", Origin::Sys}, {"USR", Origin::Usr}, {"FNC", Origin::Fnc},
    {"GRP", Origin::Grp}, {"DYN", Origin::Dyn}, {"VRT", Origin::Vrt},
};

bool IsContentKind(ItemKind kind) {
    return kind == ItemKind::Array || kind == ItemKind::List || kind == ItemKind::String;
}

// ---------------------------------------------------------------- {INTERFACE} tables

struct FunctionKeyword {
    std::string_view keyword;
    FunctionKind kind;
};
constexpr FunctionKeyword kFunctions[] = {
    {"FNCMAC", FunctionKind::Mac}, {"FNCSYS", FunctionKind::Sys}, {"FNCTWR", FunctionKind::Twr},
    {"FNCIMP", FunctionKind::Imp}, {"FNCSUP", FunctionKind::Sup}, {"FNCPAG", FunctionKind::Pag},
    {"FNCDLG", FunctionKind::Dlg}, {"FNCDAT", FunctionKind::Dat}, {"FNCAPP", FunctionKind::App},
    {"FNCVRT", FunctionKind::Vrt},
};

struct SupervisionKeyword {
    std::string_view keyword;
    SupervisionKind kind;
};
constexpr SupervisionKeyword kSupervisions[] = {
    {"SUPPAG", SupervisionKind::Page},
    {"SUPEXE", SupervisionKind::Execution},
    {"SUPCTL", SupervisionKind::Control},
    {"SUPIMP", SupervisionKind::Import},
};

struct ListKeyword {
    std::string_view keyword;
    ListKind kind;
};
constexpr ListKeyword kLists[] = {
    {"LISTVAR", ListKind::Variables}, {"LISTBUF", ListKind::Buffers},       {"LISTMAP", ListKind::Maps},
    {"LISTSTA", ListKind::Status},    {"LISTLOV", ListKind::ListsOfValues},
};

struct EventKeyword {
    std::string_view keyword;
    EventList list;
    bool itemTarget;
    bool anyItem;
    int runDataMode;
};
constexpr EventKeyword kEvents[] = {
    {"ONRUN", EventList::Run, false, false, 0},
    {"ONACTIVATE", EventList::Run, false, false, 0},
    {"ONCLOSE", EventList::Close, false, false, 0},
    {"ONDEACTIVATE", EventList::Close, false, false, 0},
    {"ONSAVETWR", EventList::SaveTwr, false, false, 0},
    {"ONSYSCONNECT", EventList::SysConnect, false, false, 0},
    {"ONUSRCONNECT", EventList::UsrConnect, false, false, 0},
    {"ONDECONNECT", EventList::Deconnect, false, false, 0},
    {"ONNEWCONNECT", EventList::NewConnect, false, false, 0},
    {"ONINIMAJTWR", EventList::IniMajTwr, false, false, 0},
    {"ONENDMAJTWR", EventList::EndMajTwr, false, false, 0},
    {"ONTIMER", EventList::Timer, false, false, 0},
    {"ONANYVALUE", EventList::Value, false, true, 0},
    {"ONANYRECEIVED", EventList::Received, false, true, 0},
    {"ONANYTITLE", EventList::Title, false, true, 0},
    {"ONANYHELP", EventList::Help, false, true, 0},
    {"ONREPORT", EventList::Report, true, false, 0},
    {"ONVALUE", EventList::Value, true, false, 0},
    {"ONEDIT", EventList::Edit, true, false, 0},
    {"ONERROR", EventList::Error, true, false, 0},
    {"ONSTATUS", EventList::Status, true, false, 0},
    {"ONSENDING", EventList::Sending, true, false, 0},
    {"ONSENDED", EventList::Sended, true, false, 0},
    {"ONRECEIVING", EventList::Receiving, true, false, 0},
    {"ONRECEIVED", EventList::Received, true, false, 0},
    {"ONTITLE", EventList::Title, true, false, 0},
    {"ONHELP", EventList::Help, true, false, 0},
    {"RUNACTDAT", EventList::RunData, true, false, 0},
    {"RUNPASDAT", EventList::RunData, true, false, 1},
};

template <typename Table>
auto FindKeyword(const Table& table, std::string_view keyword) -> decltype(&table[0]) {
    for (const auto& row : table)
        if (row.keyword == keyword) return &row;
    return nullptr;
}

uint32_t DefaultRight(RegisterRole role) {
    return role == RegisterRole::Machine ? kMachineRegisterRight : kDefaultRight;
}

// ---------------------------------------------------------------- {ACCESS}

AccessDecl ReadAccessParagraph(const RegisterSyntax& syntax, RegisterRole role) {
    const AtomReader reader(RegisterText::AreaAccess, nullptr, 1);
    const RegisterParagraph* paragraph = syntax.Find(Paragraph::Access);
    if (!paragraph) reader.Fail(RegisterText::MissingParagraph, std::string(Paragraph::Access), 0);
    const bool tuneware = role == RegisterRole::TuneWare;

    AccessDecl access;
    bool identSeen = false;
    for (const auto& entry : paragraph->entries) {
        EntryFields fields(reader, entry);
        if (fields.PositionalCount() > 0 || !fields.Nested().empty())
            reader.Fail(RegisterText::UnexpectedToken, entry.keyword);
        if (entry.keyword.text == "IDENT"sv) {
            if (identSeen) reader.Fail(RegisterText::RepeatedEntry, entry.keyword);
            identSeen = true;
            if (tuneware) {
                access.firmware = reader.Number(fields.Single(fields.Required("FRM")));
                access.software = reader.Number(fields.Single(fields.Required("SFT")));
                access.group = reader.Number(fields.Single(fields.Required("GRP")), kMax16);
            } else {
                access.firmware = fields.Number("FRM", 0);
                access.software = fields.Number("SFT", 0);
                access.group = fields.Number("GRP", 0, kMax16);
            }
            if (const RegisterArgument* loc = fields.Key("LOC")) {
                access.languages.clear();
                for (const auto& atom : loc->values) {
                    const uint32_t language = reader.Number(atom, kMax16);
                    if (std::find(access.languages.begin(), access.languages.end(), language) !=
                        access.languages.end())
                        reader.Fail(RegisterText::DuplicateId, atom);
                    access.languages.push_back(language);
                }
            }
            access.inputLossTexts = fields.Flag("LOSS", false);
        } else if (entry.keyword.text == "VARIANT"sv) {
            if (!tuneware) reader.Fail(RegisterText::NotAllowedHere, entry.keyword);
            VariantDecl variant;
            const RegisterArgument& hrd = fields.Required("HRD");
            variant.hardware = reader.Number(fields.Single(hrd));
            variant.systemSoftware = reader.Number(fields.Single(fields.Required("SYS")));
            variant.dataMemory = reader.Number(fields.Single(fields.Required("LMD")));
            for (const auto& other : access.variants)
                if (other.hardware == variant.hardware)
                    reader.Fail(RegisterText::DuplicateId, hrd.values.front());
            access.variants.push_back(variant);
        } else {
            reader.Fail(RegisterText::UnknownKeyword, entry.keyword);
        }
        fields.Finish();
    }
    if (!identSeen) reader.Fail(RegisterText::MissingEntry, "IDENT", paragraph->name.line);
    if (tuneware && access.variants.empty())
        reader.Fail(RegisterText::MissingEntry, "VARIANT", paragraph->name.line);
    return access;
}

// ---------------------------------------------------------------- {CONST}

ConstantTable ReadConstantParagraph(const RegisterSyntax& syntax, RegisterRole role) {
    ConstantTable constants;
    const RegisterParagraph* paragraph = syntax.Find(Paragraph::Const);
    if (!paragraph) return constants;
    const AtomReader reader(RegisterText::AreaConstants, &constants, 1);
    if (role == RegisterRole::Machine) reader.Fail(RegisterText::NotAllowedHere, paragraph->name);
    for (const auto& entry : paragraph->entries) {
        if (entry.keyword.text != "CONST"sv) reader.Fail(RegisterText::UnknownKeyword, entry.keyword);
        for (const auto& argument : entry.arguments) {
            if (argument.IsEntry() || !argument.hasValue)
                reader.Fail(RegisterText::UnexpectedToken, argument.atom);
            if (argument.valueIsList) reader.Fail(RegisterText::ListNotAllowed, argument.atom);
            std::string name = reader.Name(argument.atom);
            const uint32_t value = reader.Number(argument.values.front());  // may use earlier constants
            if (!constants.emplace(std::move(name), value).second)
                reader.Fail(RegisterText::DuplicateName, argument.atom);
        }
    }
    return constants;
}

// ---------------------------------------------------------------- {EXTEND}

struct ExportKey {
    std::string_view keyword;
    ExportKind kind;
};
constexpr ExportKey kExportKeys[] = {
    {"ACT", ExportKind::Action},
    {"AFF", ExportKind::FormatterAff},
    {"AFX", ExportKind::FormatterAfx},
    {"AFS", ExportKind::FormatterAfs},
};

std::vector<LibraryDecl> ReadExtendParagraph(const RegisterSyntax& syntax, const RegisterContext& context) {
    std::vector<LibraryDecl> libraries;
    const RegisterParagraph* paragraph = syntax.Find(Paragraph::Extend);
    if (!paragraph) return libraries;
    const AtomReader reader(RegisterText::AreaExternal, context.constants, 1);
    std::unordered_set<std::string> exportNames;
    for (const auto& entry : paragraph->entries) {
        if (entry.keyword.text != "DLL"sv) reader.Fail(RegisterText::UnknownKeyword, entry.keyword);
        EntryFields fields(reader, entry, {"ACT", "AFF", "AFX", "AFS"});
        if (fields.PositionalCount() > 0 || !fields.Nested().empty())
            reader.Fail(RegisterText::UnexpectedToken, entry.keyword);
        const RegisterArgument* file = fields.FirstKeyed();
        if (!file || !file->atom.quoted) reader.Fail(RegisterText::TextExpected, entry.keyword);
        LibraryDecl library;
        library.file = file->atom.Decoded();
        library.place = reader.PlaceOf(file->atom);
        if (library.file.empty()) reader.Fail(RegisterText::TextExpected, file->atom);
        if (HasFolderSeparator(library.file)) reader.Fail(RegisterText::FolderInFileName, file->atom);
        library.version = reader.Number(fields.Single(*file));
        // Exports in the order written, whatever their key.
        for (const auto& argument : entry.arguments) {
            if (&argument == file) continue;
            const auto* key = FindKeyword(kExportKeys, argument.atom.text);
            if (!key || argument.atom.quoted) continue;  // Finish() names it
            fields.All(key->keyword);
            LibraryExportDecl exported;
            exported.kind = key->kind;
            exported.name = reader.Name(fields.Single(argument));
            exported.place = reader.PlaceOf(argument.values.front());
            if (!exportNames.insert(exported.name).second)
                reader.Fail(RegisterText::DuplicateName, argument.values.front());
            library.exports.push_back(std::move(exported));
        }
        fields.Finish();
        libraries.push_back(std::move(library));
    }
    return libraries;
}

// ---------------------------------------------------------------- {DATA}

int ScaleType(const AtomReader& reader, const RegisterAtom& atom) {
    if (!atom.quoted && !atom.text.empty() && atom.text[0] >= '0' && atom.text[0] <= '9') {
        const uint32_t number = reader.Number(atom);
        return number >= static_cast<uint32_t>(kFirstUnknownScaleType) ? 0 : static_cast<int>(number);
    }
    const int type = ValueTypeOfKeyword(atom.text);
    if (atom.quoted || type < 0) reader.Fail(RegisterText::UnknownKeyword, atom);
    return type;
}

ItemDecl ReadItem(const AtomReader& reader, const RegisterEntry& entry, const ItemKeyword& keyword,
                  RegisterRole role) {
    EntryFields fields(reader, entry);
    if (!fields.Nested().empty())
        reader.Fail(RegisterText::UnexpectedToken, fields.Nested().front()->keyword);
    if (fields.PositionalCount() != 1)
        reader.Fail(RegisterText::UnexpectedToken,
                    fields.PositionalCount() ? fields.Positional(1) : entry.keyword);
    ItemDecl item;
    item.keyword = std::string(keyword.keyword);
    item.kind = keyword.kind;
    item.name = reader.Name(fields.Positional(0));
    item.place = reader.PlaceOf(fields.Positional(0));

    // The origin: exactly one of the six keys.
    const RegisterArgument* originArgument = nullptr;
    for (const auto& origin : kOrigins) {
        if (const RegisterArgument* argument = fields.Key(origin.key)) {
            if (originArgument) reader.Fail(RegisterText::RepeatedKey, argument->atom);
            originArgument = argument;
            item.origin = origin.origin;
        }
    }
    if (!originArgument) reader.Fail(RegisterText::MissingKey, "SYS", entry.keyword.line);
    const RegisterAtom& numberAtom = fields.Single(*originArgument);
    item.number = static_cast<uint16_t>(reader.Number(numberAtom, kMax16));
    item.dataId = DataId(item.origin, item.number);
    if (role == RegisterRole::Machine) {
        if (item.origin != Origin::Sys) reader.Fail(RegisterText::NotAllowedHere, originArgument->atom);
        if (item.number >= kMachineRegisterSysLimit) reader.Fail(RegisterText::NumberOutOfRange, numberAtom);
    } else if (item.origin == Origin::Sys &&
               (item.number < kTuneWareSysFirst || item.number > kTuneWareSysLast)) {
        reader.Fail(RegisterText::NumberOutOfRange, numberAtom);
    }
    const bool cannotTravelAsFnc =
        item.kind == ItemKind::Buffer || item.kind == ItemKind::Configuration || item.kind == ItemKind::Map;
    if (item.origin == Origin::Fnc && cannotTravelAsFnc)
        reader.Fail(RegisterText::NotAllowedHere, originArgument->atom);

    const bool numeric = IsNumericKind(item.kind);
    const bool variable = item.kind == ItemKind::Variable;
    const bool table = IsTableKind(item.kind);
    const bool map = item.kind == ItemKind::Map;
    // A key given to an item that cannot take it is misplaced.
    const auto onlyFor = [&](std::string_view key, bool allowed) {
        const RegisterArgument* argument = fields.Key(key);
        if (argument && !allowed) reader.Fail(RegisterText::MisplacedKey, argument->atom);
        return argument;
    };

    if (const RegisterArgument* dat = onlyFor("DAT", numeric)) {
        const RegisterAtom& atom = fields.Single(*dat);
        item.valueType = ValueTypeOfKeyword(atom.text);
        if (atom.quoted || item.valueType < 0) reader.Fail(RegisterText::UnknownKeyword, atom);
    }
    const uint32_t typeMaximum = item.valueType == kValueTypeBool ? 1 : kMax16;
    item.minimum = 0;
    item.maximum = typeMaximum;
    if (const RegisterArgument* min = onlyFor("MIN", numeric))
        item.minimum = reader.Number(fields.Single(*min), typeMaximum);
    if (const RegisterArgument* max = onlyFor("MAX", numeric)) {
        item.maximum = reader.Number(fields.Single(*max), typeMaximum);
        if (item.maximum < item.minimum) reader.Fail(RegisterText::NumberOutOfRange, max->values.front());
    }
    item.initialValue = item.minimum;
    const RegisterArgument* ini = onlyFor("INI", variable || table || IsContentKind(item.kind));
    if (variable) {
        if (ini) {
            const RegisterAtom& atom = fields.Single(*ini);
            item.initialValue = reader.Number(atom);
            if (item.initialValue < item.minimum || item.initialValue > item.maximum)
                reader.Fail(RegisterText::NumberOutOfRange, atom);
        }
    } else if (table) {
        item.initialText = item.name;
        if (ini) {
            const RegisterAtom& atom = fields.Single(*ini);
            item.initialText = reader.String(atom);
            if (item.initialText.empty()) reader.Fail(RegisterText::TextExpected, atom);
            if (HasFolderSeparator(item.initialText)) reader.Fail(RegisterText::FolderInFileName, atom);
        }
    } else if (IsContentKind(item.kind)) {
        if (!ini && item.kind != ItemKind::String)
            reader.Fail(RegisterText::MissingKey, "INI", entry.keyword.line);
        if (ini) item.initialText = reader.String(fields.Single(*ini));
    }
    const bool vai = item.keyword == "VAI"sv;
    if (const RegisterArgument* link = onlyFor("LINK", vai)) item.link = reader.Name(fields.Single(*link));
    if (vai && item.link.empty()) reader.Fail(RegisterText::MissingKey, "LINK", entry.keyword.line);
    if (const RegisterArgument* ecv = onlyFor("ECV", map))
        item.lineScaleType = ScaleType(reader, fields.Single(*ecv));
    if (const RegisterArgument* ech = onlyFor("ECH", map))
        item.columnScaleType = ScaleType(reader, fields.Single(*ech));
    if (const RegisterArgument* x = onlyFor("XAXIS", map)) item.xAxis = reader.Name(fields.Single(*x));
    if (const RegisterArgument* y = onlyFor("YAXIS", map)) item.yAxis = reader.Name(fields.Single(*y));
    item.emits = fields.Flag("EMA", false);
    item.receives = fields.Flag("RCA", false);
    item.answersReads = fields.Flag("EME", false);
    item.acceptsWrites = fields.Flag("RCE", false);
    item.editable = fields.Flag("EDI", item.acceptsWrites);
    item.resizable = fields.Flag("MSI", false);
    if (const RegisterArgument* sav = onlyFor("SAV", numeric)) item.saved = reader.Flag(fields.Single(*sav));
    fields.Finish();
    return item;
}

// ---------------------------------------------------------------- {DISPLAY}

constexpr std::string_view kAuto = "AUTO";
constexpr std::string_view kNope = "NOPE";

struct TextModeKeyword {
    std::string_view keyword;
    TextMode mode;
};
constexpr TextModeKeyword kTextModes[] = {{"FALSE", TextMode::None},
                                          {"TITLE", TextMode::Title},
                                          {"HELP", TextMode::Help},
                                          {"TRUE", TextMode::Both}};

void DefaultDisplay(ItemDecl& item, const RegisterContext& context) {
    const QString name = QString::fromUtf8(item.name.data(), static_cast<qsizetype>(item.name.size()));
    item.display.title.clear();
    item.display.help.clear();
    for (int i = 0; i < context.languageCount; ++i) {
        item.display.title.push_back(name);
        item.display.help.push_back(QString());
    }
    item.display.right = DefaultRight(context.role);
}

void ReadDisplayEntry(const AtomReader& reader, EntryFields& fields, ItemDecl& item) {
    DisplayDecl& display = item.display;
    display.declared = true;
    if (const RegisterArgument* title = fields.Key("TITLE")) display.title = reader.Texts(*title);
    if (const RegisterArgument* help = fields.Key("HELP")) display.help = reader.Texts(*help);
    if (const RegisterArgument* acc = fields.Key("ACC")) display.levels = reader.Levels(fields.Single(*acc));
    display.right = fields.Number("RIGHT", display.right);
    if (const RegisterArgument* aff = fields.Key("AFF")) {
        const RegisterAtom& atom = fields.Single(*aff);
        if (atom.quoted) reader.Fail(RegisterText::NameExpected, atom);
        if (atom.text == kAuto) {
            display.format.mode = DisplayFormatDecl::Mode::Auto;
        } else if (atom.text == kNope) {
            display.format.mode = DisplayFormatDecl::Mode::None;
        } else if (const int code = DisplayFormatOfKeyword(atom.text); code >= 0) {
            display.format.mode = DisplayFormatDecl::Mode::Code;
            display.format.code = code;
        } else {
            display.format.mode = DisplayFormatDecl::Mode::Formatter;
            display.format.formatter = reader.Name(atom);
        }
    }
    if (const RegisterArgument* vus = fields.Key("VUS")) {
        const RegisterAtom& atom = fields.Single(*vus);
        const auto* mode = FindKeyword(kTextModes, atom.text);
        if (!mode || atom.quoted) reader.Fail(RegisterText::UnknownKeyword, atom);
        display.textMode = mode->mode;
    }
    if (const RegisterArgument* flt = fields.Key("FLT")) {
        if (!IsNumericKind(item.kind)) reader.Fail(RegisterText::MisplacedKey, flt->atom);
        display.filter = reader.Number(fields.Single(*flt), kMaxFilter);
    }
    display.userFlag = fields.Flag("REC", false);
    fields.Finish();
}

std::vector<ItemDecl> ReadDataParagraphs(const RegisterSyntax& syntax, const RegisterContext& context) {
    std::vector<ItemDecl> items;
    const AtomReader data(RegisterText::AreaDisplayData, context.constants, context.languageCount);
    std::unordered_map<std::string_view, size_t> byName;
    std::unordered_set<uint32_t> ids;
    if (const RegisterParagraph* paragraph = syntax.Find(Paragraph::Data)) {
        items.reserve(paragraph->entries.size());
        byName.reserve(paragraph->entries.size());
        for (const auto& entry : paragraph->entries) {
            const auto* keyword = FindKeyword(kItemKeywords, entry.keyword.text);
            if (!keyword) data.Fail(RegisterText::UnknownKeyword, entry.keyword);
            ItemDecl item = ReadItem(data, entry, *keyword, context.role);
            if (byName.count(item.name))
                data.Fail(RegisterText::DuplicateName, item.place.token, item.place.line);
            if (!ids.insert(item.dataId).second)
                data.Fail(RegisterText::DuplicateId, item.place.token, item.place.line);
            DefaultDisplay(item, context);
            items.push_back(std::move(item));
            byName.emplace(items.back().name, items.size() - 1);
        }
    }
    if (const RegisterParagraph* paragraph = syntax.Find(Paragraph::Display)) {
        for (const auto& entry : paragraph->entries) {
            if (entry.keyword.text != "ITEM"sv) data.Fail(RegisterText::UnknownKeyword, entry.keyword);
            EntryFields fields(data, entry);
            if (fields.PositionalCount() != 1 || !fields.Nested().empty())
                data.Fail(RegisterText::UnexpectedToken, entry.keyword);
            const RegisterAtom& nameAtom = fields.Positional(0);
            const std::string name = data.Name(nameAtom);
            const auto found = byName.find(name);
            if (found == byName.end()) data.Fail(RegisterText::UndeclaredName, nameAtom);
            ItemDecl& item = items[found->second];
            if (item.display.declared) data.Fail(RegisterText::RepeatedEntry, nameAtom);
            item.display.place = data.PlaceOf(nameAtom);
            ReadDisplayEntry(data, fields, item);
        }
    }
    return items;
}

// ---------------------------------------------------------------- {INTERFACE}

struct InterfaceNames {
    std::unordered_set<std::string> functions, supervisions, lists;
};

InterfaceHead ReadHead(const AtomReader& reader, EntryFields& fields, const RegisterContext& context,
                       std::unordered_set<std::string>& family) {
    InterfaceHead head;
    if (fields.PositionalCount() != 1)
        reader.Fail(RegisterText::UnexpectedToken,
                    fields.PositionalCount() ? fields.Positional(1) : fields.Positional(0));
    head.name = reader.Name(fields.Positional(0));
    head.place = reader.PlaceOf(fields.Positional(0));
    if (!family.insert(head.name).second) reader.Fail(RegisterText::DuplicateName, fields.Positional(0));
    for (int i = 0; i < context.languageCount; ++i) {
        head.title.push_back(QString());
        head.help.push_back(QString());
    }
    if (const RegisterArgument* title = fields.Key("TITLE")) head.title = reader.Texts(*title);
    if (const RegisterArgument* help = fields.Key("HELP")) head.help = reader.Texts(*help);
    if (const RegisterArgument* acc = fields.Key("ACC")) head.levels = reader.Levels(fields.Single(*acc));
    head.right = fields.Number("RIGHT", DefaultRight(context.role));
    return head;
}

BindingDecl ReadBinding(const AtomReader& reader, const RegisterEntry& entry, const EventKeyword& event,
                        const std::string& owner, const std::set<std::string, std::less<>>& actions) {
    // EVENT(target, ACTION())
    if (entry.arguments.size() != 2 || entry.arguments[0].IsEntry() || entry.arguments[0].hasValue ||
        !entry.arguments[1].IsEntry() || !entry.arguments[1].entry->arguments.empty())
        reader.Fail(RegisterText::UnexpectedToken, entry.keyword);
    BindingDecl binding;
    binding.event = std::string(event.keyword);
    binding.list = event.list;
    binding.itemTarget = event.itemTarget;
    binding.anyItem = event.anyItem;
    binding.runDataMode = event.runDataMode;
    binding.target = reader.Name(entry.arguments[0].atom);
    binding.place = reader.PlaceOf(entry.arguments[0].atom);
    if (!event.itemTarget && binding.target != owner)
        reader.Fail(RegisterText::NotAllowedHere, entry.arguments[0].atom);
    const RegisterAtom& action = entry.arguments[1].entry->keyword;
    binding.action = reader.Name(action);
    if (!actions.count(binding.action)) reader.Fail(RegisterText::UndeclaredName, action);
    return binding;
}

ListDecl ReadList(const AtomReader& reader, const RegisterEntry& entry, ListKind kind,
                  const RegisterContext& context, InterfaceNames& names) {
    EntryFields fields(reader, entry);
    ListDecl list;
    list.kind = kind;
    list.head = ReadHead(reader, fields, context, names.lists);
    if (!fields.Nested().empty())
        reader.Fail(RegisterText::UnexpectedToken, fields.Nested().front()->keyword);
    if (const RegisterArgument* items = fields.Key("ITEMS")) {
        for (const auto& atom : items->values) {
            std::string name = reader.Name(atom);
            if (std::find(list.items.begin(), list.items.end(), name) != list.items.end())
                reader.Fail(RegisterText::DuplicateName, atom);
            list.items.push_back(std::move(name));
            list.itemPlaces.push_back(reader.PlaceOf(atom));
        }
    }
    fields.Finish();
    return list;
}

SupervisionDecl ReadSupervision(const AtomReader& reader, const RegisterEntry& entry, SupervisionKind kind,
                                FunctionKind function, const RegisterContext& context, InterfaceNames& names,
                                const std::set<std::string, std::less<>>& actions) {
    EntryFields fields(reader, entry);
    SupervisionDecl supervision;
    supervision.kind = kind;
    supervision.head = ReadHead(reader, fields, context, names.supervisions);
    const bool autoByDefault =
        kind == SupervisionKind::Control || (kind == SupervisionKind::Page && function == FunctionKind::App);
    supervision.autoActivate = fields.Flag("AUTO", autoByDefault);
    fields.Finish();
    for (const RegisterEntry* nested : fields.Nested()) {
        if (const auto* list = FindKeyword(kLists, nested->keyword.text)) {
            if (kind != SupervisionKind::Page) reader.Fail(RegisterText::NotAllowedHere, nested->keyword);
            supervision.lists.push_back(ReadList(reader, *nested, list->kind, context, names));
        } else if (const auto* event = FindKeyword(kEvents, nested->keyword.text)) {
            supervision.bindings.push_back(
                ReadBinding(reader, *nested, *event, supervision.head.name, actions));
        } else {
            reader.Fail(RegisterText::UnknownKeyword, nested->keyword);
        }
    }
    return supervision;
}

InterfaceDecl ReadInterfaceParagraph(const RegisterSyntax& syntax, const RegisterContext& context,
                                     const std::set<std::string, std::less<>>& actions) {
    const AtomReader reader(RegisterText::AreaInterface, context.constants, context.languageCount);
    const RegisterParagraph* paragraph = syntax.Find(Paragraph::Interface);
    if (!paragraph) throw ReadFault{RegisterError{0, RegisterText::NoMenuFound, {}, 0, {}}};
    InterfaceDecl decl;
    InterfaceNames names;
    for (const auto& entry : paragraph->entries) {
        const auto* keyword = FindKeyword(kFunctions, entry.keyword.text);
        if (!keyword) reader.Fail(RegisterText::UnknownKeyword, entry.keyword);
        EntryFields fields(reader, entry);
        FunctionDecl function;
        function.kind = keyword->kind;
        function.head = ReadHead(reader, fields, context, names.functions);
        fields.Finish();
        for (const RegisterEntry* nested : fields.Nested()) {
            const auto* supervision = FindKeyword(kSupervisions, nested->keyword.text);
            if (!supervision) reader.Fail(RegisterText::UnknownKeyword, nested->keyword);
            function.supervisions.push_back(
                ReadSupervision(reader, *nested, supervision->kind, function.kind, context, names, actions));
        }
        decl.functions.push_back(std::move(function));
    }
    return decl;
}

}  // namespace

std::optional<AccessDecl> ReadAccess(const RegisterSyntax& syntax, RegisterRole role, RegisterError& error) {
    return Guard(error, [&] { return ReadAccessParagraph(syntax, role); });
}

std::optional<ConstantTable> ReadConstants(const RegisterSyntax& syntax, RegisterRole role,
                                           RegisterError& error) {
    return Guard(error, [&] { return ReadConstantParagraph(syntax, role); });
}

std::optional<std::vector<LibraryDecl>> ReadExtend(const RegisterSyntax& syntax,
                                                   const RegisterContext& context, RegisterError& error) {
    return Guard(error, [&] { return ReadExtendParagraph(syntax, context); });
}

std::optional<std::vector<ItemDecl>> ReadData(const RegisterSyntax& syntax, const RegisterContext& context,
                                              RegisterError& error) {
    return Guard(error, [&] { return ReadDataParagraphs(syntax, context); });
}

std::optional<InterfaceDecl> ReadInterface(const RegisterSyntax& syntax, const RegisterContext& context,
                                           const std::set<std::string, std::less<>>& actions,
                                           RegisterError& error) {
    return Guard(error, [&] { return ReadInterfaceParagraph(syntax, context, actions); });
}

std::set<std::string, std::less<>> ActionNames(const std::vector<LibraryDecl>& libraries) {
    std::set<std::string, std::less<>> names;
    for (const auto& library : libraries)
        for (const auto& exported : library.exports)
            if (exported.kind == ExportKind::Action) names.insert(exported.name);
    return names;
}
