#pragma once
// Where a record breaks its groups: the values of the group conditions, outermost first,
// compared with those of the record before.
#include "rtl/Variant.h"

#include <cstddef>
#include <vector>

namespace report_detail {

class GroupTracker {
public:
    explicit GroupTracker(size_t levels) : m_last(levels) {}

    size_t Levels() const { return m_last.size(); }
    // Whether a record has been seen: until then there is no group to close.
    bool Started() const { return m_started; }
    // The outermost level whose value changed with this record: 0 for the first record,
    // Levels() when every group goes on. The levels from there on take the new values.
    size_t Advance(const std::vector<Variant>& values);

private:
    std::vector<Variant> m_last;
    bool m_started = false;
};

} // namespace report_detail
