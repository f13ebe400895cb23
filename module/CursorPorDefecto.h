#pragma once
// Sets the screen's default cursor when it goes, also while an exception leaves, so that the
// hourglass of an interrupted operation never stays.
#include "vcl/TScreen.h"

class CursorPorDefecto {
public:
    CursorPorDefecto() = default;
    CursorPorDefecto(const CursorPorDefecto&) = delete;
    CursorPorDefecto& operator=(const CursorPorDefecto&) = delete;
    ~CursorPorDefecto()
    {
        try {
            Screen()->SetCursor(crDefault);
        } catch (...) {
        }
    }
};
