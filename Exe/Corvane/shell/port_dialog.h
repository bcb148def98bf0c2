#pragma once
/// CCorvPortDialog: the choice of the transmission channel, one radio button per port (COM1 to
/// COM8, USB-CAN, USB-FTDI). It opens with the current port selected (none for no port) and
/// answers the port chosen; the frame then binds that port's driver and listens on the bus again.
/// UI thread.

#include "shell/port_type.h"

#include <QDialog>
#include <optional>

class QButtonGroup;

class CCorvPortDialog final : public QDialog {
    Q_OBJECT
public:
    CCorvPortDialog(PortType current, QWidget* parent);

    /// The selected port; None while no button is selected.
    [[nodiscard]] PortType Chosen() const;
    void Choose(PortType port);

    /// Runs the dialog modally; the chosen port on OK, nothing on Cancel.
    static std::optional<PortType> Ask(PortType current, QWidget* parent);

private:
    QButtonGroup* m_ports;
};
