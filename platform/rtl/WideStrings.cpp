/*
 * Makes, measures and frees two kinds of UTF-16 string, each handed out as a bare pointer to its
 * first character with its bookkeeping in the eight bytes before it. A BSTR is an independent copy
 * with one owner; a UStr is one block shared through an atomic count. The length and release
 * functions step back from the pointer they are given, so a non-null argument must come from the
 * matching create function.
 */
#include "rtl/WideStrings.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The byte count stays just before the characters, as the COM string layout has it; the
// allocation starts 4 bytes earlier still so the characters keep 8-byte alignment.
constexpr std::size_t kBstrHeader = 8;

struct UStrHeader {
    std::atomic<int32_t> refCount;
    int32_t length;
};
static_assert(sizeof(UStrHeader) == 8);

UStrHeader* headerOf(UStr s)
{
    return reinterpret_cast<UStrHeader*>(const_cast<char*>(reinterpret_cast<const char*>(s)) - sizeof(UStrHeader));
}

} // namespace

extern "C" {

BSTR SysAllocStringLen(const OLECHAR* chars, uint32_t len)
{
    // The byte count is 32-bit.
    if (len > (UINT32_MAX - kBstrHeader - sizeof(OLECHAR)) / sizeof(OLECHAR))
        return nullptr;
    const std::size_t bytes = std::size_t(len) * sizeof(OLECHAR);
    char* block = static_cast<char*>(std::malloc(kBstrHeader + bytes + sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    const uint32_t byteCount = uint32_t(bytes);
    // With len 3, byteCount 6 lands in bytes 4 to 7 of a 16-byte block, the text starts at byte 8
    // and the terminator at byte 14.
    std::memcpy(block + kBstrHeader - sizeof(uint32_t), &byteCount, sizeof byteCount);
    BSTR s = reinterpret_cast<BSTR>(block + kBstrHeader);
    if (chars)
        std::memcpy(s, chars, bytes);
    else
        std::memset(s, 0, bytes);
    s[len] = 0;
    return s;
}

BSTR SysAllocString(const OLECHAR* text)
{
    if (!text)
        return nullptr;
    uint32_t len = 0;
    while (text[len])
        ++len;
    // Empty but non-null text still gets a block here, unlike UStrCreate, which returns null for
    // length 0.
    return SysAllocStringLen(text, len);
}

uint32_t SysStringByteLen(BSTR s)
{
    if (!s)
        return 0;
    uint32_t byteCount;
    std::memcpy(&byteCount, reinterpret_cast<const char*>(s) - sizeof(uint32_t), sizeof byteCount);
    return byteCount;
}

uint32_t SysStringLen(BSTR s)
{
    return SysStringByteLen(s) / sizeof(OLECHAR);
}

void SysFreeString(BSTR s)
{
    if (s)
        std::free(reinterpret_cast<char*>(s) - kBstrHeader);
}

UStr UStrCreate(const char16_t* chars, int32_t length)
{
    if (length <= 0)
        return nullptr;
    void* block = std::malloc(sizeof(UStrHeader) + (std::size_t(length) + 1) * sizeof(char16_t));
    if (!block)
        return nullptr;
    // The atomic needs a constructed object, hence placement new; UStrRelease runs the matching
    // destructor before freeing.
    auto* h = new (block) UStrHeader{{1}, length};
    char16_t* text = reinterpret_cast<char16_t*>(h + 1);
    if (chars)
        std::memcpy(text, chars, std::size_t(length) * sizeof(char16_t));
    else
        std::memset(text, 0, std::size_t(length) * sizeof(char16_t));
    text[length] = 0;
    return text;
}

UStr UStrAddRef(UStr s)
{
    if (s)
        headerOf(s)->refCount.fetch_add(1, std::memory_order_relaxed);
    return s;
}

void UStrRelease(UStr s)
{
    if (!s)
        return;
    UStrHeader* h = headerOf(s);
    // fetch_sub returns the count before the decrement, so 1 marks the last holder. The
    // acquire-release order makes other threads' earlier use of the block happen before it is
    // freed.
    if (h->refCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        h->~UStrHeader();
        std::free(h);
    }
}

int32_t UStrLength(UStr s)
{
    return s ? headerOf(s)->length : 0;
}

int32_t UStrRefCount(UStr s)
{
    return s ? headerOf(s)->refCount.load(std::memory_order_relaxed) : 0;
}

} // extern "C"
