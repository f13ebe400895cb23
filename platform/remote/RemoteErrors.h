#pragma once
// The remote layer's own errors.
#include "rtl/Exception.h"

// A call the server cannot dispatch: an unknown method or provider, a wrong argument count.
VELMOR_EXCEPTION(EAppServerError, Exception);
// The connection's own error: no server for the identity, host unreachable, connection
// dropped, a frame over the size limit, a timeout.
VELMOR_EXCEPTION(ERemoteConnectionError, Exception);
