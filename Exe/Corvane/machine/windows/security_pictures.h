#pragma once
/// The pictures beside the data-security reports, drawn from vector shapes so that they stay sharp
/// at every screen scale: the machine report's shows a control unit behind a warning shield, the
/// TuneWare report's a package sheet with an open padlock. Each is a fixed-size child widget that
/// its dialog places at the top left of the picture's place. UI thread only.

#include <QWidget>

class SecurityPicture final : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Machine,   ///< the machine data security report
        Tuneware,  ///< the TuneWare state report
    };

    SecurityPicture(Kind kind, QWidget* parent);
    [[nodiscard]] Kind GetKind() const { return m_kind; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
};
