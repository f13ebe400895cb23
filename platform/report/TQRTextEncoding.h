#pragma once
// How the text, CSV and HTML filters encode what they write. Default: UTF-8 without a byte
// order mark (this platform's own text); ANSI: the Windows-1252 page of the suite's desktops;
// Unicode: UTF-16 little-endian with its mark; UTF8: UTF-8 with its mark.
enum class TQRTextEncoding { DefaultEncoding, ANSIEncoding, UnicodeEncoding, UTF8Encoding };
