#pragma once
// The identities of the two application servers: the DCOM server and the alternative one that
// a session with any other protocol uses. The class identifiers and the token are build
// settings (CMake cache variables VELMOR_SERVER_GUID, VELMOR_SERVER_GUID_NET and
// VELMOR_PUBLIC_TOKEN, checked at configure time); the two names are fixed.
//
// Zero-terminated UTF-16 constants of the library: the W identity exports hand out their
// addresses, so they stay put while the library is loaded and are never written.

extern const char16_t kStServerGUID[];      // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
extern const char16_t kStServerName[];      // "VNmZalpo.VNmZalpoDmr"
extern const char16_t kStServerGUIDNet[];   // the alternative server's class identifier
extern const char16_t kStServerNameNet[];   // "VNmZalpoBD.VNmZalpo"
extern const char16_t kStPublicToken[];     // 16 lowercase hexadecimal digits
