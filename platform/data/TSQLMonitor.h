#pragma once
// Watches the statements a connection sends: every text, in order, as the caller wrote it
// (":NAME" markers included), before the driver sees it. Set on a connection with
// SDatabase::SetMonitor; the caller keeps it alive while it is set.
//
// A monitor that does not execute turns the connection into a recorder: the connection never
// reaches a server, statements only land here, queries open empty (no columns, no rows) and
// statements affect no row. That lets the texts of an engine that cannot run here be checked.
#include <QString>
#include <QStringList>

class TSQLMonitor {
public:
    explicit TSQLMonitor(bool executes = true) : m_executes(executes) {}

    bool Executes() const { return m_executes; }
    const QStringList& Texts() const { return m_texts; }
    void Clear() { m_texts.clear(); }

    // Told by the connection, once per statement it runs.
    void Sent(const QString& text) { m_texts << text; }

private:
    bool m_executes;
    QStringList m_texts;
};
