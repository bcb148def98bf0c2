#pragma once
/// The action-library interface: what crosses between Corvane and its action libraries
/// (CorvRda, CorvDia, CorvPos, CorvMaj, CorvCal, CorvDus, CorvDom). Plain C.
///
/// A library exports a handshake <NAME>100 (e.g. CORVRDA100), its actions (ActionProc) and
/// optionally value formatters. It calls back through ACTIONDLL, which the program exports and
/// the library finds with dlsym(RTLD_DEFAULT, "ACTIONDLL"). All calls run on the program's
/// user-interface thread, synchronously; ACTIONDLL may be re-entered from inside an action.
///
/// Ownership of a ValueBuffer's block: a reply is allocated by whoever fills it and freed by
/// whoever receives it, always with CorvValueAlloc / CorvValueFree (malloc and free of the
/// one C run-time heap).

#include <stdint.h>
#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

/// {size, data}: size -1 means data points to one int32; a positive size is a byte length;
/// 0 is empty.
typedef struct ValueBuffer {
    int32_t size;
    void* data;
} ValueBuffer;

#define VALUEBUFFER_INT (-1)

/* Operation results of ACTIONDLL and of value and property operations. */
#define ACT_DONE 0
#define ACT_WRONG_SHAPE 1
#define ACT_NO_OBJECT 2
#define ACT_NOT_ACCEPTABLE 3
#define ACT_LEVEL_TOO_LOW 4
#define ACT_NOT_NOW 5
#define ACT_UNKNOWN_REQUEST (-1)

/// An ACTIONDLL request: its high 16 bits name the family (ActionRequests.h names every code).
typedef uint32_t RequestCode;

/// The program's one entry point for the libraries: (machine slot, request code, object or
/// module name, buffer read and written in place) -> result above.
typedef int32_t (*ActionDllProc)(uint32_t slot, RequestCode code, const char* name, ValueBuffer* buffer);

/// An action export: (machine slot, narrow name of the object concerned). Returns nothing.
typedef void (*ActionProc)(uint32_t slot, const char* name);

/// The handshake export <NAME>100: called with {-1, int slot}; replies {8, {version, language}}.
typedef void (*HandshakeProc)(ValueBuffer* buffer);

/// Value formatters bound from a register's {EXTEND}: each returns a new NUL-terminated narrow
/// text allocated with CorvValueAlloc, freed by the program.
typedef char* (*FormatterAff)(int32_t raw);                                                 /* AFF */
typedef char* (*FormatterAfx)(int32_t raw, int32_t changed);                                /* AFX */
typedef char* (*FormatterAfs)(uint32_t slot, int32_t dataId, int32_t raw, int32_t changed); /* AFS */

/// The one allocator pair for blocks that cross the boundary.
static inline void* CorvValueAlloc(size_t bytes) {
    return malloc(bytes ? bytes : 1);
}
static inline void CorvValueFree(void* block) {
    free(block);
}

#if defined(__GNUC__)
#define CORV_EXPORT __attribute__((visibility("default")))
#else
#define CORV_EXPORT
#endif

#ifdef __cplusplus
}
#endif
