// The about box.
#include "shell/about_dialog.h"

#include "Platform/StringTable.h"
#include "pages/picture_ctrl.h"
#include "shell/shell_texts.h"
#include "shell/version.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kLogoControl = 1049;

/// The maker's web site as a link: only an http or https address makes one.
QUrl WebSiteLink(const QString& address) {
    const QUrl url = CStaticLink::SafeLink(address);
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? url : QUrl();
}

QString VersionText() {
    return QString::asprintf("%u.%u.%u.%u", Version::kFileVersionMs >> 16, Version::kFileVersionMs & 0xFFFF,
                             Version::kFileVersionLs >> 16, Version::kFileVersionLs & 0xFFFF);
}
}  // namespace

CAboutDlg::CAboutDlg(const QString& webSite, const QString& logoPath, QWidget* parent) : QDialog(parent) {
    setWindowTitle(LoadResString(ShellText::AboutTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    auto* title = new QLabel(ShellText::ApplicationTitle(), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    layout->addWidget(new QLabel(LoadResString(ShellText::AboutVersion) + VersionText(), this));

    m_logo = new CPictureCtrl(kLogoControl, this);
    m_logo->LoadPictureFile(logoPath);
    const QSize picture = m_logo->GetPictureSizePixels();
    m_logo->setFixedSize(QSize(kLogoWidth, kLogoHeight).boundedTo(picture));
    const QUrl site = WebSiteLink(webSite);
    const bool isLink = m_logo->HasPicture() && !site.isEmpty();
    m_logo->SetTarget(isLink ? webSite : QString());
    m_logo->SetLinkDisabled(!isLink);
    m_logo->setToolTip(isLink ? site.toDisplayString() : QString());
    layout->addWidget(m_logo, 0, Qt::AlignLeft);
    if (isLink) {
        auto* caption = new QLabel(LoadResString(ShellText::AboutLogoCaption), this);
        caption->setObjectName(QStringLiteral("LogoCaption"));
        layout->addWidget(caption);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
