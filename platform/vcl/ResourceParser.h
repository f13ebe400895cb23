#pragma once
// Reads the platform's text form-file syntax into a tree:
//     object Name: TClass            (also `inherited Name: TClass [n]`, `inline Name: TClass`)
//       Prop = 12 | -1.5 | $00FF00FF | 'It''s'#13#10 + 'more' | clBtnFace | [a, b]
//       Items.Strings = ( 'a' 'b' )  Columns = < item Width = 10 end >  Data = { 0A1B }
//       object Child: TOther … end
//     end
// Resource text is UTF-8 (a Latin-1 byte outside ASCII is reported, not guessed at); characters
// may also be written as #nnn or #$hh codes.
// Syntax errors raise EParserError "<source> (<line>:<column>): <what>".
#include "vcl/ResourceTree.h"

#include <QByteArray>
#include <QString>

TResourceObject ParseResource(const QString& text, const QString& sourceName);
TResourceObject ParseResourceUtf8(const QByteArray& utf8, const QString& sourceName);
