// The host and the module's session start together: the handoff the module reads and clears,
// the company choice, and the modal windows of the start answered from a script.
#include "HostTestSupport.h"
#include "rtl/TRegistry.h"
#include "suite/host/THostScriptRunner.h"
#include "vcl/TApplication.h"

#include <QImage>

namespace {

using hosttest::HostTest;

// A key that cannot be opened gives "<no key>", so a caller comparing with an empty string can
// tell a missing key from a cleared value.
QString registryHandoff()
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(QStringLiteral("\\VuDurIderEdo")))
        return QStringLiteral("<no key>");
    return reg.ReadString(QStringLiteral("CusVerV"));
}

class HandoffPathTest : public HostTest, public ::testing::WithParamInterface<THandoffTarget> {};

TEST_P(HandoffPathTest, AServerThatAsksForTheHandoffLetsTheStartGoOnAndTheValueIsConsumed)
{
    TServerConfig c = TServerConfig::Current();
    c.RequireHandoff = true;
    // Set before host() is called, since that call already logs in under the current
    // configuration.
    TServerConfig::SetCurrent(c);
    THostOptions o = options();
    o.Handoff = GetParam();
    THost& h = host(o);
    ASSERT_TRUE(h.LoadModule());
    EXPECT_EQ(Application()->Tag(), 1);
    if (GetParam() == THandoffTarget::Registry) {
        // An empty result needs the key itself to be still there; only its value has been
        // consumed.
        EXPECT_EQ(registryHandoff(), QString());
    }
    h.UnloadModule();
}

INSTANTIATE_TEST_SUITE_P(Targets, HandoffPathTest, ::testing::Values(THandoffTarget::Library, THandoffTarget::Registry),
                         [](const auto& info) { return std::string(info.param == THandoffTarget::Library ? "Library" : "Registry"); });

TEST_F(HostTest, AScriptPicksACompanyAndSavesAScreenshotOfTheWindow)
{
    THost& h = host();
    THostScriptRunner runner(h, m_dir, [this](const QString& l) { m_log << l; });
    // ItemIndex counts from 0, so company 2 is expected at index 1. The screenshot's relative path
    // lands under m_dir, the folder given to the runner.
    const QString script = QStringLiteral("load\ncompany 2\nexpect cmbEmpresa ItemIndex 1\n"
                                          "screenshot out/empresa2.png\nunload\n");
    ASSERT_EQ(runner.Run(script, QStringLiteral("s.txt")), 0) << runner.FailureMessage().toStdString();
    EXPECT_EQ(Application()->Tag(), 2);
    QImage shot(QDir(m_dir).filePath(QStringLiteral("out/empresa2.png")));
    EXPECT_FALSE(shot.isNull());
}

TEST_F(HostTest, TheStartsMessageIsAnsweredFromTheScriptAndWithoutAnAnswerTheStepFails)
{
    // Without these rows DEMO has no company permission, which makes the start show its message.
    servertest::exec(m_config, QStringLiteral("DELETE FROM GN_UEMPR WHERE COD_USUA = 'DEMO'"));
    THost& h = host();
    {
        THostScriptRunner runner(h, m_dir, [this](const QString& l) { m_log << l; });
        // The answer stands ahead of the load that needs it. A box reaching the fixture's own hook
        // would be recorded as unexpected and fail the test in TearDown.
        EXPECT_EQ(runner.Run(QStringLiteral("answer ok\nload\nunload\n"), QStringLiteral("a.txt")), 0) << runner.FailureMessage().toStdString();
        EXPECT_FALSE(m_log.filter(QStringLiteral("no tiene permisos para la(s) empresa(s) del sistema.")).isEmpty());
    }
    THostScriptRunner runner(h, m_dir, [this](const QString& l) { m_log << l; });
    EXPECT_EQ(runner.Run(QStringLiteral("load\nunload\n"), QStringLiteral("b.txt")), 1);
    // Script lines count from 1, so this is the load.
    EXPECT_EQ(runner.FailedLine(), 1);
    EXPECT_TRUE(runner.FailureMessage().contains(QStringLiteral("no tiene permisos para la(s) empresa(s) del sistema.")))
        << runner.FailureMessage().toStdString();
    // The failure came ahead of the script's own unload, and the fixture's TearDown only destroys
    // the host.
    h.UnloadModule();
}

} // namespace
