/*
 * Gives every test a fresh database, a closed dataset wired to it and a queue of callbacks for
 * modal windows. SetUp builds these under one owner and TearDown takes them apart, so a derived
 * fixture that overrides SetUp must call this one before using them. A test opens movto itself and
 * queues its answers before the action that opens a window.
 */
#pragma once
// What the package tests share: a SQLite file with posting lines behind the test server, a
// connection to it, a movement dataset on it, and modal answers in order.
#include "PackageTestServer.h"

#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "vcl/ModalHook.h"
#include "vcl/TApplication.h"
#include "vcl/TControl.h"
#include "vcl/TForm.h"

#include "common/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test, which keeps the databases of different tests
        // apart. Parameterised test names contain a slash, which would otherwise act as a folder
        // separator.
        const QString dir = testsupport::freshDir(QString::fromLatin1(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()).replace(QLatin1Char('/'), QLatin1Char('_')));
        m_dbFile = QDir(dir).filePath(QStringLiteral("nmsapmc.db"));
        packagetest::CreateDatabase(m_dbFile);
        packagetest::SetDatabase(m_dbFile);
        owner = std::make_unique<TComponent>(nullptr);
        conn = new SDCOMConnection(owner.get());
        conn->SetName(QStringLiteral("DCOMCnction"));
        conn->SetServerName(packagetest::ProgId);
        movto = new SClientDataSet(owner.get());
        movto->SetName(QStringLiteral("QryNmMovto"));
        movto->SetRemoteServer(conn);
        movto->SetProviderName(QStringLiteral("DtsPNmMovto"));
        movto->SetSQLLines({QStringLiteral("SELECT COD_EMPR, FEC_PROC, COD_CONC, COD_CUEN, VAL_TRAN, OBS_ERVA"),
                            QStringLiteral("FROM NM_SAPMC")});
        Application()->SetOnException([this](TComponent*, Exception* e) { errors.push_back(e ? e->Message() : QString()); });
    }
    void TearDown() override
    {
        // The hook and the exception handler both capture this, so they are removed before the
        // components go and before the fixture itself dies.
        SetModalHook({});
        Application()->SetOnException(nullptr);
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " modal answers were not used";
        owner.reset();
        QCoreApplication::processEvents();
    }

    // Answers the next modal windows in order; an unexpected window fails the test.
    void answer(std::function<void(QWidget*)> a)
    {
        m_answers.push_back(std::move(a));
        // Installed again on each call with the same effect: it looks at the queue when a window
        // opens, so several answers can be queued ahead.
        SetModalHook([this](QWidget* w) {
            if (m_answers.empty()) {
                ADD_FAILURE() << "an unexpected modal window opened: " << w->windowTitle().toStdString();
                // Closes the window so that its modal loop ends and the test can go on to report
                // the failure.
                w->close();
                return;
            }
            // Taken off the queue before it runs, so a second window opened from inside the
            // callback gets the next answer.
            auto next = std::move(m_answers.front());
            m_answers.pop_front();
            next(w);
        });
    }
    static TForm* formOf(QWidget* w) { return dynamic_cast<TForm*>(TControl::FromWidget(w)); }
    // Null when the widget is not a form's, when no component has that name, or when it has
    // another class.
    template <class T> static T* part(QWidget* w, const char* name)
    {
        TForm* f = formOf(w);
        if (!f)
            return nullptr;
        return dynamic_cast<T*>(f->FindComponent(QString::fromLatin1(name)));
    }
    static void pressOk(QWidget* w)
    {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        // Insists on a single button, so a question with a choice is not accepted as a plain
        // message.
        ASSERT_EQ(box->buttons().size(), 1);
        box->buttons().front()->click();
    }

    std::unique_ptr<TComponent> owner;
    SDCOMConnection* conn = nullptr;
    SClientDataSet* movto = nullptr;
    std::vector<QString> errors;   // what reached the application's exception handler

private:
    QString m_dbFile;
    std::deque<std::function<void(QWidget*)>> m_answers;
};
