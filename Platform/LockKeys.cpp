// The lock keys, from the X keyboard extension's named indicators.
#include "Platform/LockKeys.h"

#include <QGuiApplication>
// Last: the X headers define short macros (None, KeyPress, Bool) that Qt's names would meet.
#include <X11/XKBlib.h>

namespace {
struct NamedIndicator {
    const char* name;  ///< the indicator's name in the X keyboard description
    bool LockKeys::*locked;
};
constexpr NamedIndicator kNamedIndicators[] = {
    {"Caps Lock", &LockKeys::caps},
    {"Num Lock", &LockKeys::num},
    {"Scroll Lock", &LockKeys::scroll},
};
}  // namespace

std::optional<LockKeys> ReadLockKeys() {
    const auto* x11 =
        qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) return std::nullopt;
    LockKeys keys;
    for (const NamedIndicator& indicator : kNamedIndicators) {
        // A keyboard description without the indicator leaves its key unlocked.
        const Atom name = XInternAtom(display, indicator.name, True);
        Bool on = False;
        if (name != None && XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr) != False)
            keys.*indicator.locked = on != False;
    }
    return keys;
}
