// The update manifest, deciphered: the records it offers, and every path it names checked the
// way a download would check it.
#include "shell/updates/update_manifest.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ManifestContext context;
    context.programVersion = 0x0005000000000000ULL;
    // Every machine section counts as installed in an old version, so its records are made.
    context.installedVersion = [](const QString&) { return QStringLiteral("1.0.0.0"); };
    std::vector<UpdateRecord> records;
    ParseUpdateManifest(std::span<const uint8_t>(data, size), context, records);
    for (const UpdateRecord& record : records) {
        for (const UpdatePackage& package : record.packages) {
            const QByteArray file = package.file.toLatin1();
            (void)IsSafeServerPath(std::string_view(file.constData(), static_cast<size_t>(file.size())));
        }
    }
    (void)CommentBytesToText(std::span<const uint8_t>(data, size));
    return 0;
}
