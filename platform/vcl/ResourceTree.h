#pragma once
// The tree of a text form file, as the parser gives it and the loader and writer take it.
// Every node carries the line and column (1-based) where it starts in its source.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct TResourceItem;

struct TResourceValue {
    enum class Kind { Integer, Float, String, Identifier, Set, List, Collection, Binary };
    Kind kind = Kind::Integer;
    int line = 0, column = 0;
    qint64 integer = 0;                  // Integer
    long double number = 0;              // Float
    QString text;                        // String: the decoded text; Identifier: may be dotted
                                         // (DtmNmTovex.QryNmMovto); Integer, Float: the literal
    std::vector<TResourceValue> elements;  // Set: identifiers; List: values
    std::vector<TResourceItem> items;      // Collection
    QByteArray bytes;                      // Binary
};

struct TResourceProperty {
    QString name;            // may be a dotted path: Font.Style
    TResourceValue value;
    int line = 0, column = 0;
};

// One `item … end` of a collection value.
struct TResourceItem {
    std::vector<TResourceProperty> properties;
    int line = 0, column = 0;
};

struct TResourceObject {
    // object: a new component; inherited: one the ancestor's resource made; inline: a frame.
    enum class Kind { Object, Inherited, Inline };
    Kind kind = Kind::Object;
    QString name;              // may be empty (`object TClass`)
    QString className;
    std::optional<int> index;  // `inherited Name: TClass [2]`
    int line = 0, column = 0;
    std::vector<TResourceProperty> properties;
    std::vector<TResourceObject> children;
};
