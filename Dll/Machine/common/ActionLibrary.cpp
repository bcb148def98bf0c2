#include "ActionLibrary.h"

#include <dlfcn.h>
#include <QFileInfo>
#include <QTranslator>

#include "CommonTexts.h"
#include "HostValue.h"
#include "Interfaces/ActionRequests.h"

namespace {

/// The library of this module (each module carries its own copy of the frame).
const ActionLibrary* s_moduleLibrary = nullptr;

const char* FindText(std::span<const LibraryText> table, int id) {
    for (const auto& entry : table)
        if (entry.id == id) return entry.english;
    return nullptr;
}

/// The path of the module that holds this code (each library carries its own copy).
QString OwnModulePath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnModulePath), &info) == 0 || !info.dli_fname) return {};
    return QFile::decodeName(info.dli_fname);
}

}  // namespace

ActionLibrary::ActionLibrary(const LibraryIdentity& identity)
    : m_identity(identity), m_host(reinterpret_cast<ActionDllProc>(dlsym(RTLD_DEFAULT, "ACTIONDLL"))) {
    s_moduleLibrary = this;
}

ActionLibrary::~ActionLibrary() {
    if (s_moduleLibrary == this) s_moduleLibrary = nullptr;
}

int32_t ActionLibrary::Call(uint32_t slot, uint32_t code, const char* name, ValueBuffer* buffer) const {
    if (!m_host) return ACT_UNKNOWN_REQUEST;
    return m_host(slot, code, name ? name : "", buffer);
}

void ActionLibrary::Handshake(ValueBuffer* buffer) {
    const uint32_t slot = (buffer && buffer->size == VALUEBUFFER_INT && buffer->data)
                              ? *static_cast<const uint32_t*>(buffer->data)
                              : 0;
    int32_t answer[2] = {0, 0};

    HostValue version;
    const int32_t versionResult = Call(slot, REQ_HOST_VERSION, "", version.Buffer());
    const auto hostVersion = version.AsInt();
    if (versionResult == ACT_DONE && hostVersion && *hostVersion >= kMinimumHostVersion) {
        HostValue flags = HostValue::Int(1);
        if (Call(slot, REQ_MODULE_SET_BITS, m_identity.moduleName, flags.Buffer()) == ACT_DONE)
            flags.Handover();

        HostValue language;
        const int32_t languageResult = Call(slot, REQ_HOST_LANGUAGE, "", language.Buffer());
        const auto hostLanguage = language.AsInt();
        ChooseLanguage(languageResult == ACT_DONE && hostLanguage ? *hostLanguage : kOwnLanguage);
        answer[0] = m_identity.version;
        answer[1] = m_language;
    }
    if (buffer) {
        auto* reply = static_cast<int32_t*>(CorvValueAlloc(sizeof answer));
        reply[0] = answer[0];
        reply[1] = answer[1];
        *buffer = {static_cast<int32_t>(sizeof answer), reply};
    }
}

void ActionLibrary::ChooseLanguage(int32_t hostLanguage) {
    // Every handshake starts again from the library's own texts, whatever an earlier one chose.
    m_satellite.reset();
    m_language = kOwnLanguage;
    if (hostLanguage == kOwnLanguage) return;
    if (hostLanguage != kFrench) {
        // No satellite for other languages: the texts are English, the host's language is named.
        m_language = hostLanguage;
        return;
    }
    // The program loads a library under its versioned name (CorvDia.200.so), a link to the
    // library itself: the satellite is looked for beside the name loaded, then beside the file.
    const QString modulePath = OwnModulePath();
    for (const QString& path : {modulePath, QFileInfo(modulePath).canonicalFilePath()}) {
        const qsizetype dot = path.lastIndexOf(u'.');
        if (dot < 0) continue;
        auto satellite = std::make_unique<QTranslator>();
        if (!satellite->load(path.left(dot) + QStringLiteral("FRA.qm"))) continue;
        m_satellite = std::move(satellite);
        m_language = kFrench;
        return;
    }
}

QString ActionLibrary::Text(int id) const {
    if (const char* own = FindText(m_identity.texts, id)) return Translated(m_identity.fileTitle, own);
    if (const char* common = FindText(CommonText::kTable, id))
        return Translated(CommonText::kContext, common);
    return {};
}

QString ActionLibrary::Translated(const char* context, const char* english) const {
    if (m_satellite) {
        QString translated = m_satellite->translate(context, english);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(english);
}

QString ModuleText(int id) {
    if (s_moduleLibrary) return s_moduleLibrary->Text(id);
    const char* english = FindText(CommonText::kTable, id);
    return english ? QString::fromUtf8(english) : QString();
}
