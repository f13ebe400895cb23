#pragma once
// The application server's refusals (a call before login, a statement it will not run) are the
// remote layer's EAppServerError, so that a client sees the same class in-process and over TCP.
#include "remote/RemoteErrors.h"

using EServerRefusal = EAppServerError;
