/*
 * Finds the outermost group level that differs from the previous record and remembers the new
 * values.
 */
#include "report/GroupTracker_p.h"

namespace report_detail {

// Last values (A, 1, x) followed by (A, 2, x) return 1 and store levels 1 and 2. The vector needs
// at least Levels() entries.
size_t GroupTracker::Advance(const std::vector<Variant>& values)
{
    const size_t n = m_last.size();
    size_t changed = 0;
    if (m_started) {
        changed = n;
        for (size_t k = 0; k < n; ++k)
            if (!(values[k] == m_last[k])) {
                changed = k;
                break;
            }
    }
    for (size_t k = changed; k < n; ++k)
        m_last[k] = values[k];
    m_started = true;
    return changed;
}

} // namespace report_detail
