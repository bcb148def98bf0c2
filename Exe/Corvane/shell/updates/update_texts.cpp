// The update check's string table and the functions that give its texts. They share one file
// so that whatever shows one of these texts also brings the table into the program.
#include "shell/updates/update_texts.h"

#include "shell/updates/update_manifest.h"

#include "Platform/StringTable.h"

namespace {
constexpr StringEntry kTexts[] = {
    {UpdateText::DialogTitle, "CORVANE UPDATES FOUND"},
    {UpdateText::Warning,
     "WARNING : Only the downloads will be done here. The Updates installations have to be done apart AFTER "
     "HAVING CLOSED Corvane."},
    {UpdateText::CommentLabel, "Update comment"},
    {UpdateText::LanguageLabel, "Select updates documentations language"},
    {UpdateText::Download, "Download this Update from Halver web site"},
    {UpdateText::ExitToInstall, "Exit to Install"},
    {UpdateText::ExitToCorvane, "Exit to Corvane"},
    {UpdateText::ProgramTab, "Corvane"},
    {UpdateText::NoComment, "No comment found for this Update"},
    {UpdateText::HelpFileName,
     "This is the name of the file that has to be downloaded for Update action.\nIf you press on 'Download' "
     "button, this file will be downloaded from Halver Web site."},
    {UpdateText::HelpDownload,
     "Lauches the download of the file from Halver Web site.\nThe update installation has to be done later "
     "outside Corvane."},
    {UpdateText::HelpLanguage,
     "Select the localization  (language) for the update file.\nNote that the localization is for "
     "documentation included in the installation.\nWhen only one localization is allowed, the selection is "
     "grayed."},
};
const StringTableRegistration registration{kTexts};

}  // namespace

QString CommentBytesToText(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return LoadResString(UpdateText::NoComment);
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()),
                               static_cast<qsizetype>(bytes.size()));
}
