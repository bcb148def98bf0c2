#pragma once
/// What a register declares, as plain values: one struct per declared object with every
/// attribute, defaults filled in. The paragraph readers (register_reader.h) make them from the
/// syntax tree; the TuneWare's loader turns them into machine objects. Names of other objects
/// (item links, axes, list members, event targets, formatters, actions) stay names here, since
/// they may live in the other register; the loader resolves them.

#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where a declaration stands in the text, for the loader's errors.
struct DeclPlace {
    int line = 0;
    std::string token;
};

/// One text per language of the register, in its LOC order.
using RegisterTexts = QStringList;

// ---------------------------------------------------------------- {ACCESS}

inline constexpr uint32_t kEnglish = 1033;

struct VariantDecl {
    uint32_t hardware = 0;        ///< HRD
    uint32_t systemSoftware = 0;  ///< SYS
    uint32_t dataMemory = 0;      ///< LMD, the largest data image in bytes
};

struct AccessDecl {
    uint32_t firmware = 0;                      ///< FRM
    uint32_t software = 0;                      ///< SFT
    uint32_t group = 0;                         ///< GRP, the board word (16 bits)
    std::vector<uint32_t> languages{kEnglish};  ///< LOC
    bool inputLossTexts = false;                ///< LOSS
    std::vector<VariantDecl> variants;          ///< a TuneWare's VARIANT entries, in order

    /// Index of the program's language in the list, else 0 (the first).
    [[nodiscard]] int LanguageIndex(uint32_t programLanguage) const;
};

// ---------------------------------------------------------------- {CONST}

using ConstantTable = std::map<std::string, uint32_t, std::less<>>;

// ---------------------------------------------------------------- {EXTEND}

enum class ExportKind : uint8_t { Action, FormatterAff, FormatterAfx, FormatterAfs };

struct LibraryExportDecl {
    ExportKind kind = ExportKind::Action;
    std::string name;
    DeclPlace place;
};

struct LibraryDecl {
    std::string file;      ///< bare file name as written, e.g. "CorvDia.dll"
    uint32_t version = 0;  ///< major * 0x10000 + minor
    std::vector<LibraryExportDecl> exports;
    DeclPlace place;
};

// ---------------------------------------------------------------- {DATA} and {DISPLAY}

// Origins, kinds and text modes live in namespace decl: the data items have names of their own for
// the same words, and a file that builds items from declarations (the machine's) sees both. It
// defines CORVANE_DECL_QUALIFIED and writes decl::Origin; the register and the TuneWare see the
// declaration forms unqualified.
namespace decl {
enum class Origin : uint8_t { Sys = 0, Usr = 1, Fnc = 2, Grp = 3, Dyn = 4, Vrt = 5 };

/// Item kinds, numbered as the items report them.
enum class ItemKind : uint8_t {
    Variable = 0,  // VAR, VAI, VAL
    Buffer = 1,
    Map = 2,  // MAP, MAI, MAL
    ListSpt = 3,
    ListSpl = 4,
    ListSpd = 5,
    ParamDps = 6,
    ParamDpf = 7,
    MemoryAme = 8,
    MemoryVme = 9,
    Reset = 10,
    ByteArrayAlb = 11,
    ByteArrayPlb = 12,
    String = 13,
    List = 14,
    Configuration = 15,
    Array = 16,
    ListOfValues = 17,
};

/// Text modes (VUS): which texts the user may edit.
enum class TextMode : uint8_t { None = 0, Title = 1, Help = 2, Both = 3 };
}  // namespace decl

#ifndef CORVANE_DECL_QUALIFIED
using decl::ItemKind;
using decl::Origin;
using decl::TextMode;
#endif

/// Tables are buffers, maps, configurations and lists of values; tables and variables are numeric.
[[nodiscard]] bool IsTableKind(decl::ItemKind kind);
[[nodiscard]] bool IsNumericKind(decl::ItemKind kind);
[[nodiscard]] constexpr uint32_t DataId(decl::Origin origin, uint16_t number) {
    return (static_cast<uint32_t>(origin) << 16) | number;
}

inline constexpr int kValueTypeCount = 22;  ///< UNSIGN .. DLTREL
inline constexpr int kValueTypeBool = 3;

/// How {DISPLAY} asks for the display format.
struct DisplayFormatDecl {
    enum class Mode : uint8_t { Auto, None, Code, Formatter };
    Mode mode = Mode::Auto;
    int code = 0;           ///< built-in code, for Mode::Code
    std::string formatter;  ///< bound formatter name, for Mode::Formatter
};

/// An item's {DISPLAY} entry, or its defaults.
struct DisplayDecl {
    bool declared = false;
    RegisterTexts title;                             ///< defaults to the item's name in every language
    RegisterTexts help;                              ///< defaults to empty texts
    std::array<uint8_t, 3> levels{0, 0, 0};          ///< ACC, three octal digits
    uint32_t right = 5;                              ///< RIGHT; 0 in the machine register
    DisplayFormatDecl format;                        ///< AFF
    decl::TextMode textMode = decl::TextMode::Both;  ///< VUS
    uint32_t filter = 0;                             ///< FLT, 0..10000
    bool userFlag = false;                           ///< REC
    DeclPlace place;
};

struct ItemDecl {
    std::string keyword;  ///< VAR, VAI, ..., the class is CCorvDat + keyword (CNF: Buc)
    decl::ItemKind kind = decl::ItemKind::Variable;
    std::string name;
    decl::Origin origin = decl::Origin::Sys;
    uint16_t number = 0;
    uint32_t dataId = 0;

    int valueType = 0;           ///< DAT
    uint32_t minimum = 0;        ///< MIN, raw
    uint32_t maximum = 65535;    ///< MAX, raw
    uint32_t initialValue = 0;   ///< INI of a variable, raw (defaults to MIN)
    std::string initialText;     ///< INI of a table (file tag, defaults to the name) or ARA/LST/STR content
    std::string link;            ///< LINK of a VAI: the engine-speed variable
    int lineScaleType = 0;       ///< ECV
    int columnScaleType = 0;     ///< ECH
    std::string xAxis;           ///< XAXIS, may be empty
    std::string yAxis;           ///< YAXIS, may be empty
    bool emits = false;          ///< EMA
    bool receives = false;       ///< RCA
    bool answersReads = false;   ///< EME
    bool acceptsWrites = false;  ///< RCE
    bool editable = false;       ///< EDI, defaults to RCE
    bool resizable = false;      ///< MSI
    bool saved = false;          ///< SAV

    DisplayDecl display;
    DeclPlace place;
};

/// Value type keyword (DAT) to type 0..21; -1 when unknown.
[[nodiscard]] int ValueTypeOfKeyword(std::string_view keyword);
/// Built-in display format keyword (AFF) to code 0..55; -1 when unknown. AUTO and NOPE are not
/// formats: the reader handles them.
[[nodiscard]] int DisplayFormatOfKeyword(std::string_view keyword);
/// The keyword of a value type, or empty.
[[nodiscard]] std::string_view ValueTypeKeyword(int type);

// ---------------------------------------------------------------- {INTERFACE}

/// Functions, numbered by their type codes.
enum class FunctionKind : uint16_t {
    Mac = 0,
    Sys = 1,
    Twr = 2,
    Imp = 3,
    Sup = 4,
    Pag = 5,
    Dlg = 6,
    Dat = 7,
    App = 16,
    Vrt = 256,
};
enum class SupervisionKind : uint8_t { Page = 0, Execution = 1, Control = 2, Import = 3 };
/// Lists (dialog descriptors), numbered as the list controls.
enum class ListKind : uint8_t { Variables = 0, Buffers = 1, Maps = 2, Status = 3, ListsOfValues = 4 };

/// What all three named families of the interface carry.
struct InterfaceHead {
    std::string name;
    RegisterTexts title;  ///< label; empty texts by default
    RegisterTexts help;
    std::array<uint8_t, 3> levels{0, 0, 0};
    uint32_t right = 5;
    DeclPlace place;
};

/// The callback list an event fills (numbered as the supervision object's lists), or the run-data
/// list for RUNACTDAT / RUNPASDAT.
enum class EventList : uint8_t {
    Run = 1,
    Close = 2,
    SaveTwr = 3,
    SysConnect = 4,
    UsrConnect = 5,
    Deconnect = 6,
    NewConnect = 7,
    IniMajTwr = 8,
    EndMajTwr = 9,
    Timer = 10,
    Report = 11,
    Value = 12,
    Edit = 13,
    Sending = 14,
    Sended = 15,
    Receiving = 16,
    Received = 17,
    Error = 18,
    Status = 19,
    Title = 20,
    Help = 21,
    RunData = 22,
};

struct BindingDecl {
    std::string event;  ///< the keyword as written (ONRUN, ONANYVALUE, RUNPASDAT, ...)
    EventList list = EventList::Run;
    bool itemTarget = false;  ///< the target is an item (else the enclosing object)
    bool anyItem = false;     ///< ONANY...: the object subscribes to every item
    int runDataMode = 0;      ///< RUNACTDAT 0, RUNPASDAT 1
    std::string target;       ///< the object's or the item's name
    std::string action;       ///< an ACT export bound by this register
    DeclPlace place;
};

struct ListDecl {
    ListKind kind = ListKind::Variables;
    InterfaceHead head;
    std::vector<std::string> items;  ///< ITEMS
    std::vector<DeclPlace> itemPlaces;
};

struct SupervisionDecl {
    SupervisionKind kind = SupervisionKind::Execution;
    InterfaceHead head;
    bool autoActivate = false;    ///< AUTO; TRUE by default for controls and for pages of a FNCAPP
    std::vector<ListDecl> lists;  ///< pages only
    std::vector<BindingDecl> bindings;
};

struct FunctionDecl {
    FunctionKind kind = FunctionKind::Mac;
    InterfaceHead head;
    std::vector<SupervisionDecl> supervisions;
};

struct InterfaceDecl {
    std::vector<FunctionDecl> functions;
};
