#pragma once
/* The suite's error-display library, libVQuError.so ("VQuError.dll" by its Windows name, found
 * by rtl/DynamicLibraries.h). Its one entry point has C linkage:
 *
 *   PGnMostrarError(ventana, titulo, tipo, reservado, excepcion)
 *     ventana    the calling window's handle (TControl::Handle(), 32 bits); 0 for none
 *     titulo     the window's title, zero-terminated UTF-16
 *     tipo       the kind, one character and a terminating zero: "R" out of system resources,
 *                "D" database error, "C" conversion error, "X" any other exception, "G" no
 *                exception object
 *     reservado  0
 *     excepcion  what is known of the exception; null for kind "G"
 *
 * It shows the error in a message box titled with the window's title and the kind's name, and,
 * when VELMOR_ERROR_LOG names a file, appends one line to it (UTF-8):
 *     <kind> TAB <class name> TAB <message, line breaks as blanks> LF
 * so that scripted runs can tell which errors reached the display. It never lets an exception
 * out and keeps no pointer it was given.
 *
 * The exception crosses the C boundary as plain data: its class name and message as UTF-16,
 * both valid only during the call, plus the rtl Exception object itself as an opaque pointer
 * for a reader built against the same rtl (a C reader must not touch it). */
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VQuErrorExcepcion {
    uint32_t size;            /* sizeof(VQuErrorExcepcion): later fields go after these */
    const char16_t* clase;    /* "EConvertError" */
    const char16_t* mensaje;  /* the message the user reads */
    const void* objeto;       /* the rtl's `const Exception*`; may be null */
} VQuErrorExcepcion;

typedef void (*PGnMostrarErrorProc)(uint32_t ventana, const char16_t* titulo, const char16_t* tipo,
                                    int32_t reservado, const VQuErrorExcepcion* excepcion);

#define VQUERROR_ENTRY_POINT "PGnMostrarError"

#ifdef __cplusplus
}
#endif
