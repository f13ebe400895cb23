#pragma once
// The ordered parameters of a statement. Names are matched without regard to case.
//
// ParseSQL finds the parameters of an SQL text: a colon followed by a name (letters, digits,
// '_', or a double-quoted name) marks one; colons inside quoted literals ('...' and "..."),
// inside -- and /* */ comments, and the "::" cast operator are not markers. It returns the
// text with each marker replaced by '?', for drivers that bind by position; Markers() gives the
// name of each '?' in order (a name may appear several times, its parameter only once).
#include "data/TParam.h"

#include <QString>
#include <QStringList>
#include <deque>

struct TParsedSql {
    QString Text;          // markers replaced by '?'
    QStringList Markers;   // the parameter name of each '?', in order
};

class TParams {
public:
    TParam& CreateParam(TFieldType type, const QString& name, TParamType kind);
    TParam& Add(const QString& name, TFieldType type = ftUnknown, TParamType kind = ptInput)
    { return CreateParam(type, name, kind); }
    void Clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    void Remove(int index);

    // Raises EListError "List index out of bounds (%d)".
    TParam& Items(int index);
    const TParam& Items(int index) const;
    TParam& operator[](int index) { return Items(index); }
    TParam* FindParam(const QString& name);
    const TParam* FindParam(const QString& name) const;
    // Raises EDatabaseError "Parameter '%s' not found".
    TParam& ParamByName(const QString& name);
    const TParam& ParamByName(const QString& name) const;
    int IndexOf(const QString& name) const;

    // Values of the same-named parameters of other are copied here (type and value).
    void AssignValues(const TParams& other);

    static TParsedSql Parse(const QString& sql);
    // With doCreate, adds a parameter (ftUnknown, ptInput) for each name not yet present, in
    // order of first appearance. Returns the text with '?' markers.
    QString ParseSQL(const QString& sql, bool doCreate);

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::deque<TParam> m_items;   // references stay valid as parameters are added
};
