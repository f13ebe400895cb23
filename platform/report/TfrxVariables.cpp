/*
 * Keeps categories and variables in one flat list in declaration order, each variable standing
 * after the category it belongs to. Lookups by name scan from the front and pass over category
 * entries, so a category and a variable may share a name.
 */
#include "report/TfrxVariables.h"

#include "rtl/Exception.h"

void TfrxVariables::SetDeclarations(const QStringList& lines)
{
    m_items.clear();
    for (const QString& line : lines) {
        // The leading blank stays in the stored name, so Declarations() gives lines that this
        // method reads back as categories.
        if (line.startsWith(QLatin1Char(' ')))
            AddCategory(line);
        else if (!line.isEmpty())
            SetValue(line, Variant());
    }
}

QStringList TfrxVariables::Declarations() const
{
    QStringList out;
    for (const Item& item : m_items)
        out << item.name;
    return out;
}

void TfrxVariables::AddCategory(const QString& name)
{
    Item item;
    item.name = name;
    item.category = name;
    item.isCategory = true;
    m_items.push_back(item);
}

void TfrxVariables::SetValue(const QString& name, const Variant& value)
{
    for (Item& item : m_items) {
        // A variable that is declared already keeps its place and category; only its value
        // changes.
        if (!item.isCategory && item.name == name) {
            item.value = value;
            return;
        }
    }
    Item item;
    item.name = name;
    // Scanning backwards finds the category added last. A variable set before any category exists
    // keeps an empty one.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (it->isCategory) {
            item.category = it->name;
            break;
        }
    item.value = value;
    m_items.push_back(item);
}

const TfrxVariables::Item* TfrxVariables::find(const QString& name) const
{
    // The pointer leads into m_items, so it holds only until the list changes.
    for (const Item& item : m_items)
        if (!item.isCategory && item.name == name)
            return &item;
    return nullptr;
}

Variant TfrxVariables::Value(const QString& name) const
{
    const Item* item = find(name);
    if (!item)
        throw EListError(QStringLiteral("Variable '%1' is not declared").arg(name));
    return item->value;
}

QString TfrxVariables::Category(const QString& name) const
{
    const Item* item = find(name);
    return item ? item->category : QString();
}

QStringList TfrxVariables::Names() const
{
    QStringList out;
    for (const Item& item : m_items)
        if (!item.isCategory)
            out << item.name;
    return out;
}

QStringList TfrxVariables::Categories() const
{
    QStringList out;
    for (const Item& item : m_items)
        if (item.isCategory)
            out << item.name;
    return out;
}
