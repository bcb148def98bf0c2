#pragma once
// corvane-sim as the program's adapter: the simulated bus on a pseudo-terminal, which the real
// driver opens through CORVANE_CAN_DEVICE.

#include <gtest/gtest.h>
#include <QProcess>
#include <QStringList>

/// Starts corvane-sim from the build's folder with the arguments (and --print-path), reads the
/// path of the terminal it prints and points CORVANE_CAN_DEVICE at it. A fatal failure when it
/// does not come up: call it under ASSERT_NO_FATAL_FAILURE.
inline void StartSimulatorDevice(QProcess& simulator, QStringList arguments) {
    arguments.append(QStringLiteral("--print-path"));
    simulator.setProgram(QStringLiteral(CORVANE_BIN_DIR "/corvane-sim"));
    simulator.setArguments(arguments);
    simulator.start();
    ASSERT_TRUE(simulator.waitForStarted());
    ASSERT_TRUE(simulator.waitForReadyRead(5000));
    const QByteArray path = simulator.readLine().trimmed();
    ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString();
    qputenv("CORVANE_CAN_DEVICE", path);
}
