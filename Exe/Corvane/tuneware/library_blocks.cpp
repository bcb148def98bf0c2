// CCorvTwr: the images that action libraries read and replace. A replacement is taken only when
// the package could still be opened with it, so a save never writes a package that is refused.
#include "tuneware/corv_twr.h"

#include "tuneware/package_images.h"

const VariantDecl* CCorvTwr::ChosenVariant() const {
    if (!m_open || m_variant < 0 || m_variant >= static_cast<int>(m_access.variants.size())) return nullptr;
    return &m_access.variants[static_cast<size_t>(m_variant)];
}

const ByteBuffer* CCorvTwr::SystemImage() const {
    if (ChosenVariant() == nullptr || m_variant >= static_cast<int>(m_file.systemImages.size()))
        return nullptr;
    return &m_file.systemImages[static_cast<size_t>(m_variant)];
}

std::optional<uint32_t> CCorvTwr::CurrentLanguage() const {
    if (!m_open || m_languageIndex < 0 || m_languageIndex >= static_cast<int>(m_access.languages.size()))
        return std::nullopt;
    return m_access.languages[static_cast<size_t>(m_languageIndex)];
}

bool CCorvTwr::ReplaceSystemImage(ByteBuffer image) {
    const VariantDecl* variant = ChosenVariant();
    if (variant == nullptr || SystemImage() == nullptr) return false;
    if (!SystemImageFits(image, variant->hardware, variant->systemSoftware)) return false;
    m_file.systemImages[static_cast<size_t>(m_variant)] = std::move(image);
    modifiedFlags |= TwrModified::Any | TwrModified::SystemSoftware;
    return true;
}

bool CCorvTwr::ReplaceApplicationImage(ByteBuffer image) {
    if (!m_open) return false;
    for (const VariantDecl& variant : m_access.variants) {
        if (!ApplicationImageFits(image, variant.systemSoftware, m_access.firmware, m_access.software,
                                  m_access.group))
            return false;
    }
    m_file.applicationImage = std::move(image);
    modifiedFlags |= TwrModified::Any | TwrModified::ApplicationSoftware;
    return true;
}

bool CCorvTwr::DataImageFits(std::span<const uint8_t> image) const {
    return m_open && DataImageIdentityFits(image, m_access.firmware, m_access.software, m_access.group) &&
           ApplicationDataImage::Parse(image).has_value();
}

bool CCorvTwr::ReplaceDataImage(ByteBuffer image) {
    if (!m_open || !DataImageIdentityFits(image, m_access.firmware, m_access.software, m_access.group))
        return false;
    auto data = ApplicationDataImage::Parse(image);
    if (!data) return false;
    m_data = std::move(*data);
    m_file.dataImage = std::move(image);
    m_usedLength = static_cast<uint32_t>(m_file.dataImage.size());
    modifiedFlags |= TwrModified::Any | TwrModified::Data;
    return true;
}
