#pragma once
/// Shared modules loaded by full path and bound by name (drivers, action libraries).
/// A name with ".dll" is this system's ".so". Loading is RTLD_NOW | RTLD_LOCAL; action libraries
/// add RTLD_NODELETE because a library may still have a box on the stack when its TuneWare
/// closes. Unloading happens in the destructor.

#include <QString>
#include <memory>

class Module {
public:
    enum class Keep { Unload, Resident };
    /// Loads path; on failure returns null and fills error (when given).
    static std::unique_ptr<Module> Load(const QString& path, Keep keep = Keep::Unload,
                                        QString* error = nullptr);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// The address of an exported symbol, or null.
    [[nodiscard]] void* Symbol(const char* name) const;
    template <typename Fn>
    [[nodiscard]] Fn Function(const char* name) const {
        return reinterpret_cast<Fn>(Symbol(name));
    }
    [[nodiscard]] const QString& Path() const { return m_path; }

    /// The folder of the running program (start-up files, modules, catalogues live there).
    static QString ProgramFolder();

private:
    Module(void* handle, QString path) : m_handle(handle), m_path(std::move(path)) {}
    void* m_handle;
    QString m_path;
};
