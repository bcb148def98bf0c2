#pragma once
/// CorvRda's per-machine slot. Recording: CHXRDA chooses the items that may be recorded,
/// ENRRDA records them into one file, MULRDA into numbered section files, sampling on the
/// supervision tick (TIMRDA) by the machine clock; a recording is written exactly once, when it
/// stops, on abort too. Reading: CARRDA shows a file's header, CNVRDA converts one file to
/// semicolon-separated text, CNMRDA converts a folder with a report; conversions advance one
/// line per tick.

#include <QPointer>
#include <QSaveFile>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ActionSlotBase.h"
#include "ProgressDialog.h"
#include "RecordingDialogs.h"
#include "RecordingFile.h"
#include "Windows.h"

class CActionSlot final : public ActionSlotBase {
public:
    static constexpr uint32_t kRecordOne = 0x01;    ///< ENRRDA
    static constexpr uint32_t kRecordMany = 0x02;   ///< MULRDA
    static constexpr uint32_t kConvertOne = 0x04;   ///< CNVRDA
    static constexpr uint32_t kConvertMany = 0x08;  ///< CNMRDA
    static constexpr uint32_t kChoose = 0x10;       ///< CHXRDA
    static constexpr uint32_t kShowFile = 0x20;     ///< CARRDA
    static constexpr uint32_t kRunning = 0x3F;
    static constexpr uint32_t kRecording = 0x40;
    static constexpr uint32_t kConverting = 0x80;

    CActionSlot(ActionLibrary& library, uint32_t machineSlot) : ActionSlotBase(library, machineSlot) {
        m_names.reserve(kMaxRecordedItems);
    }
    ~CActionSlot();
    /// Asks the host's system code and the machine name; a host older than code 3 is refused.
    bool Open();

    void StartChoose(const char* name);
    void StartRecordOne(const char* name);
    void StartRecordMany(const char* name);
    void StartShowFile(const char* name);
    void StartConvertOne(const char* name);
    void StartConvertMany(const char* name);
    void OnTick(const char* name);
    void OnConnect(const char* name);
    void OnDisconnect(const char* name);
    void OnAbort(const char* name);

private:
    // Recording (Recording.cpp)
    bool Begin(uint32_t bit, const char* name);
    void CloseEarlierRun();
    std::vector<std::string> ItemNames();
    bool CollectRecorded();
    bool ChooseFrequency();
    bool ChooseRecordingPath(bool sections);
    void StartRecording(bool sections);
    void RecordingTick();
    void TakeSample();
    void StopRecording();
    void FinishRecording();
    bool WriteRecordingFile(const QString& path, bool quiet);
    [[nodiscard]] QString SectionPath(uint32_t section) const;
    void FileError(int textId, const QString& path);

    // Conversion (Conversion.cpp)
    std::optional<std::vector<uint8_t>> ReadRecordingImage(const QString& path, bool quiet);
    bool ChooseRecordingFile();
    int OpenConversion(bool quiet);
    void ConversionTick();
    void FinishFile();
    int NextConvertible(int from);
    void ShowFolderFile();
    void StopConversion();
    void Record(int fileIndex, int code);
    void WriteReport();
    [[nodiscard]] QString SourcePath(int fileIndex) const;

    int32_t m_osCode = -1;
    uint32_t m_periodMs = 0;  ///< kept between actions
    int32_t m_nextSample = 0;
    int32_t m_nextSecond = 0;
    int32_t m_sectionStart = 0;
    int64_t m_start = 0;
    QString m_path;  ///< the chosen recording path, or the last file opened
    QString m_folder, m_title, m_extension;
    QString m_sourceFolder, m_destinationFolder;
    bool m_destinationChosen = false;
    QString m_textPath;
    int32_t m_connected = 1;
    uint32_t m_sectionSeconds = 0;
    uint32_t m_section = 0;
    bool m_sectionFailed = false;  ///< a section could not be written; it was told once
    uint32_t m_seconds = 0;
    std::unique_ptr<QSaveFile> m_text;
    std::vector<uint8_t> m_image;
    size_t m_readPosition = 0;
    size_t m_itemCount = 0;
    uint64_t m_elapsedMs = 0;
    QPointer<ProgressDialog> m_progress;
    QPointer<CCorvRdaProgressMulDialog> m_folderProgress;
    QPointer<CCorvRdaInfoDialog> m_recordingDialog;
    std::vector<Candidate> m_candidates;
    std::vector<std::string> m_names;
    std::vector<uint8_t> m_samples;
    int m_fileIndex = -1;
    QStringList m_files;  ///< file names of a folder conversion, as the folder spells them
    QStringList m_reportFiles;
    std::vector<int> m_reportCodes;
};
