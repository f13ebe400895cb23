#pragma once
// The fields of a dataset in their order. Look-up by name ignores case and is cached, so
// FieldByName in a per-row loop costs a hash probe.
#include <QHash>
#include <QString>
#include <vector>

class TDataSet;
class TField;

class TFields {
public:
    explicit TFields(TDataSet* dataSet) : m_dataSet(dataSet) {}

    int Count() const { return int(m_fields.size()); }
    // Raises EListError "List index out of bounds (%d)".
    TField* Fields(int index) const;
    TField* operator[](int index) const { return Fields(index); }
    TField* FindField(const QString& name) const;
    // Raises EDatabaseError "Field '%s' not found" (prefixed "<dataset name>: " when it has one).
    TField* FieldByName(const QString& name) const;
    int IndexOf(const TField* field) const;
    auto begin() const { return m_fields.begin(); }
    auto end() const { return m_fields.end(); }

private:
    friend class TDataSet;
    friend class TField;
    void add(TField* field);
    void remove(TField* field);
    void clear();
    void rehash() const;

    TDataSet* m_dataSet;
    std::vector<TField*> m_fields;
    mutable QHash<QString, TField*> m_byName;   // upper-cased names
    mutable QHash<QString, TField*> m_exact;    // names as written: the usual probe, no copy
    mutable bool m_hashValid = false;
};
