// The update dialog: tabs of updates, the package of a language, the download in the browser.
#include "shell/updates/update_dialog.h"

#include "Platform/StringTable.h"
#include "shell/updates/update_texts.h"

#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace {
// The warning stands out in red; the file and its download button in blue on yellow.
constexpr const char* kWarningStyle = "background-color: rgb(255, 92, 92);";
constexpr const char* kDownloadStyle = "color: rgb(8, 8, 192); background-color: rgb(255, 232, 0);";

/// A tab title shows '&' as it stands rather than as a mnemonic.
QString TabTitle(const UpdateRecord& record) {
    if (record.title.isEmpty()) return LoadResString(UpdateText::ProgramTab);
    QString title = record.title;
    return title.replace(u'&', QLatin1String("&&"));
}

/// The language choice, which tells when its list closes (with or without a choice).
class PackageCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> closedUp;
    void hidePopup() override {
        QComboBox::hidePopup();
        if (closedUp) closedUp();
    }
};

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
}  // namespace

void OpenInBrowser(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

CCorvUpdateDialog::CCorvUpdateDialog(UpdateOffer offer, UrlOpener openUrl, QWidget* parent)
    : QDialog(parent), m_offer(std::move(offer)), m_openUrl(std::move(openUrl)) {
    BuildWindow();
    for (const UpdateRecord& record : m_offer.records) m_tabs->addTab(TabTitle(record));
    if (!m_offer.records.empty()) OnTabChanged(0);
    connect(m_tabs, &QTabBar::currentChanged, this, &CCorvUpdateDialog::OnTabChanged);
    connect(m_languages, &QComboBox::activated, this, &CCorvUpdateDialog::OnPackageSelected);
    connect(m_download, &QPushButton::clicked, this, &CCorvUpdateDialog::OnDownload);
    connect(m_exitToInstall, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_exitToCorvane, &QPushButton::clicked, this, &QDialog::reject);
}

void CCorvUpdateDialog::BuildWindow() {
    setWindowTitle(LoadResString(UpdateText::DialogTitle));

    m_tabs = new QTabBar(this);
    m_tabs->setExpanding(false);

    auto* warning = PlainLabel(LoadResString(UpdateText::Warning), this);
    warning->setWordWrap(true);
    warning->setStyleSheet(QLatin1String(kWarningStyle));
    warning->setMargin(4);

    m_comment = new QPlainTextEdit(this);
    m_comment->setReadOnly(true);

    m_fileName = PlainLabel(QString(), this);
    m_fileName->setStyleSheet(QLatin1String(kDownloadStyle));
    m_fileName->setMargin(2);
    m_fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fileName->setWhatsThis(LoadResString(UpdateText::HelpFileName));

    m_download = new QPushButton(LoadResString(UpdateText::Download), this);
    m_download->setStyleSheet(QLatin1String(kDownloadStyle));
    m_download->setAutoDefault(false);
    m_download->setWhatsThis(LoadResString(UpdateText::HelpDownload));

    auto* languageLabel = PlainLabel(LoadResString(UpdateText::LanguageLabel), this);
    languageLabel->setWhatsThis(LoadResString(UpdateText::HelpLanguage));
    auto* languages = new PackageCombo(this);
    // After the choice that closed the list, if any, has been taken.
    languages->closedUp = [this] { QTimer::singleShot(0, this, &CCorvUpdateDialog::OnPackageCloseUp); };
    m_languages = languages;
    m_languages->setWhatsThis(LoadResString(UpdateText::HelpLanguage));
    languageLabel->setBuddy(m_languages);

    m_exitToInstall = new QPushButton(LoadResString(UpdateText::ExitToInstall), this);
    m_exitToInstall->setEnabled(false);
    m_exitToInstall->setAutoDefault(false);
    m_exitToCorvane = new QPushButton(LoadResString(UpdateText::ExitToCorvane), this);
    m_exitToCorvane->setDefault(true);

    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(m_languages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_exitToInstall);
    buttons->addWidget(m_exitToCorvane);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(warning);
    layout->addWidget(PlainLabel(LoadResString(UpdateText::CommentLabel), this));
    layout->addWidget(m_comment, 1);
    layout->addWidget(m_fileName);
    layout->addWidget(m_download);
    layout->addLayout(languageRow);
    layout->addLayout(buttons);
    resize(560, 420);
}

const UpdatePackage* CCorvUpdateDialog::CurrentPackage() const {
    if (m_record < 0 || static_cast<size_t>(m_record) >= m_offer.records.size()) return nullptr;
    const auto& packages = m_offer.records[static_cast<size_t>(m_record)].packages;
    if (m_package < 0 || static_cast<size_t>(m_package) >= packages.size()) return nullptr;
    return &packages[static_cast<size_t>(m_package)];
}

void CCorvUpdateDialog::OnTabChanged(int record) {
    if (record < 0 || static_cast<size_t>(record) >= m_offer.records.size()) return;
    m_record = record;
    FillPackageChoice();
    ShowPackage();
}

void CCorvUpdateDialog::FillPackageChoice() {
    const auto& packages = m_offer.records[static_cast<size_t>(m_record)].packages;
    m_languages->clear();
    m_package = 0;
    for (size_t i = 0; i < packages.size(); ++i) {
        m_languages->addItem(GetLanguageName(packages[i].language));
        if (packages[i].language == m_offer.programLanguage) m_package = static_cast<int>(i);
    }
    m_languages->setCurrentIndex(packages.empty() ? -1 : m_package);

    const UpdatePackage* package = CurrentPackage();
    const bool hasFile = package != nullptr && !package->file.isEmpty();
    m_download->setEnabled(hasFile);
    m_languages->setEnabled(packages.size() > 1);
    if (packages.size() > 1)
        m_languages->setFocus();
    else if (hasFile)
        m_download->setFocus();
    else
        m_exitToCorvane->setFocus();
}

void CCorvUpdateDialog::ShowPackage() {
    const UpdatePackage* package = CurrentPackage();
    m_comment->setPlainText(package != nullptr ? package->comment : LoadResString(UpdateText::NoComment));
    m_fileName->setText(package != nullptr ? package->file : QString());
}

void CCorvUpdateDialog::OnPackageSelected(int package) {
    if (package != m_package) {
        m_package = package;
        ShowPackage();
    }
    const UpdatePackage* current = CurrentPackage();
    m_download->setEnabled(current != nullptr && !current->file.isEmpty());
}

void CCorvUpdateDialog::OnPackageCloseUp() {
    if (CurrentPackage() != nullptr) m_languages->setCurrentIndex(m_package);
}

void CCorvUpdateDialog::OnDownload() {
    const UpdatePackage* package = CurrentPackage();
    if (package == nullptr || package->file.isEmpty()) return;
    m_exitToInstall->setEnabled(true);
    m_openUrl(m_offer.site.UrlOf(ServerPath(m_offer.source, package->file)));
}

void CCorvUpdateDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        const QString help = HelpAt(mapFromGlobal(QCursor::pos()));
        if (!help.isEmpty()) QWhatsThis::showText(QCursor::pos(), help, this);
        return;
    }
    QDialog::keyPressEvent(event);
}

QString CCorvUpdateDialog::HelpAt(QPoint point) const {
    for (const QWidget* control = childAt(point); control != nullptr && control != this;
         control = control->parentWidget()) {
        if (!control->whatsThis().isEmpty()) return control->whatsThis();
    }
    const QWidget* focused = focusWidget();
    return focused != nullptr ? focused->whatsThis() : QString();
}

bool RunUpdateDialog(const UpdateOffer& offer) {
    if (offer.records.empty()) return false;
    CCorvUpdateDialog dialog(offer);
    return dialog.exec() == QDialog::Accepted;
}
