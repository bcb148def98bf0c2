// The update check: manifest, records, comments, dialog.
#include "shell/updates/update_check.h"

#include "Platform/Profile.h"
#include "support/cipher.h"
#include "support/http_get.h"

#include <QDeadlineTimer>
#include <exception>

namespace {
constexpr const char* kPackagesSection = "Packages";
constexpr const char* kSourceValue = "CorvSrc";
constexpr const char* kManifestValue = "CorvUpd";
/// A manifest needs one whole cipher block.
constexpr size_t kSmallestManifest = 8;

/// Fetches paths from the site until the budget is spent.
class SiteReader {
public:
    SiteReader(const UpdateSite& site, std::chrono::milliseconds budget) : m_site(site), m_deadline(budget) {}

    std::optional<ByteBuffer> Fetch(const QString& path) const {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline.remainingTimeAsDuration());
        if (left.count() <= 0) return std::nullopt;
        return HttpGetToBuffer(m_site.Server(), path, left);
    }

private:
    const UpdateSite& m_site;
    QDeadlineTimer m_deadline;
};

std::vector<UpdateRecord> FetchRecords(const SiteReader& reader, const QString& manifestPath,
                                       uint64_t programVersion) {
    std::vector<UpdateRecord> records;
    auto manifest = reader.Fetch(manifestPath);
    if (!manifest || manifest->size() < kSmallestManifest || !DecipherBuffer(*manifest)) return records;
    ParseUpdateManifest(*manifest, {programVersion, InstalledPackageVersion}, records);
    return records;
}

void FetchComments(const SiteReader& reader, const QString& source, std::vector<UpdateRecord>& records) {
    for (UpdateRecord& record : records) {
        for (UpdatePackage& package : record.packages) {
            std::optional<ByteBuffer> bytes;
            if (!package.commentPath.isEmpty()) bytes = reader.Fetch(ServerPath(source, package.commentPath));
            package.comment =
                CommentBytesToText(bytes ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>());
        }
    }
}
}  // namespace

UpdateCheckResult RunUpdateCheck(const UpdateCheckInputs& inputs, const UpdateDialogRunner& runDialog) {
    UpdateCheckResult result;
    if (!inputs.testUpdate) return result;
    const QString section = QLatin1String(kPackagesSection);
    result.source = Profile::GetString(section, QLatin1String(kSourceValue));
    const QString manifestName = Profile::GetString(section, QLatin1String(kManifestValue));
    if (result.source.isEmpty() && manifestName.isEmpty()) return result;
    const auto site = UpdateSite::FromSettingsFile(inputs.settingsFile);
    if (!site) return result;

    try {
        const SiteReader reader(*site, inputs.budget);
        UpdateOffer offer{
            FetchRecords(reader, ServerPath(result.source, manifestName), inputs.programVersion), *site,
            result.source, inputs.programLanguage};
        if (offer.records.empty()) return result;
        FetchComments(reader, result.source, offer.records);
        result.goOn = !runDialog(offer);
    } catch (const std::exception&) {
        // Running out of memory on the way is one more failure of the check: start-up goes on.
        result.goOn = true;
    }
    return result;
}
