#pragma once
/// CorvRda's own texts: their ids and the table of ids and English texts.
#include "LibraryText.h"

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
/// The recording dialogs' own controls.
inline constexpr int SelectHint = 20100;
inline constexpr int SelectAll = 20101;
inline constexpr int DeselectAll = 20102;
inline constexpr int FrequencyGroup = 20103;
inline constexpr int FrequencyFirst = 20104;  ///< the ten rates, fastest first, to 20113
inline constexpr int SectionGroup = 20114;
inline constexpr int FrequencyLabel = 20115;
inline constexpr int DurationLabel = 20116;
inline constexpr int FileLabel = 20117;
inline constexpr int StopButton = 20118;
inline constexpr int FileNameLabel = 20119;
inline constexpr int FilesGroup = 20120;
inline constexpr int PresentFileGroup = 20121;
/// The file choosers' filters, in the string tables' pair form.
inline constexpr char kRecordingFilter[] = "Data Recording (*.CrvRda)|*.CrvRda|All Files (*.*)|*.*||";
inline constexpr char kConversionFilter[] = "Data recording conversion (*.csv)|*.csv|All Files (*.*)|*.*||";

inline constexpr LibraryText kTable[] = {
    {17010,
     "This function can not be executed\nAn other action is running on disk data recording on this machine"},
    {17011, "Machine connection switched off\nDisk data recording aborted"},
    {17015, "No Tuneware is opened for this machine, You first have to open a Tuneware"},
    {17016, "No data able to be recorded in this Tuneware"},
    {17017, "Data recording file version unknown\nConversion aborted"},
    {17018, "Data recording file error\nConversion aborted"},
    {17019, "The Tuneware used to convert datas does not match with the datas recorded"},
    {17020, "No File to convert"},
    {18000, "Disk file data recording convertion"},
    {18001, "Select the datas to record"},
    {18002, "Select the recording frequency"},
    {18004, "Select data recording type"},
    {18008, "State"},
    {18009, "Data"},
    {18010, "Recording"},
    {18014, "Recording start"},
    {18015, "Data recording"},
    {18016, "Stop data recording"},
    {18017, "USER APPLICATIVE"},
    {18018, "DOMAINE"},
    {18019, "POSSESSOR"},
    {18020, "Recording time (secondes)"},
    {18021, "Data conversion file name"},
    {18022, "Data file name"},
    {18023, "Data recording memorized in file"},
    {18024, "From :"},
    {18025, "To :"},
    {18026, "Recording Frequency (Hz)"},
    {18027, "%1 already exists.\nDo you want to replace it?"},
    {18028, "%1\nThe file could not be written."},
    {18029, "%1\nThe file could not be opened."},
    {18030, "Multiple files data conversion"},
    {18031, "Choose binary files source folder"},
    {18032, "Choose converted files destination folder"},
    {19000, "Multiple conversion function ended before conversion of this file"},
    {19001, "Impossible to open the source binary file"},
    {19002, "Impossible to create the destination ASCII file"},
    {19003, "Impossible to write to the destination ASCII file"},
    {19004, "Impossible to close and record the destination ASCII file"},
    {19005, "The version of source binary file datas is not known, contact Halver"},
    {19006, "The content of the source binary file is corrupted"},
    {19007, "The tuneware opened does not match with this binary file"},
    {19008, "The conversion of this binary file has been externally aborted"},
    {SelectHint, "Click on the data to select or deselect"},
    {SelectAll, "Select all"},
    {DeselectAll, "Deselect all"},
    {FrequencyGroup, "Recoding frequency selection"},
    {FrequencyFirst, "100 Hz (100 samples / second)"},
    {FrequencyFirst + 1, "50 Hz (50 samples / second)"},
    {FrequencyFirst + 2, "20 Hz (20 samples / seconde)"},
    {FrequencyFirst + 3, "10 Hz (10 samples / second)"},
    {FrequencyFirst + 4, "5 Hz (5 samples / second)"},
    {FrequencyFirst + 5, "2 Hz (2 samples / second)"},
    {FrequencyFirst + 6, "1 Hz (1 sample / second)"},
    {FrequencyFirst + 7, "0.5 Hz (1 sample / 2 seconds)"},
    {FrequencyFirst + 8, "0.2 Hz (1 sample / 5 seconds)"},
    {FrequencyFirst + 9, "0.1 Hz (1 sample / 10 seconds)"},
    {SectionGroup, "Recording duration for a file (in seconds)"},
    {FrequencyLabel, "Recording frequency (Hz)"},
    {DurationLabel, "Recording duration (seconds)"},
    {FileLabel, "Recording file"},
    {StopButton, "Stop"},
    {FileNameLabel, "File name"},
    {FilesGroup, "Files conversion"},
    {PresentFileGroup, "Present file conversion"},
    {19009, "All the binary files files have been converted successfully"},
};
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
