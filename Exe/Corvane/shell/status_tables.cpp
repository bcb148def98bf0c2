// The machine state and data status codes with their texts, as the machines report them.
#include "shell/status_tables.h"

#include "Platform/StringTable.h"

namespace {
constexpr StatusEntry kMachineStates[] = {
    {0x8000, 17210, "Nominal working"},
    {0x8080, 17211, "Past watch-dog reset error"},
    {0xF210, 17212, "Not enouth memory to execute the application software"},
    {0xF220, 17213, "Application software zone not valid"},
    {0xF230, 17214, "Application software-data not compatible (software ID)"},
    {0xF240, 17215, "Application group not valide"},
    {0xF250, 17216, "Application software not executable : error in multiple datas"},
    {0xF260, 17217, "Application data not valid"},
    {0xF270, 17218, "Application firmware data identifier not valid"},
    {0xF280, 17219, "Application data is corrupted"},
    {0xF290, 17220, "Application data is missing"},
    {0xF2A0, 17221, "Application software not valid"},
    {0xF2B0, 17222, "Application software langage identifier not valid"},
    {0xF2C0, 17223, "Application software system identifier not valid"},
    {0xF2D0, 17224, "Application software firmware identifier not valid"},
    {0xF2E0, 17225, "Application software is corrupted"},
    {0xF2F0, 17226, "Application software is missing"},
    {0xF380, 17269, "Main actuator not present"},
    {0xF420, 17252, "Short-circuit on CAN-BUS 1"},
    {0xF440, 17253, "CAN-BUS 1 blackout"},
    {0xF460, 17254, "Bus-off error on CAN-BUS 1"},
    {0xF470, 17255, "ECU alone on CAN-BUS 1"},
    {0xF4A0, 17256, "Short-circuit on CAN-BUS 2"},
    {0xF4C0, 17257, "CAN-BUS 2 blackout"},
    {0xF4E0, 17258, "Bus-off error on CAN-BUS 2"},
    {0xF4F0, 17259, "ECU alone on CAN-BUS 2"},
    {0xF500, 17260, "Short-circuit on CAN-BUS 3"},
    {0xF520, 17261, "CAN-BUS 3 blackout"},
    {0xF540, 17262, "Bus-off error on CAN-BUS 3"},
    {0xF550, 17263, "ECU alone on CAN-BUS 3"},
    {0xF560, 17264, "Short-circuit on CAN-BUS 4"},
    {0xF568, 17265, "CAN-BUS 4 blackout"},
    {0xF570, 17266, "Bus-off error on CAN-BUS 4"},
    {0xF578, 17267, "ECU alone on CAN-BUS 4"},
    {0xF580, 17229, "Calendar is not active"},
    {0xF5A0, 17230, "Calendar alimentation is missing"},
    {0xF680, 17227, "Application software initialization has failed (code #"},
    {0xF6C0, 17228, "New application software configuration requires a machine reset"},
    {0xF780, 17231, "Test state"},
    {0xF880, 17232, "Domain not valid"},
    {0xF890, 17233, "Possessor not valid"},
    {0xF8A0, 17234, "System data not valid"},
    {0xF8B0, 17235, "System data is corrupted"},
    {0xF8C0, 17236, "System data is missing"},
    {0xF8D0, 17237, "System software not valid"},
    {0xF8E0, 17238, "System software is corrupted"},
    {0xF900, 17268, "Communication failed with internal MPU #"},
    {0xFB80, 17239, "Transmission ID not valide"},
    {0xFC80, 17240, "Programing in progress, calculation operations stopped"},
    {0xFCA0, 17241, "No RAM found, working not possible"},
    {0xFD80, 17242, "Application memory saving error in the machine (too mutch datas or damaged memory)"},
    {0xFE60, 17243, "Reset on alimentation lost (risk to loose datas)"},
    {0xFE61, 17244, "Reset on alimentation lost (with data lost)"},
    {0xFE80, 17245, "Error +30 missing (risk to loose datas)"},
    {0xFEA0, 17246, "Reset on stater (With data lost)"},
    {0xFEC0, 17247, "Watch-dog reset error"},
    {0xFEE0, 17248, "Repeted Watch-dog reset error"},
    {0xFF00, 17249, "Switch off in progress"},
    {0xFFC0, 17250, "Switch off after successfull programing"},
    {0xFFE0, 17251, "Switch off after programing erreur"},
};

constexpr StatusEntry kDataStatuses[] = {
    {0x0000, 17303, "Working"},
    {0x0001, 17304, "The machine did not sent its data within the alloted time"},
    {0x0002, 17305, "Corvane could not send the data in the time alloted by the machine"},
    {0x0003, 17306, "Corvane could not validate the data in the time alloted by the machine"},
    {0x0100, 17307, "Command misundestood by the machine"},
    {0x0200, 17308, "Machine system error"},
    {0x0201, 17309, "Not enougth memory in the machine to execute the command"},
    {0x0202, 17310, "Machine memory erasing failed"},
    {0x0203, 17311, "Machine programing failed"},
    {0x0204, 17312, "Impossible to program the machine : hardware not compatible"},
    {0x0300, 17313, "Corvane has made an operation not accepted by the machine"},
    {0x0301, 17314, "Corvane has made an error on the number of data"},
    {0x0302, 17315, "Corvane has made an error on the data address"},
    {0x0303, 17316, "Corvane has made an error on the data value"},
    {0x0304, 17317, "Corvane has made an error on the data control value"},
    {0x0305, 17318, "Corvane has made an error on the emission type"},
    {0x0400, 17319, "Acces not possible, application missing in the machine"},
    {0x0401, 17320, "Acces not possible, application software missing in the machine"},
    {0x0402, 17321, "Acces not possible, application software corrupted in the machine"},
    {0x0403, 17322, "Acces not possible, application software incorrect in the machine"},
    {0x0404, 17323, "Acces not possible, application software firmware ID incorrect in the machine"},
    {0x0405, 17324, "Acces not possible, application software langage ID incorrect in the machine"},
    {0x0406, 17325, "Acces not possible, application software invalid in the machine"},
    {0x0407, 17326, "Acces not possible, application data missing in the machine"},
    {0x0408, 17327, "Acces not possible, application data corrupted in the machine"},
    {0x0409, 17328, "Acces not possible, application data firmware ID incorrect in the machine"},
    {0x040A, 17329, "Acces not possible, application data invalid in the machine"},
    {0x040B, 17330, "Acces not possible, application group ID invalid in the machine"},
    {0x040C, 17331, "Acces not possible, application software and data not matching in the machine"},
    {0x040D, 17332, "Acces delayed, application temporarily not disponible in the machine"},
    {0x0500, 17333, "Acces not possible to this resource in the machine"},
    {0x0501, 17334, "Acces not possible, this resource does not exist in the machine"},
    {0x0502, 17335, "Acces not possible, this resource is invalid in the machine"},
    {0x0600, 17336, "Acces to this resource forbidden in the machine"},
    {0x0601, 17337, "Acces to this resource forbidden by the system in the machine"},
    {0x0602, 17338, "Modification of this resource forbidden in the machine"},
    {0x0603, 17339, "Modification of the size of this resource forbidden in the machine"},
    {0x0700, 17340, "Resource rendered unavailable by the machine"},
    {0x0701, 17341, "Resource rendered unavailable by the machine system"},
    {0x0702, 17342, "Resource rendered unavailable by sharing acces in the machine"},
    {0x0703, 17343, "Resource rendered unavailable by the application software in the machine"},
    {0x0704, 17344, "No transmission tube available in the machine"},
    {0x0800, 17345, "Command unknown by the machine"},
    {0x0900, 17346, "Transmission tube error"},
    {0x0901, 17347, "Unknown transmission tube"},
    {0x0902, 17348, "Tube utilization forbidden by the machine for the transmission of this data"},
    {0x0903, 17349, "Tube utilization required by the machine for the transmission of this data"},
    {0x0A00, 17350, "Command not possible, engine is running"},
    {0x8001, 17351, "Corvane has exeeded its alloted emission time"},
    {0x8002, 17352, "The machine has exeeded the reception time alloted by Corvane"},
    {0x8003, 17353, "The machine has exeeded the validation time alloted by Corvane"},
    {0x8004, 17354, "The machine has exeeded the tube reception time alloted by Corvane"},
    {0x8301, 17355, "The machine has made an error on the length of this data"},
    {0x8302, 17356, "The machine did not sent the whole of this data"},
    {0x8303, 17357, "The machine has made an error on the value of this data"},
    {0x8304, 17358, "The machine has made an error on the control value of this data"},
    {0x8305, 17359, "The machine has made an error on the emission type"},
    {0x8501, 17360, "The machine has requested a resource unknown by Corvane"},
    {0x8704, 17361, "No available transmission tube in Corvane"},
    {0x8701, 17362, "The selected machine configuration does not allow to access to this data"},
    {0x8600, 17363, "Value not initialized (not yet received from the machine)"},
    {0x8602, 17364, "Modification of a non initialized value (not yet receive from the machine)"},
    {0x8601, 17365, "Modification not possible (acces rights not calculated)"},
    {0x8000, 17366, "Tuneware not connected (modification sent at reconnection)"},
    {0x8080, 17367, "Data being transmitted to the machine"},
};

std::vector<StringEntry> TextsOf(std::span<const StatusEntry> entries) {
    std::vector<StringEntry> texts;
    texts.reserve(entries.size());
    for (const StatusEntry& e : entries) texts.push_back({e.text, e.english});
    return texts;
}

const std::vector<StringEntry> kStateTexts = TextsOf(kMachineStates);
const std::vector<StringEntry> kStatusTexts = TextsOf(kDataStatuses);
const StringTableRegistration stateRegistration{kStateTexts};
const StringTableRegistration statusRegistration{kStatusTexts};
}  // namespace

std::span<const StatusEntry> MachineStateTable() {
    return kMachineStates;
}
std::span<const StatusEntry> DataStatusTable() {
    return kDataStatuses;
}

StatusTable::StatusTable(std::span<const StatusEntry> entries) {
    for (const StatusEntry& e : entries) m_texts.emplace(e.code, e.text);
}

int StatusTable::TextOf(uint16_t code) const {
    auto it = m_texts.find(code);
    return it == m_texts.end() ? 0 : it->second;
}
