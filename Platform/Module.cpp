// Shared modules through dlopen. A ".dll" name is this system's ".so".
#include "Platform/Module.h"

#include "Platform/Text.h"

#include <dlfcn.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace {
QString SystemName(const QString& path) {
    if (path.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        return path.chopped(4) + QStringLiteral(".so");
    return path;
}
}  // namespace

std::unique_ptr<Module> Module::Load(const QString& path, Keep keep, QString* error) {
    const QString name = SystemName(path);
    int flags = RTLD_NOW | RTLD_LOCAL;
    if (keep == Keep::Resident) flags |= RTLD_NODELETE;
    dlerror();
    void* handle = dlopen(ToLocalPath(name).c_str(), flags);
    if (handle == nullptr) {
        if (error != nullptr) {
            const char* why = dlerror();
            *error = why != nullptr ? QString::fromLocal8Bit(why) : name;
        }
        return nullptr;
    }
    return std::unique_ptr<Module>(new Module(handle, name));
}

Module::~Module() {
    if (m_handle != nullptr) dlclose(m_handle);
}

void* Module::Symbol(const char* name) const {
    return dlsym(m_handle, name);
}

QString Module::ProgramFolder() {
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    std::array<char, 4096> buffer{};
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    return QFileInfo(FromLocalPath(std::string_view(buffer.data(), static_cast<size_t>(n)))).absolutePath();
}
