/*
 * Defines the server identities from build settings and refuses to compile when one is missing or
 * malformed. The constexpr checks run on private copies of the texts, and the exported constants
 * are then built from the same macros, so what was checked is what the library hands out.
 */
#include "module/ModuleIdentity.h"

#include <cstddef>

#if !defined(VELMOR_SERVER_GUID) || !defined(VELMOR_SERVER_GUID_NET) || !defined(VELMOR_PUBLIC_TOKEN)
#error "the server identities are build settings: VELMOR_SERVER_GUID, VELMOR_SERVER_GUID_NET, VELMOR_PUBLIC_TOKEN"
#endif

namespace {

constexpr bool isHex(char16_t c, bool lowerOnly)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (!lowerOnly && c >= u'A' && c <= u'F');
}

// Registry form: braces, 8-4-4-4-12 hexadecimal digits, 38 characters.
template <std::size_t N> constexpr bool isClassId(const char16_t (&s)[N])
{
    // N counts the terminating zero, so 38 characters make 39. Testing it first keeps the fixed
    // indexes below inside the array.
    if (N != 39 || s[0] != u'{' || s[37] != u'}')
        return false;
    for (std::size_t i = 1; i < 37; ++i) {
        // The first group fills 1 to 8, which puts the hyphens at 9, 14, 19 and 24 and leaves 25
        // to 36 for the last twelve digits.
        const bool hyphen = i == 9 || i == 14 || i == 19 || i == 24;
        if (hyphen ? s[i] != u'-' : !isHex(s[i], false))
            return false;
    }
    return true;
}

template <std::size_t N> constexpr bool isToken(const char16_t (&s)[N])
{
    if (N != 17)
        return false;
    for (std::size_t i = 0; i < 16; ++i)
        if (!isHex(s[i], true))
            return false;
    return true;
}

// Joining the empty u"" literal to the macro's plain string makes the whole text UTF-16.
constexpr char16_t guid[] = u"" VELMOR_SERVER_GUID;
constexpr char16_t guidNet[] = u"" VELMOR_SERVER_GUID_NET;
constexpr char16_t token[] = u"" VELMOR_PUBLIC_TOKEN;
static_assert(isClassId(guid), "VELMOR_SERVER_GUID is not a class identifier in registry form");
static_assert(isClassId(guidNet), "VELMOR_SERVER_GUID_NET is not a class identifier in registry form");
static_assert(isToken(token), "VELMOR_PUBLIC_TOKEN is not 16 lowercase hexadecimal digits");

} // namespace

extern const char16_t kStServerGUID[] = u"" VELMOR_SERVER_GUID;
extern const char16_t kStServerName[] = u"VNmZalpo.VNmZalpoDmr";
extern const char16_t kStServerGUIDNet[] = u"" VELMOR_SERVER_GUID_NET;
extern const char16_t kStServerNameNet[] = u"VNmZalpoBD.VNmZalpo";
extern const char16_t kStPublicToken[] = u"" VELMOR_PUBLIC_TOKEN;
