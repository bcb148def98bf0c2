// corvane-pack [--table VERSION] [--terminated] --key-file Corvane.ini SOURCE TARGET
// corvane-pack --decipher --key-file Corvane.ini PACKED TARGET
// The key is read from the settings file and never printed.
#include "pack.h"

#include "support/cipher.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {
int Usage() {
    std::fputs(
        "usage: corvane-pack [--table VERSION] [--terminated] --key-file INI SOURCE TARGET\n"
        "       corvane-pack --decipher --key-file INI PACKED TARGET\n",
        stderr);
    return 2;
}

int Fail(const char* what, const QString& path) {
    std::fprintf(stderr, "corvane-pack: %s: %s\n", what, qPrintable(path));
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    PackOptions options;
    bool decipher = false;
    QString keyFile;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--table") && i + 1 < args.size()) {
            bool ok = false;
            options.version = args[++i].toInt(&ok);
            if (!ok) return Usage();
        } else if (a == QLatin1String("--terminated")) {
            options.terminated = true;
        } else if (a == QLatin1String("--decipher")) {
            decipher = true;
        } else if (a == QLatin1String("--key-file") && i + 1 < args.size()) {
            keyFile = args[++i];
        } else if (a.startsWith(QLatin1String("--"))) {
            return Usage();
        } else {
            files.append(a);
        }
    }
    if (files.size() != 2 || keyFile.isEmpty()) return Usage();

    const auto key = CipherKeyFromSettingsFile(keyFile);
    if (!key) return Fail("no valid CipherKey (16 plain ASCII characters) in", keyFile);
    auto source = ReadWholeFile(files[0], false);
    if (!source) return Fail("cannot read", files[0]);

    ByteBuffer out;
    if (decipher) {
        out = std::move(*source);
        if (!DecipherBuffer(out, *key)) return Fail("shorter than one block", files[0]);
    } else {
        out = Pack(*source, options, *key);
    }
    if (!WriteWholeFile(files[1], out, false)) return Fail("cannot write", files[1]);
    return 0;
}
