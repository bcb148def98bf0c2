// The two tables of system objects.
#include "machine/system_objects.h"

namespace {
// Kinds as the items report them: 1 buffer, 3 list, 6 text, 10 command.
constexpr int kBuffer = 1;
constexpr int kList = 3;
constexpr int kText = 6;
constexpr int kCommand = 10;

constexpr SystemObjectRow kTableA[] = {
    {1, "VSYS_DOMAINE", 0x1, 0x1, kText},
    {2, "VSYS_POSSESS", 0x2, 0x2, kText},
    {16, "VSYS_IDHSYST", 0x4, 0x4, kList},
    {17, "VSYS_IDFSYST", 0x8, 0x8, kList},
    {18, "VSYS_IDVSYST", 0x10, 0x10, kList},
    {19, "VSYS_IDLSYST", 0x20, 0x20, kList},
    {24, "VSYS_RECTUBE", 0x40, 0x0, kList},
    {80, "VSYS_POSUNLOCK", 0x80, 0x80, kCommand},
    {4096, "VSYS_APPUSER", 0x100, 0x100, kText},
    {4112, "VSYS_IDSPUSR", 0x200, 0x200, kList},
    {4113, "VSYS_IDGPUSR", 0x400, 0x400, kList},
    {4114, "VSYS_IDFPUSR", 0x800, 0x800, kList},
    {4115, "VSYS_IDVPUSR", 0x1000, 0x1000, kList},
    {4116, "VSYS_IDLPUSR", 0x2000, 0x2000, kList},
    {4128, "VSYS_IDSDUSR", 0x4000, 0x4000, kList},
    {4129, "VSYS_IDGDUSR", 0x8000, 0x8000, kList},
    {4130, "VSYS_IDFDUSR", 0x10000, 0x10000, kList},
};

constexpr SystemObjectRow kTableB[] = {
    {8192, "VSYS_CALENDAR", 0x20000, 0x20000, kBuffer},
};
}  // namespace

std::span<const SystemObjectRow> SystemObjectsA() {
    return kTableA;
}

std::span<const SystemObjectRow> SystemObjectsB() {
    return kTableB;
}
