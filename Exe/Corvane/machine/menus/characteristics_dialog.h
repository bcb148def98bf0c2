#pragma once
/// CCorvSisRegDialog: "Define Tuneware characteristics", the domain and possessor of a TuneWare.
/// The domain list offers the domain as it stands, then every variant its groups "(a|b)" spell
/// out; typing another domain rebuilds the list from the typed text when the list drops down or
/// the field loses the focus. OK takes both texts; Cancel leaves them as they were.
/// Modal; UI thread only.

#include <QComboBox>
#include <QDialog>
#include <QString>

class QLineEdit;

/// The domain combo: it tells when its list is about to drop down.
class DomainCombo final : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void aboutToDrop();
};

class CCorvSisRegDialog final : public QDialog {
    Q_OBJECT
public:
    CCorvSisRegDialog(const QString& name, const QString& domain, const QString& possessor,
                      QWidget* parent = nullptr);

    [[nodiscard]] QString Domain() const { return m_domain; }
    [[nodiscard]] QString Possessor() const { return m_possessor; }
    [[nodiscard]] QComboBox* DomainBox() const { return m_domainBox; }
    [[nodiscard]] QLineEdit* PossessorEdit() const { return m_possessorEdit; }
    /// The texts the domain list holds for a domain: the domain, then its variants.
    [[nodiscard]] static QStringList DomainChoices(const QString& domain);
    void accept() override;

private:
    void FillDomains();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString m_domain;
    QString m_possessor;
    bool m_domainEdited = false;
    DomainCombo* m_domainBox = nullptr;
    QLineEdit* m_possessorEdit = nullptr;
};
