// Register text: the tokenizer, the syntax tree and every paragraph reader, read as the machine's
// register and as a TuneWare's, the way loading reads them.
#include "register/board_paragraph.h"
#include "register/register_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
void ReadAs(const RegisterSyntax& syntax, RegisterRole role) {
    RegisterError error;
    const auto access = ReadAccess(syntax, role, error);
    if (!access) return;
    const auto constants = ReadConstants(syntax, role, error);
    if (!constants) return;
    RegisterContext context;
    context.role = role;
    context.constants = &*constants;
    context.languageCount = static_cast<int>(access->languages.size());
    const auto libraries = ReadExtend(syntax, context, error);
    if (!libraries) return;
    const auto items = ReadData(syntax, context, error);
    if (!items) return;
    (void)ReadInterface(syntax, context, ActionNames(*libraries), error);
    (void)ReadBoard(
        syntax, context.languageCount, [](std::string_view name) { return name.size() % 2 == 0; }, error);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RegisterError error;
    const auto syntax =
        ParseRegisterSyntax(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!syntax) return 0;
    ReadAs(*syntax, RegisterRole::Machine);
    ReadAs(*syntax, RegisterRole::TuneWare);
    return 0;
}
