#pragma once
/// CCorvSisLocDialog: "Langages importation selection", how the languages that a source TuneWare
/// lacks are filled when its texts are imported. The importer gives the modes it allows; the
/// dialog selects the first of Matching, Current, English that applies, greys what does not, and
/// answers the chosen mode. It has no Cancel: closing it otherwise keeps the mode it selected
/// first. Modal; UI thread only.

#include <QDialog>
#include <array>

class QRadioButton;

class CCorvSisLocDialog final : public QDialog {
    Q_OBJECT
public:
    /// allowed: LanguageMode bits; currentIsFirst: the destination's current language is its
    /// first, so "current language texts" is not offered.
    CCorvSisLocDialog(int allowed, bool currentIsFirst, QWidget* parent = nullptr);
    [[nodiscard]] int Mode() const { return m_mode; }
    [[nodiscard]] QRadioButton* Radio(int mode) const;

private:
    struct Choice {
        int mode;
        int text;
        QRadioButton* radio;
    };
    std::array<Choice, 4> m_choices{};
    int m_mode = 0;
};
