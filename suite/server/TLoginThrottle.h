#pragma once
// Failed logins counted per key (a user of a database, a peer address of a database), shared by
// every connection of the process. Past a number of failures in a row each further failure is
// answered later, doubling from a quarter second up to a ceiling; a success of the user clears
// that user's count, and a key with no failure for a quarter of an hour is forgotten.
#include <QString>
#include <chrono>
#include <map>
#include <mutex>

class TLoginThrottle {
public:
    static TLoginThrottle& Instance();

    // Counts a failure of each non-empty key and returns how long to hold its answer.
    std::chrono::milliseconds Fail(const QString& userKey, const QString& peerKey, int freeFailures,
                                   std::chrono::milliseconds ceiling);
    void Succeed(const QString& userKey);
    int Failures(const QString& key);

    // The keys: a user (any letter case) or a peer address, of the database at place.
    static QString UserKey(const QString& place, const QString& user);
    static QString PeerKey(const QString& place, const QString& peer);

    static std::chrono::milliseconds DelayFor(int failures, int freeFailures, std::chrono::milliseconds ceiling);

private:
    struct Entry {
        int failures = 0;
        std::chrono::steady_clock::time_point last;
    };
    int bump(const QString& key, std::chrono::steady_clock::time_point now);
    void forgetOld(std::chrono::steady_clock::time_point now);

    std::mutex m_mutex;
    std::map<QString, Entry> m_entries;
};
