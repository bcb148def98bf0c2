#pragma once
/// Text ids of the application shell: start-up, port, driver, bus and status messages.

#include <QString>

namespace ShellText {
inline constexpr int AboutTitle = 101;
inline constexpr int AboutVersion = 102;
inline constexpr int AboutLogoCaption = 1051;
inline constexpr int MenuFile = 104;
inline constexpr int MenuExit = 105;
inline constexpr int MenuHelp = 106;
inline constexpr int MenuAbout = 107;
// The status bar's lock-key panes.
inline constexpr int IndicatorCaps = 108;
inline constexpr int IndicatorNum = 109;
inline constexpr int IndicatorScroll = 110;
inline constexpr int Ready = 111;
/// The document strings: window title, document name, new-file name, file filter, extension and
/// the two file-type names, one to a line.
inline constexpr int DocumentStrings = 128;
inline constexpr int MenuPreferences = 114;
inline constexpr int PortDialogTitle = 115;
inline constexpr int SerialPorts = 116;
inline constexpr int UsbPorts = 117;
inline constexpr int UsbCanButton = 118;
inline constexpr int UsbFtdiButton = 119;
inline constexpr int MenuCommunicationPort = 32796;
inline constexpr int MenuLanguage = 120;
inline constexpr int MenuEnglish = 32803;
inline constexpr int MenuFrench = 32804;
inline constexpr int LanguageAtNextStart = 19034;

inline constexpr int CorvNet = 16800;
inline constexpr int Inactive = 19030;

inline constexpr int UnknownMachineState = 17205;
inline constexpr int ModifyingIdentifier = 17206;
inline constexpr int SoftwareInitFailed = 17227;
inline constexpr int InternalMpuFailed = 17268;
inline constexpr int UnknownDataStatus = 17301;

inline constexpr int PortNotExisting = 18000;
inline constexpr int PortAlreadyOpen = 18001;
inline constexpr int NoConnectionContext = 18002;
inline constexpr int ContextNotInitializable = 18003;
inline constexpr int NoExecutionResource = 18004;
inline constexpr int NoPortDefined = 18005;
inline constexpr int DllMissing = 18006;
inline constexpr int DllNotAdapted = 18007;
inline constexpr int UnknownOpenError = 18008;
inline constexpr int IrreparableError = 18009;

inline constexpr int NoTimer = 18100;
inline constexpr int NetworkFullUsb = 18101;
inline constexpr int NetworkFullSerial = 18102;
inline constexpr int PortChangeRefused = 18032;
inline constexpr int PriorityError = 18200;

inline constexpr int NoCipherKey = 21300;

/// The program's title, as the main window and the message boxes show it: the first of the
/// document strings.
QString ApplicationTitle();
}  // namespace ShellText
