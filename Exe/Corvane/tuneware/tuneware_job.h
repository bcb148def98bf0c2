#pragma once
/// The folder conversion of packages, as a job the document paces: the list of packages found,
/// how far it went and what the closing summary lists. The TuneWare object that runs the job
/// holds it; the job's start, pace and end travel to the document through the machine
/// (MachineObjects::PostTunewareJob). UI thread only.

#include <QString>
#include <QStringList>

/// Commands of the TuneWare job message.
namespace TwrJob {
inline constexpr int Start = 1;  ///< take the job folder and start the job
inline constexpr int Pace = 2;   ///< the conversion runs: step at its own pace
inline constexpr int End = 3;    ///< the job is over
}  // namespace TwrJob

/// The folder under which converted copies are written, beside the originals.
inline constexpr const char* kConvertedFolder = "Converted";

struct FolderConversion {
    QString folder;         ///< the folder converted
    QStringList packages;   ///< absolute paths, sorted
    int next = 0;           ///< index of the next package to convert
    bool running = false;   ///< between the start and the last step
    QStringList converted;  ///< relative paths written
    QStringList existing;   ///< skipped: the copy already exists
    QStringList refused;    ///< skipped: damaged, unreadable or with unusable data
    QStringList failed;     ///< the copy could not be written
};
