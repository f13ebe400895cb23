/*
 * Each instance puts itself in the application's m_events list when built and takes itself out
 * when destroyed, so that list never keeps a pointer to a freed listener.
 */
#include "vcl/TApplicationEvents.h"

#include "vcl/TApplication.h"

#include <algorithm>

VELMOR_REGISTER_CLASS(TApplicationEvents, c)
{
    // No getter is given for these events, so a description can set them but not read them back.
    c.Property("OnModalBegin", nullptr, [](TApplicationEvents& e, TNotifyEvent h) { e.OnModalBegin = std::move(h); });
    c.Property("OnModalEnd", nullptr, [](TApplicationEvents& e, TNotifyEvent h) { e.OnModalEnd = std::move(h); });
    c.Property("OnHint", nullptr, [](TApplicationEvents& e, TNotifyEvent h) { e.OnHint = std::move(h); });
    c.Property("OnException", nullptr, [](TApplicationEvents& e, TExceptionEvent h) { e.OnException = std::move(h); });
}

TApplicationEvents::TApplicationEvents(TComponent* owner) : TComponent(owner)
{
    Application()->m_events.push_back(this);
}

TApplicationEvents::~TApplicationEvents()
{
    auto& list = Application()->m_events;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}
