// corvane-pack [--table VERSION] [--terminated] --key-file INI SOURCE TARGET
// corvane-pack --decipher --key-file INI PACKED TARGET
// corvane-pack --machine-register --key-file INI PART... TARGET
// corvane-pack --tuneware --key-file INI [--values FILE]... [--system-software FILE]
//              [--application-software FILE] [--domain TEXT] [--possessor TEXT] PART... TARGET
// The key is read from the settings file and never printed. A source with a mistake stops the
// build with its file and line, and nothing is written.
#include "pack.h"
#include "tuneware_package.h"

#include "support/cipher.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {
int Usage() {
    std::fputs(
        "usage: corvane-pack [--table VERSION] [--terminated] --key-file INI SOURCE TARGET\n"
        "       corvane-pack --decipher --key-file INI PACKED TARGET\n"
        "       corvane-pack --machine-register --key-file INI PART... TARGET\n"
        "       corvane-pack --tuneware --key-file INI [--values FILE]... [--system-software FILE]\n"
        "                    [--application-software FILE] [--domain TEXT] [--possessor TEXT] PART... "
        "TARGET\n",
        stderr);
    return 2;
}

int Fail(const char* what, const QString& path) {
    std::fprintf(stderr, "corvane-pack: %s: %s\n", what, qPrintable(path));
    return 1;
}

int Fail(const PackError& error) {
    std::fprintf(stderr, "corvane-pack: %s\n", error.Text().c_str());
    return 1;
}

enum class Mode { Plain, Decipher, MachineRegister, Tuneware };

struct Arguments {
    Mode mode = Mode::Plain;
    PackOptions options;
    QString keyFile;
    QStringList values;
    QString systemSoftware;
    QString applicationSoftware;
    std::string domain;
    std::string possessor;
    QStringList files;  ///< sources, then the target
};

std::optional<Arguments> Parse(const QStringList& args) {
    Arguments a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--table") && hasValue) {
            bool ok = false;
            a.options.version = args[++i].toInt(&ok);
            if (!ok) return std::nullopt;
        } else if (arg == QLatin1String("--terminated")) {
            a.options.terminated = true;
        } else if (arg == QLatin1String("--decipher")) {
            a.mode = Mode::Decipher;
        } else if (arg == QLatin1String("--machine-register")) {
            a.mode = Mode::MachineRegister;
        } else if (arg == QLatin1String("--tuneware")) {
            a.mode = Mode::Tuneware;
        } else if (arg == QLatin1String("--key-file") && hasValue) {
            a.keyFile = args[++i];
        } else if (arg == QLatin1String("--values") && hasValue) {
            a.values.append(args[++i]);
        } else if (arg == QLatin1String("--system-software") && hasValue) {
            a.systemSoftware = args[++i];
        } else if (arg == QLatin1String("--application-software") && hasValue) {
            a.applicationSoftware = args[++i];
        } else if (arg == QLatin1String("--domain") && hasValue) {
            a.domain = args[++i].toStdString();
        } else if (arg == QLatin1String("--possessor") && hasValue) {
            a.possessor = args[++i].toStdString();
        } else if (arg.startsWith(QLatin1String("--"))) {
            return std::nullopt;
        } else {
            a.files.append(arg);
        }
    }
    const bool parts = a.mode == Mode::MachineRegister || a.mode == Mode::Tuneware;
    if (a.keyFile.isEmpty() || a.files.size() < 2 || (!parts && a.files.size() != 2)) return std::nullopt;
    return a;
}

std::optional<std::string> ReadText(const QString& path) {
    const auto bytes = ReadWholeFile(path, false);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto args = Parse(app.arguments().mid(1));
    if (!args) return Usage();
    const auto key = CipherKeyFromSettingsFile(args->keyFile);
    if (!key) return Fail("no valid CipherKey (16 plain ASCII characters) in", args->keyFile);
    const QString target = args->files.back();
    const QStringList sources = args->files.mid(0, args->files.size() - 1);

    ByteBuffer out;
    if (args->mode == Mode::Plain || args->mode == Mode::Decipher) {
        auto source = ReadWholeFile(sources.front(), false);
        if (!source) return Fail("cannot read", sources.front());
        if (args->mode == Mode::Decipher) {
            out = std::move(*source);
            if (!DecipherBuffer(out, *key)) return Fail("shorter than one block", sources.front());
        } else {
            out = Pack(*source, args->options, *key);
        }
    } else {
        std::vector<RegisterPart> parts;
        for (const QString& path : sources) {
            auto text = ReadText(path);
            if (!text) return Fail("cannot read", path);
            parts.push_back({path.toStdString(), std::move(*text)});
        }
        if (args->mode == Mode::MachineRegister) {
            PackError error;
            const auto text = BuildMachineRegister(parts, error);
            if (!text) return Fail(error);
            out = Pack(ByteBuffer(text->begin(), text->end()), args->options, *key);
        } else {
            TunewareSources tuneware;
            tuneware.registerParts = std::move(parts);
            for (const QString& path : args->values) {
                auto text = ReadText(path);
                if (!text) return Fail("cannot read", path);
                tuneware.values.push_back({path.toStdString(), std::move(*text)});
            }
            for (auto [path, payload] :
                 {std::pair{args->systemSoftware, &tuneware.systemPayload},
                  std::pair{args->applicationSoftware, &tuneware.applicationPayload}}) {
                if (path.isEmpty()) continue;
                auto bytes = ReadWholeFile(path, false);
                if (!bytes) return Fail("cannot read", path);
                *payload = std::move(*bytes);
            }
            tuneware.domain = args->domain;
            tuneware.possessor = args->possessor;
            PackError error;
            const auto file = BuildTunewarePackage(tuneware, error);
            if (!file) return Fail(error);
            out = file->Serialize();
            EncipherBuffer(out, *key);
        }
    }
    if (!WriteWholeFile(target, out, false)) return Fail("cannot write", target);
    return 0;
}
