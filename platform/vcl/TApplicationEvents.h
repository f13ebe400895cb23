#pragma once
// Lets a form listen to the shared application's events without replacing its handlers:
// every instance is told.
#include "vcl/ClassRegistry.h"
#include "vcl/Controls.h"
#include "vcl/TComponent.h"

class TApplicationEvents : public TComponent {
    VELMOR_CLASS(TApplicationEvents, TComponent)
    explicit TApplicationEvents(TComponent* owner);
    ~TApplicationEvents() override;

    TNotifyEvent OnModalBegin;   // the first modal window opened
    TNotifyEvent OnModalEnd;     // the last modal window closed
    TNotifyEvent OnHint;
    // Called when the application has no OnException of its own.
    TExceptionEvent OnException;
};
