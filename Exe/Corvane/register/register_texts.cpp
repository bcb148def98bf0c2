// The register's string table and the composition of its error messages.
#include <array>

#include "Platform/StringTable.h"
#include "register/register_message.h"
#include "register/register_texts.h"

namespace {

using namespace RegisterText;

constexpr StringEntry kTexts[] = {
    {AreaSyntax, "Register error (syntax)"},
    {AreaAccess, "Register error (access)"},
    {AreaConstants, "Register error (constants)"},
    {AreaExternal, "Register error (external action)"},
    {AreaDisplayData, "Register error (display data)"},
    {AreaInterface, "Register error (user interface)"},
    {AreaDashboard, "Register error (dashboard)"},
    {ItemNotInitialized, "Register error (display data)\nData not correctly initialized"},
    {LibraryNotFound, "Register error (external action)\nDll %1 not found"},
    {ExportNotFound, "Register error (external action)\nFunction not found in Dll %1"},
    {LibraryVersionNotFound, "Register error (external action)\nDll %1, requested version not found"},
    {LibraryOnlyOnFirstGeneric,
     "Register error (external action)\nThis Tuneware can only be opened on the first GENERIC "
     "MACHINE\nPlease, "
     "use a newer Tuneware version%1"},
    {NoMenuFound, "Register error (user interface)\nNo menu found"},
    {InconsistentList, "Register error (user interface)\nDialog definition structure error"},
    {UnexpectedToken, "Unexpected word or sign"},
    {CharacterNotAllowed, "Character not allowed outside strings and comments"},
    {StringNotClosed, "String not closed on its line"},
    {UnknownEscape, "Unknown escape in a string"},
    {CommentNotClosed, "Comment not closed"},
    {NestedTooDeep, "Entries nested more than four deep"},
    {UnknownParagraph, "Unknown paragraph"},
    {RepeatedParagraph, "Paragraph written twice"},
    {UnexpectedEnd, "Unexpected end of the register"},
    {UnknownKeyword, "Unknown keyword"},
    {UnknownKey, "Unknown key"},
    {RepeatedKey, "Key written twice"},
    {MissingKey, "Key missing"},
    {MissingEntry, "Entry missing"},
    {RepeatedEntry, "Entry written twice"},
    {NumberExpected, "Number expected"},
    {NumberOutOfRange, "Number out of range"},
    {NameExpected, "Name expected"},
    {UndeclaredName, "Name not declared"},
    {DuplicateName, "Name declared twice"},
    {DuplicateId, "Identifier declared twice"},
    {FlagExpected, "TRUE or FALSE expected"},
    {TextExpected, "Text expected"},
    {TooManyTexts, "More texts than languages"},
    {MisplacedKey, "Key not allowed for this kind"},
    {MissingParagraph, "Paragraph missing"},
    {FolderInFileName, "A file name may not hold a folder"},
    {ListNotAllowed, "A single value is expected"},
    {NotAllowedHere, "Not allowed here"},
    {LineNumber, "Line %1"},
};

const StringTableRegistration kRegistration{kTexts};

}  // namespace

QString RegisterErrorText(const RegisterError& error) {
    QString text = error.area ? LoadResString(error.area) + QLatin1Char('\n') + LoadResString(error.reason)
                              : LoadResString(error.reason);
    text.replace(QLatin1String("%1"), QString::fromUtf8(error.argument));
    return text;
}

QString RegisterErrorMessage(const QString& machineName, const RegisterError& error) {
    QString text = machineName + QLatin1Char('\n') + RegisterErrorText(error);
    if (!error.token.empty())
        text += QLatin1String(" ( ") + QString::fromUtf8(error.token) + QLatin1String(" ) ");
    if (error.line > 0) text += QLatin1Char('\n') + FormatResString(LineNumber, QString::number(error.line));
    return text;
}
