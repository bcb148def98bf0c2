#include "tuneware/package_builder.h"

#include <algorithm>

#include "register/register_reader.h"

namespace {
constexpr size_t kApplicationMinimum = 128;
constexpr uint32_t kNeededMask = 0xFFFFFF00u;  // the needed system id: its variant's, minor byte cleared
}  // namespace

std::optional<TuneWareFile> BuildPackage(const PackageParts& parts, RegisterError& error) {
    const auto syntax = ParseRegisterSyntax(parts.registerText, error);
    if (!syntax) return std::nullopt;
    const auto access = ReadAccess(*syntax, RegisterRole::TuneWare, error);
    if (!access) return std::nullopt;

    TuneWareFile file;
    file.registerText = parts.registerText;
    file.domain = parts.domain;
    file.possessor = parts.possessor;
    for (const auto& variant : access->variants) {
        ByteBuffer image(ImageHeader::kSize);
        ImageHeader{ImageKind::System, 0, variant.hardware, variant.systemSoftware, 0, 0, 0}.WriteInto(image);
        file.systemImages.push_back(std::move(image));
    }
    ByteBuffer application(
        std::max(kApplicationMinimum, ImageHeader::kSize + parts.applicationPayload.size()));
    std::copy(parts.applicationPayload.begin(), parts.applicationPayload.end(),
              application.begin() + static_cast<std::ptrdiff_t>(ImageHeader::kSize));
    uint32_t needed = access->variants.empty() ? 0 : access->variants.front().systemSoftware & kNeededMask;
    for (const auto& variant : access->variants)
        needed = std::min(needed, variant.systemSoftware & kNeededMask);
    ImageHeader{ImageKind::Application, 0, 0, needed, access->firmware, access->software, access->group}
        .WriteInto(application);
    file.applicationImage = std::move(application);

    ApplicationDataImage data;
    data.firmware = access->firmware;
    data.software = access->software;
    data.group = access->group;
    data.records = parts.records;
    file.dataImage = data.Build();
    return file;
}
