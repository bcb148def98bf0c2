#pragma once
/// CCorvUpdateDialog: the updates found at start-up, one tab per update, with the comment and the
/// file of the package chosen by its documentation language.
///
/// "Download" hands the file's address on the update site to the user's web browser (the
/// program saves nothing itself) and enables "Exit to Install", which ends the dialog accepted so
/// that start-up stops and the update can be installed. "Exit to Corvane" (or Escape) ends it
/// rejected and start-up goes on. The download button is enabled exactly when the current
/// package has a file; an update without any package shows an empty, disabled choice. F1 shows
/// the help of the control under the mouse (else of the focused one) at the mouse. UI thread;
/// the dialog copies what it shows.

#include "shell/updates/update_check.h"

#include <QDialog>
#include <QPoint>
#include <QUrl>
#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

/// Opens an address in the user's web browser.
using UrlOpener = std::function<void(const QUrl&)>;
void OpenInBrowser(const QUrl& url);

class CCorvUpdateDialog final : public QDialog {
    Q_OBJECT
public:
    explicit CCorvUpdateDialog(UpdateOffer offer, UrlOpener openUrl = OpenInBrowser,
                               QWidget* parent = nullptr);

    // The user's operations.
    void OnTabChanged(int record);
    void OnPackageSelected(int package);
    /// The language list closed: the choice shows the current package again, whatever the list
    /// showed while it was open.
    void OnPackageCloseUp();
    void OnDownload();
    /// The help F1 shows with the mouse at point (in the dialog): that of the control there, or
    /// of the control with the focus; empty when neither has any.
    [[nodiscard]] QString HelpAt(QPoint point) const;

    // What is shown, for the layout and the tests.
    [[nodiscard]] QTabBar* Tabs() const { return m_tabs; }
    [[nodiscard]] QComboBox* Languages() const { return m_languages; }
    [[nodiscard]] QPlainTextEdit* Comment() const { return m_comment; }
    [[nodiscard]] QLabel* FileName() const { return m_fileName; }
    [[nodiscard]] QPushButton* DownloadButton() const { return m_download; }
    [[nodiscard]] QPushButton* ExitToInstallButton() const { return m_exitToInstall; }
    [[nodiscard]] QPushButton* ExitToCorvaneButton() const { return m_exitToCorvane; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillPackageChoice();
    void ShowPackage();
    [[nodiscard]] const UpdatePackage* CurrentPackage() const;
    void BuildWindow();

    UpdateOffer m_offer;
    UrlOpener m_openUrl;
    int m_record = 0;
    int m_package = 0;

    QTabBar* m_tabs = nullptr;
    QPlainTextEdit* m_comment = nullptr;
    QLabel* m_fileName = nullptr;
    QPushButton* m_download = nullptr;
    QComboBox* m_languages = nullptr;
    QPushButton* m_exitToInstall = nullptr;
    QPushButton* m_exitToCorvane = nullptr;
};

/// Runs the dialog modally; true when it ended with "Exit to Install". No record: false at once.
bool RunUpdateDialog(const UpdateOffer& offer);
