#pragma once
// Watches one SQLite connection of the server (the handle under Qt's QSQLITE driver). While a
// client's text runs, SQLite itself asks it about every table, column and function the
// statement touches (an authorizer): only what clienttables allows passes, company tables only
// through the session's scope views, and no pragma, write or attachment. Every statement, the
// server's own too, may be given a time limit (a progress handler), and a process-wide stop
// request (the daemon's SIGTERM) ends every running statement at once.
#include <QSqlDatabase>
#include <QString>
#include <chrono>
#include <memory>

class TSqliteGuard {
public:
    // Raises EDatabaseError when db is not an open QSQLITE connection.
    explicit TSqliteGuard(const QSqlDatabase& db);
    ~TSqliteGuard();   // takes both hooks off the handle
    TSqliteGuard(const TSqliteGuard&) = delete;
    TSqliteGuard& operator=(const TSqliteGuard&) = delete;

    // Statements from now on run under the limit (zero: none); client: checked as a client's.
    void Begin(std::chrono::milliseconds limit, bool client);
    // Back to the server's own unchecked, unlimited statements.
    void End();

    // Why the authorizer refused the last statement (empty when it did not).
    QString Refusal() const;
    // Whether the last interrupted statement ran out of time, or was stopped.
    bool TimedOut() const;
    // Whether the database file was removed or replaced under the open connection (whose
    // reads and writes would then go to a file no one else sees).
    bool FileMoved() const;
    static bool StopRequested();
    // Async-signal-safe: a lock-free flag every connection's progress handler reads.
    static void RequestStop();
    static void ClearStop();   // tests, and a daemon that starts again in one process

    struct State;

private:
    std::unique_ptr<State> d;
};
