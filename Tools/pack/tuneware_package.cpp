// Building the TuneWare and the machine register from their readable sources.
#include "tuneware_package.h"

#include <algorithm>
#include <set>

#include "register/board_paragraph.h"
#include "register/register_reader.h"
#include "register/register_syntax.h"
#include "tuneware/package_builder.h"

namespace {

/// A fault of the sources that the program would not report: a line of the joined text and why.
struct SourceFault {
    int line = 0;
    std::string message;
};

/// Parses the joined text and runs the checks on it; an error is placed in its part.
template <typename Read>
bool Check(const JoinedRegister& joined, PackError& error, Read read) {
    RegisterError registerError;
    SourceFault fault;
    const auto syntax = ParseRegisterSyntax(joined.text, registerError);
    if (syntax && read(*syntax, registerError, fault)) return true;
    error = fault.message.empty() ? joined.Place(registerError) : joined.At(fault.line, fault.message);
    return false;
}

/// The first object that binds two actions to one event and target.
bool OneActionPerEvent(const InterfaceDecl& decl, SourceFault& fault) {
    for (const FunctionDecl& function : decl.functions) {
        for (const SupervisionDecl& supervision : function.supervisions) {
            std::set<std::pair<std::string, std::string>> seen;
            for (const BindingDecl& binding : supervision.bindings) {
                if (seen.emplace(binding.event, binding.target).second) continue;
                fault = {binding.place.line, supervision.head.name + " binds a second action to " +
                                                 binding.event + "(" + binding.target +
                                                 "), which would never run"};
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<TuneWareFile> BuildTunewarePackage(const TunewareSources& sources, PackError& error) {
    const auto joined = JoinRegisterParts(sources.registerParts, error);
    if (!joined) return std::nullopt;

    std::vector<ItemDecl> items;
    AccessDecl access;
    const bool read =
        Check(*joined, error, [&](const RegisterSyntax& syntax, RegisterError& e, SourceFault& fault) {
            auto readAccess = ReadAccess(syntax, RegisterRole::TuneWare, e);
            if (!readAccess) return false;
            access = std::move(*readAccess);
            const auto constants = ReadConstants(syntax, RegisterRole::TuneWare, e);
            if (!constants) return false;
            const RegisterContext context{RegisterRole::TuneWare, &*constants,
                                          static_cast<int>(access.languages.size())};
            const auto libraries = ReadExtend(syntax, context, e);
            if (!libraries) return false;
            auto data = ReadData(syntax, context, e);
            if (!data) return false;
            items = std::move(*data);
            if (!ReadInterface(syntax, context, ActionNames(*libraries), e)) return false;
            const auto declared = [&](std::string_view name) {
                return std::any_of(items.begin(), items.end(),
                                   [&](const ItemDecl& i) { return i.name == name; });
            };
            const auto board = ReadBoard(syntax, context.languageCount, declared, e);
            if (!board) return false;
            if (!board->skipped.empty()) {
                // The program skips an unusable gauge without a word: here it is a mistake.
                const std::string& gauge = board->skipped.front();
                fault = {syntax.Find(Paragraph::Board)->name.line, "the board skips the gauge " +
                                                                       gauge.substr(0, gauge.find(')') + 1) +
                                                                       "...: check its limits"};
                return false;
            }
            return true;
        });
    if (!read) return std::nullopt;

    const auto records = ReadTunewareValues(sources.values, items, error);
    if (!records) return std::nullopt;

    RegisterError buildError;
    auto file = BuildPackage(
        PackageParts{joined->text, *records, sources.applicationPayload, sources.domain, sources.possessor},
        buildError);
    if (!file) {
        error = joined->Place(buildError);
        return std::nullopt;
    }
    for (ByteBuffer& image : file->systemImages) {
        const auto header = ImageHeader::Read(image, ImageKind::System);
        if (!header) continue;
        image.insert(image.end(), sources.systemPayload.begin(), sources.systemPayload.end());
        header->WriteInto(image);
    }
    return file;
}

std::optional<std::string> BuildMachineRegister(std::span<const RegisterPart> parts, PackError& error) {
    const auto joined = JoinRegisterParts(parts, error);
    if (!joined) return std::nullopt;
    const bool read =
        Check(*joined, error, [&](const RegisterSyntax& syntax, RegisterError& e, SourceFault& fault) {
            const auto access = ReadAccess(syntax, RegisterRole::Machine, e);
            if (!access) return false;
            if (!ReadConstants(syntax, RegisterRole::Machine, e)) return false;
            const RegisterContext context{RegisterRole::Machine, nullptr,
                                          static_cast<int>(access->languages.size())};
            const auto libraries = ReadExtend(syntax, context, e);
            if (!libraries || !ReadData(syntax, context, e)) return false;
            const auto decl = ReadInterface(syntax, context, ActionNames(*libraries), e);
            return decl && OneActionPerEvent(*decl, fault);
        });
    if (!read) return std::nullopt;
    return joined->text;
}
