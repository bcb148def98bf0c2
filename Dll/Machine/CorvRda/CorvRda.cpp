/// CorvRda: the data recording library. Its exports, identity and texts.
#include "RecordingSlot.h"
#include "SlotTable.h"

namespace {

constexpr LibraryText kTexts[] = {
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
    {19009, "All the binary files files have been converted successfully"},
};

constexpr int32_t kVersion = 0x00010005;  // 1.5
const LibraryIdentity kIdentity{"CORVRDA", "CorvRda", kVersion, kTexts};

LibraryApp<CActionSlot>& App() {
    return LibraryApp<CActionSlot>::Instance(kIdentity);
}

}  // namespace

CORV_HANDSHAKE(CORVRDA100)
CORV_START(CHXRDA, &CActionSlot::StartChoose)
CORV_START(ENRRDA, &CActionSlot::StartRecordOne)
CORV_START(MULRDA, &CActionSlot::StartRecordMany)
CORV_START(CARRDA, &CActionSlot::StartShowFile)
CORV_START(CNVRDA, &CActionSlot::StartConvertOne)
CORV_START(CNMRDA, &CActionSlot::StartConvertMany)
CORV_EVENT(TIMRDA, &CActionSlot::OnTick)
CORV_EVENT(CONRDA, &CActionSlot::OnConnect)
CORV_EVENT(DECRDA, &CActionSlot::OnDisconnect)
CORV_EVENT(RSTRDA, &CActionSlot::OnAbort)
