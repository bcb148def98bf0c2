// The lock keys, from the X keyboard extension's named indicators.
#include "Platform/LockKeys.h"

#include <QGuiApplication>
#include <array>
#include <iterator>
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

/// The indicator's name as an atom, asked of the display once; an indicator the server does not
/// name yet is asked again next time.
Atom NameOf(Display* display, size_t indicator) {
    static Display* askedOf = nullptr;
    static std::array<Atom, std::size(kNamedIndicators)> names{};
    if (askedOf != display) {
        names.fill(None);
        askedOf = display;
    }
    if (names[indicator] == None)
        names[indicator] = XInternAtom(display, kNamedIndicators[indicator].name, True);
    return names[indicator];
}
}  // namespace

std::optional<LockKeys> ReadLockKeys() {
    const auto* x11 =
        qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) return std::nullopt;
    LockKeys keys;
    for (size_t i = 0; i < std::size(kNamedIndicators); ++i) {
        // A keyboard description without the indicator leaves its key unlocked.
        const Atom name = NameOf(display, i);
        Bool on = False;
        if (name != None && XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr) != False)
            keys.*kNamedIndicators[i].locked = on != False;
    }
    return keys;
}
