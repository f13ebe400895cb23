#pragma once
// Runs a host script (THostScript.h) against a host: each step logged as it starts and ends;
// the first failure ends the run and names its line. Modal windows that the steps open are
// answered from the queue that `answer` and `pdf` fill; one that nobody answered is closed
// and fails the step that opened it, so a headless run never waits for a user.
#include "suite/host/THostScript.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class THost;
class QWidget;
class TComponent;

class THostScriptRunner {
public:
    using Log = std::function<void(const QString&)>;

    // baseFolder resolves the relative file names of pdf and the screenshots.
    THostScriptRunner(THost& host, QString baseFolder, Log log = {});

    // 0 when every step passed; 1 at the first failure (logged as "<name>:<line>: ...").
    int Run(const QString& scriptText, const QString& scriptName);
    int RunFile(const QString& path);

    // The line of the failed step (0: none failed, -1: the script did not parse).
    int FailedLine() const { return m_failedLine; }
    const QString& FailureMessage() const { return m_failure; }
    // The files the run wrote (PDFs, pages and screenshots), in order.
    const QStringList& WrittenFiles() const { return m_written; }

private:
    struct TAnswer {
        int Line = 0;
        QString Kind;    // "answer", "maybe-answer", "choose", "pdf" or "modal-screenshot"
        QString Value;   // the button, the radio group or the file
        QStringList More;   // choose: the item and the button; pdf: the first page's PNG
        bool Optional = false;   // maybe-answer: only for windows of the step that follows it
    };

    void runStep(const THostScriptStep& step);
    void onModal(QWidget* window);
    void answerWindow(const TAnswer& answer, QWidget* window);
    void exportPreview(const TAnswer& answer, QWidget* window);
    void choose(const TAnswer& answer, QWidget* window);
    void saveShot(QWidget* window, const QString& file);
    TComponent* component(const QString& name) const;
    QString filePath(const QString& name) const;
    void say(const QString& text) const;

    THost& m_host;
    QString m_base;
    Log m_log;
    std::deque<TAnswer> m_answers;
    QStringList m_modalErrors;
    QStringList m_written;
    int m_failedLine = 0;
    QString m_failure;
};
