#pragma once
/// The parts of a machine that its windows make: the reset window, the received-frames window,
/// the data state report and the security report, created hidden and titled with the machine's
/// name, and the machine's tuning store, which asks its questions through the modal dialogs of
/// this folder parented to the main window. The shell's parts maker calls it for each machine.
/// UI thread only.

#include "machine/machine_host.h"

class QWidget;

/// dialogParent: the main window, or null; it must outlive the machine's modal questions.
[[nodiscard]] MachineParts MakeMachineWindowParts(CCorvMac& machine, QWidget* dialogParent);
