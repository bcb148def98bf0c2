// The status bar's idle message.
#include "shell/idle_message.h"

#include <QStatusBar>
#include <QString>

void KeepIdleMessage(QStatusBar& bar, const QString& idle) {
    QObject::connect(&bar, &QStatusBar::messageChanged, &bar, [&bar, idle](const QString& message) {
        if (message.isEmpty()) bar.showMessage(idle);
    });
    bar.showMessage(idle);
}
