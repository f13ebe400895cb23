#pragma once
// A template's declared variables, in categories. Names are matched exactly (letter case
// counts). A variable without a value of its own is asked of the report's OnGetValue.
#include "rtl/Variant.h"

#include <QStringList>
#include <vector>

class TfrxVariables {
public:
    // The resource form: a line beginning with a blank names a category (" Globales"), every
    // other line declares a variable in the category above it.
    void SetDeclarations(const QStringList& lines);
    QStringList Declarations() const;

    void AddCategory(const QString& name);
    // Declares name in the last category, or sets its value when declared already.
    void SetValue(const QString& name, const Variant& value);
    void Clear() { m_items.clear(); }

    bool Contains(const QString& name) const { return find(name) != nullptr; }
    // Empty for a variable without a value; raises EListError for an undeclared name.
    Variant Value(const QString& name) const;
    QString Category(const QString& name) const;
    QStringList Names() const;
    QStringList Categories() const;

private:
    struct Item {
        QString name;
        QString category;
        Variant value;
        bool isCategory = false;
    };
    const Item* find(const QString& name) const;

    std::vector<Item> m_items;
};
