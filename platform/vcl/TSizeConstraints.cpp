/*
 * Stores four size limits and reports each real change through OnChange. The setters share set(),
 * which rejects a negative value before it touches the field, so a failed call leaves the old
 * limit in place.
 */
#include "vcl/TSizeConstraints.h"

#include "rtl/Exception.h"

VELMOR_REGISTER_CLASS(TSizeConstraints, c)
{
    c.Property("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight);
    c.Property("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth);
    c.Property("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight);
    c.Property("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth);
}

void TSizeConstraints::set(int& field, int v)
{
    if (v < 0)
        throw EInvalidOperation(QStringLiteral("A size constraint cannot be negative (%1)").arg(v));
    // Writing the same value again ends here, so OnChange does not run and no layout work is
    // triggered.
    if (field == v)
        return;
    field = v;
    if (OnChange)
        OnChange();
}

void TSizeConstraints::SetMaxHeight(int v) { set(m_maxHeight, v); }
void TSizeConstraints::SetMaxWidth(int v) { set(m_maxWidth, v); }
void TSizeConstraints::SetMinHeight(int v) { set(m_minHeight, v); }
void TSizeConstraints::SetMinWidth(int v) { set(m_minWidth, v); }
