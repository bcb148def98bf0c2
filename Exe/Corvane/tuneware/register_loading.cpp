// CCorvTwr: reading the two registers into the machine and binding their libraries.
#include <QFileInfo>
#include <cstdlib>

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "register/paragraph_reading.h"
#include "register/register_message.h"
#include "register/register_texts.h"
#include "tuneware/corv_twr.h"
#include "tuneware/tuneware_texts.h"

namespace {

constexpr int kFirstFormatterCode = 77;
constexpr int kNoFormat = -1;
constexpr int kUnknownFormat = -3;
constexpr int kLastGenericMachine = 7;
constexpr uint32_t kSharedModuleFlag = 0x1;  // set by a library that may run on every generic machine
constexpr int32_t kHandshakeReplySize = 8;
constexpr std::string_view kAuto = "AUTO";
constexpr std::string_view kNope = "NOPE";

RegisterError ErrorAt(int area, int reason, const DeclPlace& place, std::string argument = {}) {
    return RegisterError{area, reason, place.token, place.line, std::move(argument)};
}

}  // namespace

RegisterContext CCorvTwr::ContextOf(RegisterRole role) const {
    const AccessDecl& access = role == RegisterRole::Machine ? m_machineAccess : m_access;
    return RegisterContext{role, role == RegisterRole::Machine ? nullptr : &m_constants,
                           static_cast<int>(access.languages.size())};
}

const RegisterSyntax* CCorvTwr::Syntax(RegisterError& error) const {
    if (!m_syntax) m_syntax = ParseRegisterSyntax(m_file.registerText, error);
    return m_syntax ? &*m_syntax : nullptr;
}

void CCorvTwr::SetRegisterText(std::string text) {
    m_syntax.reset();
    m_file.registerText = std::move(text);
    m_scanner.Attach(m_file.registerText);
}

const CCorvTwr::ItemInfo* CCorvTwr::FindItem(std::string_view name) const {
    const auto it = m_items.find(std::string(name));
    return it == m_items.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- keywords

int CCorvTwr::ParseDisplayFormat(std::string_view keyword) const {
    if (keyword == kAuto) return ItemSettings::kOwnFormat;
    if (keyword == kNope) return kNoFormat;
    if (const int code = DisplayFormatOfKeyword(keyword); code >= 0) return code;
    const auto it = m_formatters.find(std::string(keyword));
    return it == m_formatters.end() ? kUnknownFormat : kFirstFormatterCode + it->second;
}

std::optional<uint32_t> CCorvTwr::ParseFlagList(std::string_view text) const {
    uint32_t value = 0;
    while (true) {
        const size_t bar = text.find('|');
        const std::string_view part = text.substr(0, bar);
        if (part.empty()) return std::nullopt;
        if (AtomReader::IsName(part)) {
            const auto constant = m_constants.find(part);
            if (constant != m_constants.end()) {
                value |= constant->second;
            } else if (const ItemInfo* item = FindItem(part)) {
                value |= item->dataId;
            } else {
                return std::nullopt;
            }
        } else {
            // A number, read by the register's own rules.
            const AtomReader reader(0, nullptr, 1);
            try {
                value |= reader.Number(RegisterAtom{part, false, 0, 0, 0});
            } catch (const ReadFault&) {
                return std::nullopt;
            }
        }
        if (bar == std::string_view::npos) return value;
        text = text.substr(bar + 1);
    }
}

// ---------------------------------------------------------------- libraries

Module* CCorvTwr::LoadActionLibrary(const LibraryDecl& library, RegisterError& error) {
    const QString file = QString::fromUtf8(library.file);
    if (Module* kept = m_libraries.Find(file)) return kept;
    const QStringList candidates = LibraryCandidates(Module::ProgramFolder(), file, library.version);
    const std::string handshakeName = HandshakeName(file);
    for (const QString& path : candidates) {
        auto module = Module::Load(path, Module::Keep::Resident);
        if (!module) continue;
        const auto handshake = module->Function<HandshakeProc>(handshakeName.c_str());
        if (!handshake) continue;
        moduleWord = 0;
        auto* slot = static_cast<int32_t*>(CorvValueAlloc(sizeof(int32_t)));
        *slot = static_cast<int32_t>(m_machine.MachineSlot());
        ValueBuffer buffer{VALUEBUFFER_INT, slot};
        handshake(&buffer);
        bool matches = false;
        if (buffer.size == kHandshakeReplySize && buffer.data && buffer.data != slot) {
            const auto* reply = static_cast<const int32_t*>(buffer.data);
            matches = static_cast<uint32_t>(reply[0]) == library.version &&
                      static_cast<uint32_t>(reply[1]) == m_machine.ProgramLanguage();
        }
        if (buffer.data != slot) CorvValueFree(buffer.data);
        CorvValueFree(slot);
        if (!matches) continue;
        const int number = m_machine.MachineNumber();
        if (number >= 1 && number <= kLastGenericMachine && !(moduleWord & kSharedModuleFlag)) {
            error = RegisterError{0, RegisterText::LibraryOnlyOnFirstGeneric, library.place.token,
                                  library.place.line, m_machine.MachineName().toStdString()};
            return nullptr;
        }
        Module* kept = module.get();
        m_libraries.Keep(file, std::move(module));
        return kept;
    }
    const int reason =
        candidates.isEmpty() ? RegisterText::LibraryNotFound : RegisterText::LibraryVersionNotFound;
    error = RegisterError{0, reason, library.place.token, library.place.line, library.file};
    return nullptr;
}

bool CCorvTwr::BindLibraryFunctions(const LibraryDecl& library, Module& module, RegisterError& error) {
    for (const auto& exported : library.exports) {
        void* symbol = module.Symbol(exported.name.c_str());
        if (!symbol) {
            error = ErrorAt(0, RegisterText::ExportNotFound, exported.place, library.file);
            return false;
        }
        if (exported.kind == ExportKind::Action) {
            m_actions[exported.name] = reinterpret_cast<ActionProc>(symbol);
        } else {
            m_machine.AddFormatter(symbol, exported.kind);
            m_formatters[exported.name] = m_formatterCount++;
        }
    }
    return true;
}

bool CCorvTwr::BindLibraries(const std::vector<LibraryDecl>& libraries) {
    for (const auto& library : libraries) {
        RegisterError error;
        Module* module = LoadActionLibrary(library, error);
        if (!module || !BindLibraryFunctions(library, *module, error)) return Fail(error);
    }
    return true;
}

void CCorvTwr::ReleaseRegisterMaps() {
    m_actions.clear();
    m_formatters.clear();
}

// ---------------------------------------------------------------- items

bool CCorvTwr::LoadItems(const std::vector<ItemDecl>& items, RegisterRole role, int languageIndex) {
    constexpr int kArea = RegisterText::AreaDisplayData;
    for (const auto& item : items) {
        if (m_items.count(item.name)) return Fail(ErrorAt(kArea, RegisterText::DuplicateName, item.place));
        if (m_itemIds.count(item.dataId)) return Fail(ErrorAt(kArea, RegisterText::DuplicateId, item.place));
    }
    for (const auto& item : items) {
        m_items.emplace(item.name, ItemInfo{item.dataId, item.kind, role == RegisterRole::TuneWare});
        m_itemIds.insert(item.dataId);
    }
    for (const auto& item : items)
        if (!m_machine.CreateItem(item))
            return Fail(ErrorAt(0, RegisterText::ItemNotInitialized, item.place));

    const auto variableId = [&](const std::string& name, bool required, uint32_t& id) {
        if (name.empty()) return true;
        const ItemInfo* info = FindItem(name);
        if (!info) return false;
        if (info->kind == ItemKind::Variable) id = info->dataId;
        return !required || info->kind == ItemKind::Variable;
    };
    for (const auto& item : items) {
        ItemSettings settings;
        settings.textsEditable = role == RegisterRole::TuneWare;
        switch (item.display.format.mode) {
            case DisplayFormatDecl::Mode::Auto:
                settings.displayFormat = ItemSettings::kOwnFormat;
                break;
            case DisplayFormatDecl::Mode::None:
                settings.displayFormat = kNoFormat;
                break;
            case DisplayFormatDecl::Mode::Code:
                settings.displayFormat = item.display.format.code;
                break;
            case DisplayFormatDecl::Mode::Formatter: {
                settings.displayFormat = ParseDisplayFormat(item.display.format.formatter);
                if (settings.displayFormat == kUnknownFormat)
                    return Fail(RegisterError{kArea,
                                              RegisterText::UndeclaredName,
                                              item.display.format.formatter,
                                              item.display.place.line,
                                              {}});
                break;
            }
        }
        if (!variableId(item.link, true, settings.linkId) ||
            !variableId(item.xAxis, false, settings.xAxisId) ||
            !variableId(item.yAxis, false, settings.yAxisId))
            return Fail(ErrorAt(kArea, RegisterText::UndeclaredName, item.place));
        if (!m_machine.ConfigureItem(item, settings))
            return Fail(ErrorAt(0, RegisterText::ItemNotInitialized, item.place));
    }
    for (const auto& item : items)
        if (!m_machine.EndItemLoad(item.dataId, languageIndex))
            return Fail(ErrorAt(0, RegisterText::ItemNotInitialized, item.place));
    return true;
}

// ---------------------------------------------------------------- interface

bool CCorvTwr::LoadInterface(const InterfaceDecl& decl, int languageIndex) {
    constexpr int kArea = RegisterText::AreaInterface;
    for (const auto& function : decl.functions) {
        if (!m_functionNames.insert(function.head.name).second)
            return Fail(ErrorAt(kArea, RegisterText::DuplicateName, function.head.place));
        const int functionId = m_nextFunction++;
        if (!m_machine.CreateFunction(functionId, function, languageIndex))
            return Fail(ErrorAt(kArea, RegisterText::NotAllowedHere, function.head.place));
        m_machine.AddToMenu(function.kind, functionId);
        for (const auto& supervision : function.supervisions) {
            if (!m_supervisionNames.insert(supervision.head.name).second)
                return Fail(ErrorAt(kArea, RegisterText::DuplicateName, supervision.head.place));
            const int supervisionId = m_nextSupervision++;
            m_supervisionIds[supervision.head.name] = supervisionId;
            if (!m_machine.CreateSupervision(supervisionId, functionId, supervision, languageIndex))
                return Fail(ErrorAt(kArea, RegisterText::NotAllowedHere, supervision.head.place));
            if (supervision.autoActivate) m_machine.AddAutoActivation(supervisionId);
            for (const auto& list : supervision.lists) {
                if (!m_listNames.insert(list.head.name).second)
                    return Fail(ErrorAt(kArea, RegisterText::DuplicateName, list.head.place));
                std::vector<uint32_t> ids;
                for (size_t i = 0; i < list.items.size(); ++i) {
                    const ItemInfo* info = FindItem(list.items[i]);
                    if (!info) return Fail(ErrorAt(kArea, RegisterText::UndeclaredName, list.itemPlaces[i]));
                    ids.push_back(info->dataId);
                }
                if (!m_machine.CreateList(m_nextList++, supervisionId, list, ids, languageIndex))
                    return Fail(ErrorAt(0, RegisterText::InconsistentList, list.head.place));
            }
            for (const auto& binding : supervision.bindings) {
                EventBinding bound;
                bound.list = binding.list;
                bound.runDataMode = binding.runDataMode;
                const auto action = m_actions.find(binding.action);
                if (action == m_actions.end())
                    return Fail(RegisterError{
                        kArea, RegisterText::UndeclaredName, binding.action, binding.place.line, {}});
                bound.action = action->second;
                if (binding.itemTarget) {
                    const ItemInfo* info = FindItem(binding.target);
                    if (!info) return Fail(ErrorAt(kArea, RegisterText::UndeclaredName, binding.place));
                    bound.dataId = info->dataId;
                }
                m_machine.BindEvent(supervisionId, bound);
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------- the machine register

int CCorvTwr::LoadMachineRegisterAccess() {
    m_machineText = std::string(m_machine.MachineRegister());
    RegisterError error;
    auto syntax = ParseRegisterSyntax(m_machineText, error);
    if (!syntax) return Fail(error);
    auto access = ReadAccess(*syntax, RegisterRole::Machine, error);
    if (!access) return Fail(error);
    m_machineSyntax = std::move(syntax);
    m_machineAccess = std::move(*access);
    m_machineLanguageIndex = m_machineAccess.LanguageIndex(m_machine.ProgramLanguage());
    return 1;
}

int CCorvTwr::LoadMachineRegisterExtend() {
    if (!m_machineSyntax) return 0;
    RegisterError error;
    const auto libraries = ReadExtend(*m_machineSyntax, ContextOf(RegisterRole::Machine), error);
    if (!libraries) return Fail(error);
    return BindLibraries(*libraries) ? 1 : 0;
}

int CCorvTwr::LoadMachineRegisterData() {
    if (!m_machineSyntax) return 0;
    RegisterError error;
    const auto items = ReadData(*m_machineSyntax, ContextOf(RegisterRole::Machine), error);
    if (!items) return Fail(error);
    return LoadItems(*items, RegisterRole::Machine, m_machineLanguageIndex) ? 1 : 0;
}

int CCorvTwr::LoadMachineRegisterInterface() {
    if (!m_machineSyntax) return 0;
    RegisterError error;
    const auto libraries = ReadExtend(*m_machineSyntax, ContextOf(RegisterRole::Machine), error);
    if (!libraries) return Fail(error);
    const auto decl =
        ReadInterface(*m_machineSyntax, ContextOf(RegisterRole::Machine), ActionNames(*libraries), error);
    if (!decl) return Fail(error);
    return LoadInterface(*decl, m_machineLanguageIndex) ? 1 : 0;
}

// ---------------------------------------------------------------- the TuneWare register

int CCorvTwr::LoadRegisterData() {
    if (!m_open) return 0;
    RegisterError error;
    const RegisterSyntax* syntax = Syntax(error);
    if (!syntax) return Fail(error);
    auto constants = ReadConstants(*syntax, RegisterRole::TuneWare, error);
    if (!constants) return Fail(error);
    m_constants = std::move(*constants);
    const RegisterContext context = ContextOf(RegisterRole::TuneWare);
    const auto libraries = ReadExtend(*syntax, context, error);
    if (!libraries) return Fail(error);
    if (!BindLibraries(*libraries)) return 0;
    auto items = ReadData(*syntax, context, error);
    if (!items) return Fail(error);
    if (!LoadItems(*items, RegisterRole::TuneWare, m_languageIndex)) return 0;
    m_tunewareItems = std::move(*items);
    m_displayLoaded = true;
    for (const auto& item : m_tunewareItems) {
        const bool exchanged =
            item.origin == Origin::Usr || item.origin == Origin::Fnc || item.origin == Origin::Grp;
        if (exchanged && item.kind == ItemKind::Variable && item.saved && !m_data.Find(item.dataId))
            m_data.records[item.dataId] = DataRecord{
                DataRecord::Raw,
                {static_cast<uint8_t>(item.initialValue), static_cast<uint8_t>(item.initialValue >> 8)}};
    }
    LoadReferenceValues();
    return 1;
}

int CCorvTwr::ParseInterface() {
    if (!m_open) return 0;
    RegisterError error;
    const RegisterSyntax* syntax = Syntax(error);
    if (!syntax) return Fail(RegisterError{0, RegisterText::NoMenuFound, {}, 0, {}});
    const RegisterContext context = ContextOf(RegisterRole::TuneWare);
    const auto libraries = ReadExtend(*syntax, context, error);
    if (!libraries) return Fail(error);
    const auto decl = ReadInterface(*syntax, context, ActionNames(*libraries), error);
    if (!decl) return Fail(error);
    return LoadInterface(*decl, m_languageIndex) ? 1 : 0;
}

int CCorvTwr::LoadRegisterBoard() {
    if (!m_open) return 0;
    RegisterError error;
    const RegisterSyntax* syntax = Syntax(error);
    if (!syntax) return Fail(error);
    const auto displayable = [this](std::string_view name) {
        const ItemInfo* info = FindItem(name);
        return info && m_machine.IsDisplayableItem(info->dataId);
    };
    auto read = ReadBoard(*syntax, static_cast<int>(m_access.languages.size()), displayable, error);
    if (!read) return Fail(error);
    m_boardRead = std::move(*read);
    m_boardLoaded = true;
    if (m_machine.LoadBoardDefinition(m_boardRead.definition))
        ShowBox(m_machine.MachineName() + QLatin1String("\n\n") + LoadResString(TwrText::BoardIncomplete),
                Box::IconWarning);
    return 1;
}
