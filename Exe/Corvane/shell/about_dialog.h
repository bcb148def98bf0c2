#pragma once
/// The about box: the program's version and the link to the maker's web site. The logo, read
/// from a file beside the program, is the link; without the logo the address itself is. Only web
/// addresses (http and https) become a link; the address comes from a file beside the program.

#include <QDialog>
#include <QUrl>

class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const QString& webSite, const QString& logoFile, QWidget* parent);

    /// The link target of an address, or an empty URL when it is no web address.
    static QUrl WebLink(const QString& address);
};
