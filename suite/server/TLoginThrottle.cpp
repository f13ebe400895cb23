/*
 * Turns repeated login failures into growing waits. Fail drops stale entries, counts the failure
 * under both keys and gives the larger count to DelayFor; it only returns the wait, so holding the
 * answer is left to the caller. One mutex guards the map, and bump and forgetOld expect it to be
 * held already.
 */
#include "suite/server/TLoginThrottle.h"

#include <algorithm>

namespace {

constexpr std::chrono::minutes kForget{15};
constexpr std::chrono::milliseconds kFirstDelay{250};

} // namespace

TLoginThrottle& TLoginThrottle::Instance()
{
    static TLoginThrottle throttle;
    return throttle;
}

std::chrono::milliseconds TLoginThrottle::DelayFor(int failures, int freeFailures, std::chrono::milliseconds ceiling)
{
    // With 3 free failures the 4th waits 250 ms, the 5th 500 ms and the 6th 1 s, until the ceiling
    // cuts it.
    const int over = failures - std::max(0, freeFailures);
    if (over <= 0 || ceiling.count() <= 0)
        return std::chrono::milliseconds(0);
    // Capping the shift keeps a long run of failures from overflowing the doubling.
    const int shift = std::min(over - 1, 20);
    return std::min(ceiling, std::chrono::milliseconds(kFirstDelay.count() << shift));
}

QString TLoginThrottle::UserKey(const QString& place, const QString& user)
{
    return QStringLiteral("%1|user|%2").arg(place, user.trimmed().toUpper());
}

QString TLoginThrottle::PeerKey(const QString& place, const QString& peer)
{
    // An empty key makes bump count nothing, so callers without an address don't share one entry.
    return peer.isEmpty() ? QString() : QStringLiteral("%1|peer|%2").arg(place, peer);
}

int TLoginThrottle::bump(const QString& key, std::chrono::steady_clock::time_point now)
{
    if (key.isEmpty())
        return 0;
    Entry& e = m_entries[key];
    ++e.failures;
    e.last = now;
    return e.failures;
}

void TLoginThrottle::forgetOld(std::chrono::steady_clock::time_point now)
{
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = now - it->second.last > kForget ? m_entries.erase(it) : std::next(it);
}

std::chrono::milliseconds TLoginThrottle::Fail(const QString& userKey, const QString& peerKey, int freeFailures,
                                               std::chrono::milliseconds ceiling)
{
    std::lock_guard lock(m_mutex);
    const auto now = std::chrono::steady_clock::now();
    forgetOld(now);
    const int n = std::max(bump(userKey, now), bump(peerKey, now));
    return DelayFor(n, freeFailures, ceiling);
}

void TLoginThrottle::Succeed(const QString& userKey)
{
    std::lock_guard lock(m_mutex);
    // The peer's count stays until it ages out.
    m_entries.erase(userKey);
}

int TLoginThrottle::Failures(const QString& key)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? 0 : it->second.failures;
}
