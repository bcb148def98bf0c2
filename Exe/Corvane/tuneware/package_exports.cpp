// CCorvTwr: the characteristics box and the exports of a register or a data image, from the
// open package or from a chosen one. A source is read without touching the machine.
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "support/whole_file.h"
#include "tuneware/corv_twr.h"
#include "tuneware/tuneware_texts.h"

namespace {

QString Hex(uint32_t value) {
    return QString::number(value, 16).toUpper();
}

QString Narrow(const std::string& text) {
    return FromCp1252(text);
}

/// The suggested target: the package's name with the export's extension, beside it.
QString Beside(const QString& packagePath, const char* extension) {
    const QFileInfo info(packagePath);
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + QLatin1String(extension));
}

ByteBuffer BytesOf(const std::string& text) {
    return ByteBuffer(text.begin(), text.end());
}

constexpr const char* kRegisterExtension = ".Rgi";
constexpr const char* kDataExtension = ".Dau";

}  // namespace

QString CCorvTwr::CharacteristicsText(const QString& name, const QString& path, const TuneWareFile& file,
                                      const AccessDecl& access) const {
    QStringList languages, variants;
    for (uint32_t language : access.languages) languages << QString::number(language);
    for (const VariantDecl& v : access.variants)
        variants << QStringLiteral("(0x%1, 0x%2, %3)")
                        .arg(Hex(v.hardware), Hex(v.systemSoftware))
                        .arg(v.dataMemory);
    size_t systemBytes = 0;
    for (const ByteBuffer& image : file.systemImages) systemBytes += image.size();
    return LoadResString(TwrText::Characteristics)
        .arg(name, QDir::toNativeSeparators(path), Narrow(file.domain), Narrow(file.possessor),
             Hex(access.firmware), Hex(access.software), Hex(access.group),
             languages.join(QStringLiteral(", ")), variants.join(QStringLiteral(" ")))
        .arg(file.registerText.size())
        .arg(systemBytes)
        .arg(file.applicationImage.size())
        .arg(file.dataImage.size())
        .arg(QStringLiteral("%1").arg(file.securityWord, 8, 16, QLatin1Char('0')).toUpper());
}

int CCorvTwr::ShowCharacteristics() {
    if (!m_open) return 0;
    Tell(CharacteristicsText(GetName(), m_path, m_file, m_access), Box::IconInformation);
    return 1;
}

int CCorvTwr::ShowFileCharacteristics() {
    const auto source = AskSource();
    if (!source) return 0;
    Tell(CharacteristicsText(QFileInfo(source->path).completeBaseName(), source->path, source->file,
                             source->access),
         Box::IconInformation);
    return 1;
}

int CCorvTwr::ExportText(const QString& suggested, const QString& filter, const ByteBuffer& bytes,
                         const QString& source) {
    for (;;) {
        const QString target = GetPrompts().SaveFile(LoadResString(TwrText::ExportTitle), suggested, filter);
        if (target.isEmpty()) return 0;
        const QString absolute = QFileInfo(target).absoluteFilePath();
        // Neither the open package nor the source is ever the target of an export.
        if (absolute == m_path || absolute == source || !WriteWholeFile(absolute, bytes, false)) {
            Tell(FormatResString(TwrText::ExportFailed, absolute), Box::IconError);
            continue;
        }
        return 1;
    }
}

int CCorvTwr::ExportRegister() {
    if (!m_open) return 0;
    return ExportText(Beside(m_path, kRegisterExtension), LoadResString(TwrText::RegisterFilter),
                      BytesOf(m_file.registerText), m_path);
}

int CCorvTwr::ExportApplicationData() {
    if (!m_open) return 0;
    // The held image: edits not yet saved are not part of it.
    return ExportText(Beside(m_path, kDataExtension), LoadResString(TwrText::DataFilter), m_file.dataImage,
                      m_path);
}

int CCorvTwr::ExportRegisterOfFile() {
    const auto source = AskSource();
    if (!source) return 0;
    return ExportText(Beside(source->path, kRegisterExtension), LoadResString(TwrText::RegisterFilter),
                      BytesOf(source->file.registerText), source->path);
}

int CCorvTwr::ExportApplicationDataOfFile() {
    const auto source = AskSource();
    if (!source) return 0;
    return ExportText(Beside(source->path, kDataExtension), LoadResString(TwrText::DataFilter),
                      source->file.dataImage, source->path);
}
