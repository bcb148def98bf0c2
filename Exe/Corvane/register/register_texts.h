#pragma once
/// The register's own string table: the areas and reasons of register errors, and the
/// library-binding messages. Messages are composed as "Register error (area)\nreason".

namespace RegisterText {
// Areas
inline constexpr int AreaSyntax = 16600;
inline constexpr int AreaAccess = 16601;
inline constexpr int AreaConstants = 16602;
inline constexpr int AreaExternal = 16603;
inline constexpr int AreaDisplayData = 16604;
inline constexpr int AreaInterface = 16605;
inline constexpr int AreaDashboard = 16606;

// Whole messages
inline constexpr int ItemNotInitialized = 16617;
inline constexpr int LibraryNotFound = 16624;
inline constexpr int ExportNotFound = 16625;
inline constexpr int LibraryVersionNotFound = 16626;
inline constexpr int LibraryOnlyOnFirstGeneric = 16628;
inline constexpr int NoMenuFound = 16639;
inline constexpr int InconsistentList = 16638;

// Reasons
inline constexpr int UnexpectedToken = 16640;
inline constexpr int CharacterNotAllowed = 16641;
inline constexpr int StringNotClosed = 16642;
inline constexpr int UnknownEscape = 16643;
inline constexpr int CommentNotClosed = 16644;
inline constexpr int NestedTooDeep = 16645;
inline constexpr int UnknownParagraph = 16646;
inline constexpr int RepeatedParagraph = 16647;
inline constexpr int UnexpectedEnd = 16648;
inline constexpr int UnknownKeyword = 16649;
inline constexpr int UnknownKey = 16650;
inline constexpr int RepeatedKey = 16651;
inline constexpr int MissingKey = 16652;
inline constexpr int MissingEntry = 16653;
inline constexpr int RepeatedEntry = 16654;
inline constexpr int NumberExpected = 16655;
inline constexpr int NumberOutOfRange = 16656;
inline constexpr int NameExpected = 16657;
inline constexpr int UndeclaredName = 16658;
inline constexpr int DuplicateName = 16659;
inline constexpr int DuplicateId = 16660;
inline constexpr int FlagExpected = 16661;
inline constexpr int TextExpected = 16662;
inline constexpr int TooManyTexts = 16663;
inline constexpr int MisplacedKey = 16664;
inline constexpr int MissingParagraph = 16666;
inline constexpr int FolderInFileName = 16667;
inline constexpr int ListNotAllowed = 16668;
inline constexpr int NotAllowedHere = 16669;

// Composition
inline constexpr int LineNumber = 16665;  ///< "Line %1"
}  // namespace RegisterText
