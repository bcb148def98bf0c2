#pragma once
/// CorvRda's own text ids.
namespace RecordingText {
inline constexpr int TuneWareNotOpen = 17015;
inline constexpr int NothingToRecord = 17016;
inline constexpr int UnknownVersion = 17017;
inline constexpr int FileError = 17018;
inline constexpr int TuneWareMismatch = 17019;
inline constexpr int NoFileToConvert = 17020;
inline constexpr int ConversionCaption = 18000;
inline constexpr int SelectCaption = 18001;
inline constexpr int FrequencyCaption = 18002;
inline constexpr int SectionCaption = 18004;
inline constexpr int StateColumn = 18008;
inline constexpr int DataColumn = 18009;
inline constexpr int RecordingMark = 18010;
inline constexpr int RecordingStart = 18014;
inline constexpr int RecordingCaption = 18015;
inline constexpr int StopQuestion = 18016;
inline constexpr int UserApplicative = 18017;
inline constexpr int Domaine = 18018;
inline constexpr int Possessor = 18019;
inline constexpr int RecordingTime = 18020;
inline constexpr int ConversionFileName = 18021;
inline constexpr int DataFileName = 18022;
inline constexpr int Memorized = 18023;
inline constexpr int From = 18024;
inline constexpr int To = 18025;
inline constexpr int Frequency = 18026;
inline constexpr int ReplaceSections = 18027;
inline constexpr int CannotWrite = 18028;
inline constexpr int CannotOpen = 18029;
inline constexpr int FolderCaption = 18030;
inline constexpr int SourceFolder = 18031;
inline constexpr int DestinationFolder = 18032;
inline constexpr int ReasonBase = 19000;  ///< + report code 0 to 8
inline constexpr int AllConverted = 19009;
}  // namespace RecordingText

/// Why a file of a folder conversion was not converted.
namespace ReportCode {
inline constexpr int EndedBefore = 0;
inline constexpr int CannotOpenSource = 1;
inline constexpr int CannotCreate = 2;
inline constexpr int CannotWrite = 3;
inline constexpr int CannotClose = 4;
inline constexpr int UnknownVersion = 5;
inline constexpr int Corrupt = 6;
inline constexpr int TuneWareMismatch = 7;
inline constexpr int Aborted = 8;
}  // namespace ReportCode
