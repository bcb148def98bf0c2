#pragma once
/// The communication driver interface: the contract between Corvane and a driver module
/// (CorvLwcl.so, CorvFtdi.so, CorvComm.so). Plain C, no Qt, so a driver needs nothing else.
///
/// Every entry point takes one pointer-sized argument and returns a status, 0 meaning success.
/// WC_Init, WC_Open and WC_Close take a NUL-terminated UTF-16 port name (WC_Open: name ",1000000").
/// WC_Read fills a caller-owned frame; WC_Write copies the caller's frame. WC_Timer is optional.
/// All calls come from the program's one logic thread.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// One CAN frame as it crosses the driver boundary: 20 bytes, little-endian fields.
/// Identifier = station << 19 | (flags & 2) << 17 | type << 16 | object.
typedef struct MachineRequestFrame {
    uint16_t station; /* identifier bits 28..19 */
    uint16_t object;  /* identifier bits 15..0 */
    uint16_t type;    /* identifier bits 17..16, 0..3 */
    uint16_t flags;   /* bit 0 remote frame, bit 1 identifier bit 18 */
    uint16_t length;  /* 0..8 */
    uint16_t reserved;
    uint8_t data[8];
} MachineRequestFrame;

#define WC_FLAG_REMOTE 0x0001u
#define WC_FLAG_ID_BIT18 0x0002u

/* Driver results (mapped to messages 18000..18009 by the program). */
#define WC_OK 0
#define WC_ERR_LATCHED (-1) /* also: bad argument / already initialised */
#define WC_ERR_ALREADY_OPEN (-2)
#define WC_ERR_NOT_OPEN (-3)
#define WC_ERR_NO_DEVICE (-4)
#define WC_ERR_STATE_READ (-5)
#define WC_ERR_STATE_WRITE (-6)
#define WC_ERR_THREADS (-7)
#define WC_ERR_QUEUE_FULL (-8)
#define WC_ERR_BUS (-9) /* also: a frame length that no line can carry */
#define WC_NO_FRAME (-10)

typedef int (*WcNameProc)(const char16_t* portName);
typedef int (*WcFrameProc)(MachineRequestFrame* frame);
typedef int (*WcTimerProc)(intptr_t tickMs);

#if defined(__GNUC__)
#define WC_EXPORT __attribute__((visibility("default")))
#else
#define WC_EXPORT
#endif

/* The exports a driver module offers, bound by these names. */
WC_EXPORT int WC_Init(const char16_t* portName);
WC_EXPORT int WC_Open(const char16_t* portSpec);
WC_EXPORT int WC_Close(const char16_t* portName);
WC_EXPORT int WC_Read(MachineRequestFrame* frame);
WC_EXPORT int WC_Write(MachineRequestFrame* frame);

#ifdef __cplusplus
}
static_assert(sizeof(MachineRequestFrame) == 20, "MachineRequestFrame crosses modules as 20 bytes");
#endif
