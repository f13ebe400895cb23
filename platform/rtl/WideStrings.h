#ifndef VELMOR_RTL_WIDESTRINGS_H
#define VELMOR_RTL_WIDESTRINGS_H
/* The two string forms that the host and the module hand each other, usable from C.
 * Both are allocated and freed inside this shared library, so whichever side frees a string
 * frees it with the allocator that made it. */
#include <stdint.h>
#ifdef __cplusplus
#include <QString>
#else
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef char16_t OLECHAR;
/* Counted wide string: points at the first UTF-16 unit; a 32-bit byte count sits just before
 * it and a zero unit just after the last. Null stands for the empty text. */
typedef OLECHAR* BSTR;

/* A copy of len units of chars (len zeroed units when chars is null). Null when out of memory. */
BSTR SysAllocStringLen(const OLECHAR* chars, uint32_t len);
/* A copy of the zero-terminated text; null for null. */
BSTR SysAllocString(const OLECHAR* text);
/* Units, not counting the terminator; 0 for null. */
uint32_t SysStringLen(BSTR s);
uint32_t SysStringByteLen(BSTR s);
/* Null is accepted. */
void SysFreeString(BSTR s);

/* Shared reference-counted string: points at the first UTF-16 unit, with its reference count
 * and length before it and a zero unit after it. Null stands for the empty text. Counting is
 * atomic; the text never changes after creation. */
typedef const char16_t* UStr;

/* Count 1. Null for length 0 (or out of memory). */
UStr UStrCreate(const char16_t* chars, int32_t length);
/* Returns s; null is accepted. */
UStr UStrAddRef(UStr s);
/* Frees the string when the last reference goes; null is accepted. */
void UStrRelease(UStr s);
int32_t UStrLength(UStr s);
int32_t UStrRefCount(UStr s);

#ifdef __cplusplus
}

inline QString BStrToQString(BSTR s) { return s ? QString(reinterpret_cast<const QChar*>(s), qsizetype(SysStringLen(s))) : QString(); }
// The caller owns the result (SysFreeString).
inline BSTR QStringToBStr(const QString& s) { return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(s.utf16()), uint32_t(s.size())); }
inline QString UStrToQString(UStr s) { return s ? QString(reinterpret_cast<const QChar*>(s), qsizetype(UStrLength(s))) : QString(); }
// One reference for the caller.
inline UStr QStringToUStr(const QString& s) { return UStrCreate(reinterpret_cast<const char16_t*>(s.utf16()), int32_t(s.size())); }
#endif

#endif
