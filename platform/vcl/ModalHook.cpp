/*
 * Holds one process-wide callback and runs it under the application's Guard.
 */
#include "vcl/ModalHook.h"

#include "vcl/TApplication.h"

namespace {
TModalHook& hook()
{
    static TModalHook h;
    return h;
}
} // namespace

TModalHook SetModalHook(TModalHook h)
{
    // A moved-from function has no defined content, so the slot is assigned right after.
    TModalHook before = std::move(hook());
    hook() = std::move(h);
    return before;
}

void RunModalHook(QWidget* window)
{
    if (!hook())
        return;
    // Calls a copy, so a hook that replaces or removes itself does not destroy the function being
    // run.
    const TModalHook h = hook();
    Application()->Guard(nullptr, [&] { h(window); });
}
