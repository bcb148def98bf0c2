// CCorvTwr: reading packages for inspection, creating one from its parts, and the two edits
// that open a package to change its ownership or its application software.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "register/register_reader.h"
#include "support/whole_file.h"
#include "tuneware/corv_twr.h"
#include "tuneware/tuneware_dialogs.h"
#include "tuneware/tuneware_texts.h"

namespace {

constexpr uint32_t kExchangedOrigins[] = {1, 2, 3};  // USR, FNC, GRP

bool IsExchanged(const ItemDecl& item) {
    const auto origin = static_cast<uint32_t>(item.origin);
    for (uint32_t o : kExchangedOrigins)
        if (origin == o) return true;
    return false;
}

DataRecord RawRecord(uint32_t value) {
    return {DataRecord::Raw, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}};
}

QString DoesNotFit(const QString& path) {
    return FormatResString(TwrText::PartDoesNotFit, QFileInfo(path).fileName());
}

}  // namespace

// ---------------------------------------------------------------- sources

std::optional<CCorvTwr::Source> CCorvTwr::ReadSource(const QString& path) {
    Source source;
    if (!ReadPackage(path, source.file)) return std::nullopt;
    RegisterError error;
    const auto syntax = ParseRegisterSyntax(source.file.registerText, error);
    if (!syntax) {
        Fail(error);
        return std::nullopt;
    }
    auto access = ReadAccess(*syntax, RegisterRole::TuneWare, error);
    if (!access) {
        Fail(error);
        return std::nullopt;
    }
    std::optional<ApplicationDataImage> data;
    if (!ImagesFit(source.file, *access, data)) {
        Tell(FormatResString(TwrText::CannotOpen, QFileInfo(path).fileName()) + QLatin1Char('\n') +
                 LoadResString(TwrText::ImagesDoNotFit),
             Box::IconError);
        return std::nullopt;
    }
    source.path = QFileInfo(path).absoluteFilePath();
    source.access = std::move(*access);
    source.data = std::move(*data);
    return source;
}

std::optional<CCorvTwr::Source> CCorvTwr::AskSource() {
    const QString path = GetPrompts().OpenFile(LoadResString(TwrText::ChooseSource), GetFolderPath(),
                                               LoadResString(TwrText::FileFilter));
    if (path.isEmpty()) return std::nullopt;
    return ReadSource(path);
}

void CCorvTwr::Adopt(Source source) {
    // As Open accepts a package: what the machine register bound stays.
    m_syntax.reset();
    m_candidate.reset();
    m_suggestedSave.clear();
    modifiedFlags = 0;
    m_file = std::move(source.file);
    m_access = std::move(source.access);
    m_data = std::move(source.data);
    m_path = source.path;
    m_variant = -1;
    m_usedLength = static_cast<uint32_t>(m_file.dataImage.size());
    m_languageIndex = m_access.LanguageIndex(m_machine.ProgramLanguage());
    m_scanner.Attach(m_file.registerText);
    m_open = true;
}

bool CCorvTwr::WriteNew(const QString& path, const TuneWareFile& file) {
    if (QFileInfo::exists(path)) return false;
    return WriteSafely(path, file);
}

// ---------------------------------------------------------------- creation

int CCorvTwr::CreateFromParts() {
    if (m_open) return 0;
    Prompts& prompts = GetPrompts();
    const QString registerPath = prompts.OpenFile(LoadResString(TwrText::ChooseRegister), jobFolder,
                                                  LoadResString(TwrText::RegisterFilter));
    if (registerPath.isEmpty()) return 0;
    const auto registerBytes = ReadWholeFile(registerPath, false);
    if (!registerBytes) return 0;
    Source created;
    created.file.registerText.assign(registerBytes->begin(), registerBytes->end());
    RegisterError error;
    const auto syntax = ParseRegisterSyntax(created.file.registerText, error);
    if (!syntax) return Fail(error);
    auto access = ReadAccess(*syntax, RegisterRole::TuneWare, error);
    if (!access) return Fail(error);
    const auto constants = ReadConstants(*syntax, RegisterRole::TuneWare, error);
    if (!constants) return Fail(error);
    const RegisterContext context{RegisterRole::TuneWare, &*constants,
                                  static_cast<int>(access->languages.size())};
    const auto items = ReadData(*syntax, context, error);
    if (!items) return Fail(error);
    const QString folder = QFileInfo(registerPath).absolutePath();

    for (const VariantDecl& variant : access->variants) {
        const QString hardware = QStringLiteral("0x%1").arg(variant.hardware, 0, 16).toUpper();
        const QString path = prompts.OpenFile(FormatResString(TwrText::ChooseSystem, hardware), folder,
                                              LoadResString(TwrText::SystemFilter));
        if (path.isEmpty()) return 0;
        auto image = ReadWholeFile(path, false);
        if (!image) return 0;
        if (!SystemImageFits(*image, variant.hardware, variant.systemSoftware)) {
            Tell(DoesNotFit(path), Box::IconError);
            return 0;
        }
        created.file.systemImages.push_back(std::move(*image));
    }
    const QString applicationPath = prompts.OpenFile(LoadResString(TwrText::ChooseApplication), folder,
                                                     LoadResString(TwrText::ApplicationFilter));
    if (applicationPath.isEmpty()) return 0;
    auto application = ReadWholeFile(applicationPath, false);
    if (!application) return 0;
    for (const VariantDecl& variant : access->variants) {
        if (!ApplicationImageFits(*application, variant.systemSoftware, access->firmware, access->software,
                                  access->group)) {
            Tell(DoesNotFit(applicationPath), Box::IconError);
            return 0;
        }
    }
    created.file.applicationImage = std::move(*application);

    ApplicationDataImage data;
    data.firmware = access->firmware;
    data.software = access->software;
    data.group = access->group;
    const QString dataPath =
        prompts.OpenFile(LoadResString(TwrText::ChooseData), folder, LoadResString(TwrText::DataFilter));
    if (!dataPath.isEmpty()) {
        const auto bytes = ReadWholeFile(dataPath, false);
        if (!bytes) return 0;
        auto parsed = DataImageIdentityFits(*bytes, access->firmware, access->software, access->group)
                          ? ApplicationDataImage::Parse(*bytes)
                          : std::nullopt;
        if (!parsed) {
            Tell(DoesNotFit(dataPath), Box::IconError);
            return 0;
        }
        data = std::move(*parsed);
    }
    // Stored variables without a record start from their initial value; tables without one
    // open as damaged, to be read from their own files.
    for (const ItemDecl& item : *items)
        if (IsExchanged(item) && item.kind == decl::ItemKind::Variable && item.saved &&
            !data.records.count(item.dataId))
            data.records[item.dataId] = RawRecord(item.initialValue);
    created.file.dataImage = data.Build();
    created.file.securityWord = TuneWareFile::kNewSecurityWord;
    created.data = std::move(data);
    created.access = std::move(*access);

    const QString name = QFileInfo(registerPath).completeBaseName();
    if (TunewareDialogs* dialogs = GetTunewareDialogs();
        dialogs && !dialogs->EditCharacteristics(name, created.file.domain, created.file.possessor))
        return 0;

    const QString suggested = QDir(folder).filePath(name + QLatin1String(".CrvTwr"));
    for (;;) {
        const QString target = prompts.SaveFile(LoadResString(TwrText::SaveTitle), suggested,
                                                LoadResString(TwrText::FileFilter));
        if (target.isEmpty()) return 0;
        const QString absolute = QFileInfo(target).absoluteFilePath();
        if (!WriteSafely(absolute, created.file)) {
            Tell(FormatResString(TwrText::SaveFailed, absolute), Box::IconError);
            continue;
        }
        created.path = absolute;
        break;
    }
    Adopt(std::move(created));
    return 1;
}

// ---------------------------------------------------------------- edits of a chosen package

int CCorvTwr::EditCharacteristics() {
    if (m_open) return 0;
    const QString path = GetPrompts().OpenFile(LoadResString(TwrText::OpenTitle), jobFolder,
                                               LoadResString(TwrText::FileFilter));
    if (path.isEmpty()) return 0;
    auto source = ReadSource(path);
    if (!source) return 0;
    std::string domain = source->file.domain, possessor = source->file.possessor;
    const QString name = QFileInfo(path).completeBaseName();
    TunewareDialogs* dialogs = GetTunewareDialogs();
    const bool edited = dialogs && dialogs->EditCharacteristics(name, domain, possessor);
    Adopt(std::move(*source));
    if (edited) {
        SetOwnership(std::move(domain), std::move(possessor));
        SaveWithPrompt(0);
    }
    return 1;
}

int CCorvTwr::ExchangeApplicationSoftware() {
    if (m_open) return 0;
    const QString path = GetPrompts().OpenFile(LoadResString(TwrText::OpenTitle), jobFolder,
                                               LoadResString(TwrText::FileFilter));
    if (path.isEmpty()) return 0;
    auto source = ReadSource(path);
    if (!source) return 0;
    const QString binPath =
        GetPrompts().OpenFile(LoadResString(TwrText::ChooseApplication), QFileInfo(path).absolutePath(),
                              LoadResString(TwrText::ApplicationFilter));
    if (binPath.isEmpty()) return 0;
    auto image = ReadWholeFile(binPath, false);
    if (!image) return 0;
    for (const VariantDecl& variant : source->access.variants) {
        if (!ApplicationImageFits(*image, variant.systemSoftware, source->access.firmware,
                                  source->access.software, source->access.group)) {
            Tell(DoesNotFit(binPath), Box::IconError);
            return 0;
        }
    }
    Adopt(std::move(*source));
    if (*image != m_file.applicationImage) {
        m_file.applicationImage = std::move(*image);
        modifiedFlags |= TwrModified::Any | TwrModified::ApplicationSoftware;
        SaveWithPrompt(0);
    }
    return 1;
}
