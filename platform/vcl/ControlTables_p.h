#pragma once
// Names of the enumerations and sets that resources write, and the identifiers of cursors
// (colours: ColorIdents in vcl/Graphics.h).
#include "vcl/ClassRegistry.h"

namespace vcltables {
extern const TEnumInfo Align;
extern const TEnumInfo Anchors;
extern const TEnumInfo FormBorderStyle;
extern const TEnumInfo BorderIcons;
extern const TEnumInfo Position;
extern const TEnumInfo WindowState;
extern const TEnumInfo BevelCut;
extern const TEnumInfo Alignment;
extern const TEnumInfo BorderStyle;
extern const TEnumInfo FontStyles;
extern const TEnumInfo BitBtnKind;
extern const TIdentMap Cursors;
} // namespace vcltables
