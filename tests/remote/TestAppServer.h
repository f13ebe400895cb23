#pragma once
// A small real application server for the remote tests: late-bound methods with by-reference
// arguments, a per-connection session, and providers over an in-memory table.
#include "remote/TAppServer.h"

namespace remotetest {

inline const QString ProgId = QStringLiteral("VTest.VTestDmr");
inline const QString ClassId = QStringLiteral("{6A1D5F20-3C4B-4E8A-9B21-7F0C2D9E4A11}");

class TestAppServer : public TAppServer {
public:
    TestAppServer();
    TProviderResult Provide(const TProviderRequest& request) override;

private:
    int m_calls = 0;   // the session: counts Counter calls on this connection
};

// A gate the "Wait" method blocks on until it opens: a request that runs as long as a test
// likes. WaitersAtGate tells how many calls are inside.
void CloseGate();
void OpenGate();
int WaitersAtGate();

// The in-memory table behind provider "DtsPItems": COD smallint, NOM fixed text 20,
// FEC date-time, VAL float, IMG blob (Null on the second row).
TProviderResult ItemsTable();

} // namespace remotetest
