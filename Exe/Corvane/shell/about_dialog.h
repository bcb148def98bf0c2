#pragma once
/// CAboutDlg: the about box. It shows the program's version and the logo, which is a link to the
/// maker's web site when the address (read from a file beside the program) is a web address; any
/// other address leaves the logo a plain picture. The logo picture is the one the page view shows
/// while no page is open. Modal; UI thread only.

#include <QDialog>

class CPictureCtrl;

class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    /// The logo is the largest it may be: a larger picture is clipped to this place.
    static constexpr int kLogoWidth = 440;
    static constexpr int kLogoHeight = 150;

    CAboutDlg(const QString& webSite, const QString& logoPath, QWidget* parent);

    [[nodiscard]] CPictureCtrl& Logo() const { return *m_logo; }

private:
    CPictureCtrl* m_logo;
};
