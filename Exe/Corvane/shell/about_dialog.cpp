// The about box.
#include "shell/about_dialog.h"

#include "Platform/StringTable.h"
#include "pages/picture_ctrl.h"
#include "shell/shell_texts.h"
#include "shell/version.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {
QString VersionText() {
    return QString::asprintf("%u.%u.%u.%u", Version::kFileVersionMs >> 16, Version::kFileVersionMs & 0xFFFF,
                             Version::kFileVersionLs >> 16, Version::kFileVersionLs & 0xFFFF);
}
}  // namespace

QUrl AboutDialog::WebLink(const QString& address) {
    QUrl url = QUrl::fromUserInput(address.trimmed());
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        return {};
    }
    return url;
}

AboutDialog::AboutDialog(const QString& webSite, const QString& logoFile, QWidget* parent) : QDialog(parent) {
    setWindowTitle(LoadResString(ShellText::AboutTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    const QUrl link = WebLink(webSite);

    // The picture is made before it joins the box, so that a missing logo leaves no empty control.
    auto picture = std::make_unique<CPictureCtrl>(0, nullptr);
    CPictureCtrl* logo = nullptr;
    if (picture->LoadPictureFile(logoFile) != 0) {
        logo = picture.release();
        logo->setObjectName(QStringLiteral("logo"));
        logo->setFixedSize(logo->GetPictureSizePixels());
        logo->SetTarget(link.toString());
        logo->SetLinkDisabled(link.isEmpty());
        if (!link.isEmpty()) logo->setToolTip(link.toDisplayString());
        layout->addWidget(logo, 0, Qt::AlignHCenter);
    } else {
        auto* title = new QLabel(LoadResString(ShellText::ApplicationTitle), this);
        QFont big = title->font();
        big.setPointSizeF(big.pointSizeF() * 1.6);
        big.setBold(true);
        title->setFont(big);
        layout->addWidget(title);
    }
    layout->addWidget(new QLabel(LoadResString(ShellText::AboutVersion) + VersionText(), this));

    if (!link.isEmpty() && logo != nullptr) {
        auto* hint = new QLabel(LoadResString(ShellText::AboutLogoHint), this);
        hint->setObjectName(QStringLiteral("logoHint"));
        layout->addWidget(hint);
    } else if (!link.isEmpty()) {
        auto* button = new QPushButton(link.toDisplayString(), this);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [link] { QDesktopServices::openUrl(link); });
        layout->addWidget(button, 0, Qt::AlignLeft);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
