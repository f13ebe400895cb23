/*
 * Translates between the identifiers that resources write and the numbers the controls use.
 * Enumerations and sets are plain lists of name and value, while cursors go through a pair of
 * lookup functions over one shared array. The enumeration numbers are typed by hand and not taken
 * from the enumerators, so reordering or inserting an enumerator in the header means changing the
 * table here as well, or a resource would silently set the wrong value.
 */
#include "vcl/Controls.h"

#include "vcl/ControlTables_p.h"

#include <array>

namespace vcltables {

const TEnumInfo Align{QStringLiteral("TAlign"),
                      {{QStringLiteral("alNone"), 0}, {QStringLiteral("alTop"), 1}, {QStringLiteral("alBottom"), 2},
                       {QStringLiteral("alLeft"), 3}, {QStringLiteral("alRight"), 4}, {QStringLiteral("alClient"), 5},
                       {QStringLiteral("alCustom"), 6}}};
// For a set, the number is a bit position and not the enumerator's value: akRight is 2 here but 1u
// << 2, or 4, in the header. Left and right together make bits 0 and 2, a TAnchors of 5.
const TEnumInfo Anchors{QStringLiteral("TAnchors"),
                        {{QStringLiteral("akLeft"), 0}, {QStringLiteral("akTop"), 1}, {QStringLiteral("akRight"), 2},
                         {QStringLiteral("akBottom"), 3}}};
// bsNone and bsSingle also appear in the BorderStyle table, which belongs to another type and
// accepts just those two.
const TEnumInfo FormBorderStyle{QStringLiteral("TFormBorderStyle"),
                                {{QStringLiteral("bsNone"), 0}, {QStringLiteral("bsSingle"), 1},
                                 {QStringLiteral("bsSizeable"), 2}, {QStringLiteral("bsDialog"), 3},
                                 {QStringLiteral("bsToolWindow"), 4}, {QStringLiteral("bsSizeToolWin"), 5}}};
// Bit positions again: biMaximize is 2 here and has the mask 4.
const TEnumInfo BorderIcons{QStringLiteral("TBorderIcons"),
                            {{QStringLiteral("biSystemMenu"), 0}, {QStringLiteral("biMinimize"), 1},
                             {QStringLiteral("biMaximize"), 2}, {QStringLiteral("biHelp"), 3}}};
const TEnumInfo Position{QStringLiteral("TPosition"),
                         {{QStringLiteral("poDesigned"), 0}, {QStringLiteral("poDefault"), 1},
                          {QStringLiteral("poDefaultPosOnly"), 2}, {QStringLiteral("poDefaultSizeOnly"), 3},
                          {QStringLiteral("poScreenCenter"), 4}, {QStringLiteral("poDesktopCenter"), 5},
                          {QStringLiteral("poMainFormCenter"), 6}, {QStringLiteral("poOwnerFormCenter"), 7}}};
const TEnumInfo WindowState{QStringLiteral("TWindowState"),
                            {{QStringLiteral("wsNormal"), 0}, {QStringLiteral("wsMinimized"), 1},
                             {QStringLiteral("wsMaximized"), 2}}};
const TEnumInfo BevelCut{QStringLiteral("TBevelCut"),
                         {{QStringLiteral("bvNone"), 0}, {QStringLiteral("bvLowered"), 1},
                          {QStringLiteral("bvRaised"), 2}, {QStringLiteral("bvSpace"), 3}}};
// Follows the enumerator order, in which right comes before centre, so taCenter is 2.
const TEnumInfo Alignment{QStringLiteral("TAlignment"),
                          {{QStringLiteral("taLeftJustify"), 0}, {QStringLiteral("taRightJustify"), 1},
                           {QStringLiteral("taCenter"), 2}}};
const TEnumInfo BorderStyle{QStringLiteral("TBorderStyle"),
                            {{QStringLiteral("bsNone"), 0}, {QStringLiteral("bsSingle"), 1}}};
const TEnumInfo FontStyles{QStringLiteral("TFontStyles"),
                           {{QStringLiteral("fsBold"), 0}, {QStringLiteral("fsItalic"), 1},
                            {QStringLiteral("fsUnderline"), 2}, {QStringLiteral("fsStrikeOut"), 3}}};
// These numbers are not modal results, although the first ones agree: bkOK and mrOk are both 1,
// but bkYes is 4 while mrYes is 6. One cannot stand in for the other.
const TEnumInfo BitBtnKind{QStringLiteral("TBitBtnKind"),
                           {{QStringLiteral("bkCustom"), 0}, {QStringLiteral("bkOK"), 1}, {QStringLiteral("bkCancel"), 2},
                            {QStringLiteral("bkHelp"), 3}, {QStringLiteral("bkYes"), 4}, {QStringLiteral("bkNo"), 5},
                            {QStringLiteral("bkClose"), 6}, {QStringLiteral("bkAbort"), 7}, {QStringLiteral("bkRetry"), 8},
                            {QStringLiteral("bkIgnore"), 9}, {QStringLiteral("bkAll"), 10}}};

namespace {
// The size is written out and must grow with the list; too large a number would compile and leave
// entries with a null name. crSizeAll appears twice so that "crSize" is understood as well, and
// its own name must stay first because the search by value stops at the first match.
const std::array<std::pair<TCursor, const char*>, 23> kCursorNames = {{
    {crDefault, "crDefault"}, {crNone, "crNone"}, {crArrow, "crArrow"}, {crCross, "crCross"},
    {crIBeam, "crIBeam"}, {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"}, {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"}, {crUpArrow, "crUpArrow"}, {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"}, {crHSplit, "crHSplit"}, {crVSplit, "crVSplit"}, {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"}, {crNo, "crNo"}, {crAppStart, "crAppStart"}, {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"}, {crSizeAll, "crSize"},
}};
}

const TIdentMap Cursors{
    [](const QString& ident) -> std::optional<qint64> {
        // "crhourglass" gives -11. An identifier that is not listed gives nullopt, which keeps it
        // apart from crDefault, whose value is 0.
        for (const auto& [v, n] : kCursorNames)
            if (ident.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return qint64(v);
        return std::nullopt;
    },
    [](qint64 value) -> std::optional<QString> {
        // -22 gives "crSizeAll", never "crSize". Numbers without an entry, such as -5 or the
        // application's own positive cursors, have no name and give nullopt.
        for (const auto& [v, n] : kCursorNames)
            if (v == value)
                return QString(QLatin1String(n));
        return std::nullopt;
    }};

} // namespace vcltables
