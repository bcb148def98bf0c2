// The shell's string table.
#include "shell/shell_texts.h"
#include "Platform/StringTable.h"

namespace {
constexpr StringEntry kTexts[] = {
    {ShellText::AboutTitle, "About Corvane"},
    {ShellText::AboutVersion, "Corvane Version "},
    {ShellText::AboutLogoCaption, "Click on logo to launch web site"},
    {ShellText::MenuFile, "&File"},
    {ShellText::MenuExit, "E&xit"},
    {ShellText::MenuHelp, "&Help"},
    {ShellText::MenuAbout, "&About Corvane..."},
    {ShellText::IndicatorCaps, "CAP"},
    {ShellText::IndicatorNum, "NUM"},
    {ShellText::IndicatorScroll, "SCRL"},
    {ShellText::Ready, "Ready"},
    {ShellText::DocumentStrings,
     "Corvane\n\nCorvane\nCorvane Files (*.CrvTwr)\n.CrvTwr\nCorvane.Document\nCorvane.Document"},
    {ShellText::MenuPreferences, "&Preferences"},
    {ShellText::PortDialogTitle, "Transmission channel selection"},
    {ShellText::SerialPorts, "Serial ports"},
    {ShellText::UsbPorts, "USB ports"},
    {ShellText::UsbCanButton, "USB-CAN"},
    {ShellText::UsbFtdiButton, "USB-FTDI"},
    {ShellText::MenuCommunicationPort, "Communication port"},
    {ShellText::MenuLanguage, "Language"},
    {ShellText::MenuEnglish, "English"},
    {ShellText::MenuFrench, "French"},
    {ShellText::LanguageAtNextStart,
     "The selected language will be used at the next Corvane startup\n(Le langage choisi sera utilisé dès le "
     "prochain démarrage de Corvane)"},
    {ShellText::PortChangeRefused,
     "Impossible to change a communication port during a connection,\nDisconnect your PC and run Corvane "
     "again"},
    {ShellText::CorvNet, "CORVNET"},
    {ShellText::Inactive, "Inactive"},
    {ShellText::UnknownMachineState, "Unknown machine state, contact Halver for a Corvane upgrade : State"},
    {ShellText::ModifyingIdentifier, "Modifiying machine identifier"},
    {ShellText::UnknownDataStatus, "Unknown error, contact Halver for Corvane upgrade : Error"},
    {ShellText::PortNotExisting,
     "Connection opening impossible : Port not existing or not disponible\nChoose an other Port"},
    {ShellText::PortAlreadyOpen, "Connection opening impossible : Port already opened\nChoose an other Port"},
    {ShellText::NoConnectionContext,
     "Connection opening impossible : no connection context diponible\nChoose an other Port"},
    {ShellText::ContextNotInitializable,
     "Connection opening impossible impossible : no connection context initializable\nChoose an other Port"},
    {ShellText::NoExecutionResource,
     "Connection opening impossible : no execution resource\nChoose an other Port"},
    {ShellText::NoPortDefined, "Connection opening impossible : no port defined\nChoose a Port"},
    {ShellText::DllMissing, "Connection opening impossible : Dll missing"},
    {ShellText::DllNotAdapted, "Connection opening impossible : Dll not adapted or corrupted"},
    {ShellText::UnknownOpenError, "Connection opening impossible : Unknown error\nChoose an other Port"},
    {ShellText::IrreparableError,
     "Irreparable connection error : Connection unplugged or major error\nIf the connection is plugged, "
     "unplug "
     "it.\nPlug back the connection and run Corvane again."},
    {ShellText::NoTimer, "No connexion timer usable, reboot the PC"},
    {ShellText::NetworkFullUsb,
     "Too mutch PC already connected on CorvNet, impossible to insert in\nFirst deconnect an other PC"},
    {ShellText::NetworkFullSerial,
     "Another PC is already connected on Serial Com, impossible to insert into CorvNet"},
    {ShellText::PriorityError, "Priority process error"},
    {ShellText::NoCipherKey,
     "The setting \"CipherKey\" of Corvane.ini beside the program is missing or is not 16 plain "
     "characters.\nThe "
     "program files cannot be read."},
};
const StringTableRegistration registration{kTexts};
}  // namespace

QString ShellText::ApplicationTitle() {
    return LoadResString(DocumentStrings).section(QLatin1Char('\n'), 0, 0);
}
