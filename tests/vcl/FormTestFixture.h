#pragma once
// What the window tests share: a clean application state around each test and a modal hook
// that answers the windows a test opens.
#include "vcl/ModalHook.h"
#include "vcl/TApplication.h"
#include "vcl/TScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override
    {
        // Windows a test left behind would answer the next test's hooks.
        reset();
        QCoreApplication::processEvents();
    }

    // Answers the next modal windows in order; a window without an answer left is a failure.
    void answer(std::function<void(QWidget*)> a) { m_answers.push_back(std::move(a)); installHook(); }
    int windowsSeen() const { return m_seen; }

    static QAbstractButton* buttonWithText(QMessageBox* box, const QString& text)
    {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private:
    void installHook()
    {
        SetModalHook([this](QWidget* w) {
            ++m_seen;
            if (m_answers.empty()) {
                ADD_FAILURE() << "an unexpected modal window opened: " << w->windowTitle().toStdString();
                w->close();
                return;
            }
            auto a = std::move(m_answers.front());
            m_answers.pop_front();
            a(w);
        });
    }
    void reset()
    {
        SetModalHook({});
        m_answers.clear();
        Application()->SetOnException(nullptr);
        Application()->SetOnHint(nullptr);
        Application()->ResetTerminated();
        Application()->SetHint(QString());
        Screen()->SetCursor(crDefault);
    }

    std::deque<std::function<void(QWidget*)>> m_answers;
    int m_seen = 0;
};
