/*
 * Runs a parsed script against the host one step at a time and stops at the first failure. Run
 * installs onModal as the modal hook, then runStep carries out each command; the answering
 * commands do nothing at once but queue a TAnswer in m_answers. When a later step opens a modal
 * window, the hook is called while that step is still running and takes the front answer for it.
 * Trouble in the hook goes into m_modalErrors, which Run reads after the step. Answers must
 * therefore come before the step that opens their window, in the order the windows open.
 */
#include "suite/host/THostScriptRunner.h"

#include "package/TQbeCondicion.h"
#include "package/TVSDBQbe.h"
#include "package/TVsCmbCodigo.h"
#include "report/PageRenderer.h"
#include "report/PreparedPage.h"
#include "report/TPreparedReport.h"
#include "report/TfrxPreviewForm.h"
#include "rtl/Exception.h"
#include "suite/host/HostErrors.h"
#include "suite/host/THost.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ModalHook.h"
#include "vcl/TApplication.h"
#include "vcl/TControl.h"
#include "vcl/TForm.h"
#include "vcl/TRadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <algorithm>
#include <exception>
#include <map>

namespace {

// Fixed words for the standard buttons, so a script need not know the label the box shows. The
// keys are lower case because answerWindow lowers the answer before the lookup.
const std::map<QString, QMessageBox::StandardButton>& boxButtons()
{
    static const std::map<QString, QMessageBox::StandardButton> b{
        {QStringLiteral("ok"), QMessageBox::Ok},       {QStringLiteral("cancel"), QMessageBox::Cancel},
        {QStringLiteral("yes"), QMessageBox::Yes},     {QStringLiteral("no"), QMessageBox::No},
        {QStringLiteral("abort"), QMessageBox::Abort}, {QStringLiteral("retry"), QMessageBox::Retry},
        {QStringLiteral("ignore"), QMessageBox::Ignore}, {QStringLiteral("close"), QMessageBox::Close},
    };
    return b;
}

const std::map<QString, TModalResult>& modalResults()
{
    static const std::map<QString, TModalResult> r{
        {QStringLiteral("mrok"), mrOk},   {QStringLiteral("mrcancel"), mrCancel}, {QStringLiteral("mrabort"), mrAbort},
        {QStringLiteral("mrretry"), mrRetry}, {QStringLiteral("mrignore"), mrIgnore}, {QStringLiteral("mryes"), mrYes},
        {QStringLiteral("mrno"), mrNo},   {QStringLiteral("mrclose"), mrClose},
    };
    return r;
}

TQbeOperador qbeOperator(const QString& word)
{
    static const std::map<QString, TQbeOperador> ops{
        {QStringLiteral("="), TQbeOperador::Igual},          {QStringLiteral("<>"), TQbeOperador::Diferente},
        {QStringLiteral(">"), TQbeOperador::Mayor},          {QStringLiteral("<"), TQbeOperador::Menor},
        {QStringLiteral("between"), TQbeOperador::Entre},    {QStringLiteral("starts"), TQbeOperador::ComienzaCon},
        {QStringLiteral("contains"), TQbeOperador::Contiene}, {QStringLiteral("empty"), TQbeOperador::Vacio},
    };
    const auto it = ops.find(word.toLower());
    if (it == ops.end())
        throw EHostError(QStringLiteral("\"%1\" is no condition (=, <>, >, <, between, starts, contains, empty)").arg(word));
    return it->second;
}

// Makes captions comparable with what a script says: "&Yes " becomes "Yes". Every & goes, not just
// the first.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&')).trimmed();
}

QString describe(QWidget* window)
{
    if (auto* box = qobject_cast<QMessageBox*>(window))
        return QStringLiteral("message box \"%1\": %2").arg(box->windowTitle(), box->text());
    if (TControl* c = TControl::FromWidget(window)) {
        // A window made at run time (a report preview) has no name of its own.
        if (c->Name().isEmpty())
            return QStringLiteral("window (%1) \"%2\"").arg(c->ClassName(), c->Caption());
        return QStringLiteral("window %1 (%2) \"%3\"").arg(c->Name(), c->ClassName(), c->Caption());
    }
    return QStringLiteral("window %1 \"%2\"").arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
}

// Ends a modal window without choosing anything in it.
void dismiss(QWidget* window)
{
    if (auto* form = dynamic_cast<TForm*>(TControl::FromWidget(window))) {
        // A TForm is ended through its modal result; the Qt calls below are for windows that have
        // no TForm behind them.
        form->SetModalResult(mrCancel);
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

// The text of a published property; a dotted path goes through sub-objects (Constraints.MaxHeight).
QString propertyText(TComponent* component, const QString& path)
{
    TPersistent* c = component;
    const QStringList parts = path.split(QLatin1Char('.'));
    const TPropInfo* p = nullptr;
    // c moves down one object per part while component stays for the messages. For
    // Constraints.MaxHeight the first round finds Constraints and steps into it, the second finds
    // MaxHeight; after the loop p is the last property and c the object that holds it.
    for (int i = 0; i < parts.size(); ++i) {
        p = c->ClassType()->FindProperty(parts[i]);
        if (!p)
            throw EHostError(QStringLiteral("%1 (%2) has no property %3").arg(component->Name(), component->ClassName(), path));
        if (i + 1 < parts.size()) {
            if (p->kind != TPropKind::Object || !p->getObject || !p->getObject(c))
                throw EHostError(QStringLiteral("%1 of %2 is no object with properties").arg(parts[i], component->Name()));
            c = p->getObject(c);
        }
    }
    const QString name = path;
    // A property without the getter its kind needs breaks out of the switch and ends in the throw
    // below, as do the kinds not listed.
    switch (p->kind) {
    case TPropKind::String:
        if (p->getString)
            return p->getString(c);
        break;
    case TPropKind::Integer:
        if (p->getInteger)
            return QString::number(p->getInteger(c));
        break;
    case TPropKind::Boolean:
        // expect compares exactly, so a script must write True or False with a capital.
        if (p->getBoolean)
            return p->getBoolean(c) ? QStringLiteral("True") : QStringLiteral("False");
        break;
    case TPropKind::Enumeration:
        if (p->getInteger && p->enumInfo)
            return p->enumInfo->NameOf(p->getInteger(c)).value_or(QString::number(p->getInteger(c)));
        break;
    case TPropKind::StringList:
        if (p->getStrings)
            return p->getStrings(c).join(QLatin1Char(','));
        break;
    default:
        break;
    }
    throw EHostError(QStringLiteral("the property %1 of %2 cannot be read as text").arg(name, component->Name()));
}

// The text of the last page's report summary (its totals and record count), one band row per
// "|"-separated part; empty when the report has no summary band.
QString summaryText(const TPreparedReport& report)
{
    if (report.PageCount() == 0)
        return QString();
    const PreparedPage& page = *report.Page(report.PageCount() - 1);
    QStringList rows;
    for (const PreparedBand& band : page.bands) {
        if (!band.name.startsWith(QLatin1String("ReportSummary"), Qt::CaseInsensitive))
            continue;
        // TextRows is asked of the whole page, so its rows are matched to the band by position:
        // the first item's y decides for its row. With top 100 and height 20, a y from 99.5 up to
        // but not including 120 belongs to the band.
        for (const auto& row : page.TextRows()) {
            const float y = row.front()->y;
            if (y < band.top - 0.5f || y >= band.top + band.height)
                continue;
            QStringList runs;
            for (const PreparedItem* item : row)
                runs << item->text.trimmed();
            rows << runs.join(QLatin1Char(' ')).simplified();
        }
    }
    rows.removeAll(QString());
    return rows.join(QStringLiteral(" | "));
}

} // namespace

THostScriptRunner::THostScriptRunner(THost& host, QString baseFolder, Log log)
    : m_host(host), m_base(std::move(baseFolder)), m_log(std::move(log))
{
}

void THostScriptRunner::say(const QString& text) const
{
    if (m_log)
        m_log(text);
}

QString THostScriptRunner::filePath(const QString& name) const
{
    return QFileInfo(name).isAbsolute() ? name : QDir(m_base).filePath(name);
}

int THostScriptRunner::RunFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_failedLine = -1;
        m_failure = QStringLiteral("cannot read the script %1: %2").arg(path, f.errorString());
        say(m_failure);
        return 1;
    }
    return Run(QString::fromUtf8(f.readAll()), path);
}

int THostScriptRunner::Run(const QString& scriptText, const QString& scriptName)
{
    std::vector<THostScriptStep> steps;
    try {
        // The whole text is parsed before the hook is set or a step runs, so a typo on the last
        // line stops the script before it has changed anything. The parser's message starts with
        // the line number, which gives for example demo:4: unknown step.
        steps = ParseHostScript(scriptText);
    } catch (const Exception& e) {
        m_failedLine = -1;
        m_failure = QStringLiteral("%1:%2").arg(scriptName, e.Message());
        say(m_failure);
        return 1;
    }
    say(QStringLiteral("script %1: %2 steps").arg(scriptName).arg(steps.size()));
    // The lambda holds this, so the old hook must be put back before Run returns; both the normal
    // end and the failing break reach that line below.
    const TModalHook previous = SetModalHook([this](QWidget* w) { onModal(w); });
    int result = 0;
    for (const THostScriptStep& step : steps) {
        say(QStringLiteral("%1:%2: %3").arg(scriptName).arg(step.Line).arg(step.Text));
        m_modalErrors.clear();
        // Optional answers queued before this step are for this step's windows only.
        std::vector<int> optionalLines;
        for (const TAnswer& a : m_answers)
            if (a.Optional)
                optionalLines.push_back(a.Line);
        QString failure;
        // Both families of exceptions become a failure text, since leaving here by a throw would
        // skip the cleanup after the loop.
        try {
            runStep(step);
        } catch (const Exception& e) {
            failure = e.Message();
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        }
        // The step's own error wins; errors from its windows count when it raised none.
        if (failure.isEmpty() && !m_modalErrors.isEmpty())
            failure = m_modalErrors.join(QStringLiteral("; "));
        // The line identifies an answer, because a line holds at most one step. erase returns the
        // next element, so the loop does not advance after it.
        for (auto it = m_answers.begin(); it != m_answers.end();)
            it = it->Optional && std::find(optionalLines.begin(), optionalLines.end(), it->Line) != optionalLines.end()
                     ? m_answers.erase(it)
                     : it + 1;
        // A menu would end here; a script records it and goes on, so what follows can look.
        if (Application()->Terminated()) {
            say(QStringLiteral("  the module asked the application to end"));
            Application()->ResetTerminated();
        }
        if (!failure.isEmpty()) {
            m_failedLine = step.Line;
            m_failure = QStringLiteral("%1:%2: %3: failed: %4").arg(scriptName).arg(step.Line).arg(step.Command, failure);
            say(m_failure);
            result = 1;
            break;
        }
    }
    // A required answer left over means that an expected window did not open, and the blame goes
    // to the answer's own line. After a failed step leftovers are natural, so they are not
    // reported then.
    const auto unused = std::find_if(m_answers.begin(), m_answers.end(), [](const TAnswer& a) { return !a.Optional; });
    if (result == 0 && unused != m_answers.end()) {
        const TAnswer& a = *unused;
        m_failedLine = a.Line;
        m_failure = QStringLiteral("%1:%2: %3: failed: no modal window opened to take it").arg(scriptName).arg(a.Line).arg(a.Kind);
        say(m_failure);
        result = 1;
    }
    // A later Run on this object must not find answers from this one.
    m_answers.clear();
    SetModalHook(previous);
    if (result == 0)
        say(QStringLiteral("script %1: every step passed").arg(scriptName));
    if (!m_written.isEmpty()) {
        say(QStringLiteral("files written (%1):").arg(m_written.size()));
        for (const QString& f : m_written)
            say(QStringLiteral("  %1").arg(f));
    }
    return result;
}

TComponent* THostScriptRunner::component(const QString& name) const
{
    TForm* form = m_host.ModuleWindow();
    if (!form)
        throw EHostError(QStringLiteral("no module window is loaded"));
    if (name.compare(form->Name(), Qt::CaseInsensitive) == 0)
        return form;
    TComponent* c = form->FindComponent(name);
    if (!c)
        throw EHostError(QStringLiteral("the window %1 (%2) has no component %3").arg(form->Name(), form->ClassName(), name));
    return c;
}

// ParseHostScript has checked the command and its word count, so required words are used without a
// size check and optional ones are tested first. A new command needs a row in that table and a
// branch here: without a branch it would pass and do nothing.
void THostScriptRunner::runStep(const THostScriptStep& s)
{
    const QString& cmd = s.Command;
    const QStringList& a = s.Args;
    if (cmd == QLatin1String("load")) {
        m_host.LoadModule();
    } else if (cmd == QLatin1String("unload")) {
        m_host.UnloadModule();
    } else if (cmd == QLatin1String("resize")) {
        bool okW = false, okH = false;
        const int w = a[0].toInt(&okW), h = a[1].toInt(&okH);
        if (!okW || !okH || w <= 0 || h <= 0)
            throw EHostError(QStringLiteral("resize takes a width and a height in pixels, not \"%1 %2\"").arg(a[0], a[1]));
        m_host.Window().SetWorkAreaSize(w, h);
    } else if (cmd == QLatin1String("company")) {
        auto* combo = dynamic_cast<TVsCmbCodigo*>(component(QStringLiteral("cmbEmpresa")));
        if (!combo)
            throw EHostError(QStringLiteral("cmbEmpresa is not a code combo (TVsCmbCodigo)"));
        const int index = combo->IndiceDeCodigo(a[0]);
        if (index < 0)
            throw EHostError(QStringLiteral("company %1 is not in cmbEmpresa (codes: %2)").arg(a[0], combo->Codigos().join(QStringLiteral(", "))));
        if (!combo->Showing() || !combo->Enabled())
            throw EHostError(QStringLiteral("cmbEmpresa cannot be used now (hidden or disabled)"));
        // As the user's pick: the widget's own signal runs the change handler.
        auto* widget = qobject_cast<QComboBox*>(combo->Widget());
        if (!widget)
            throw EHostError(QStringLiteral("cmbEmpresa has no combo widget"));
        // Qt emits activated for a user's action, not for setCurrentIndex, so it is emitted by
        // hand. The index is set first so that a handler reads the new choice.
        widget->setCurrentIndex(index);
        Q_EMIT widget->activated(index);
    } else if (cmd == QLatin1String("qbe") || cmd == QLatin1String("sort") || cmd == QLatin1String("qbe-clear")
               || cmd == QLatin1String("qbe-run")) {
        auto* qbe = dynamic_cast<TVSDBQbe*>(component(QStringLiteral("DBQbe1")));
        if (!qbe)
            throw EHostError(QStringLiteral("DBQbe1 is not a query-by-example button (TVSDBQbe)"));
        if (cmd == QLatin1String("qbe")) {
            // The table demands a third word even for empty, so write qbe FIELD empty "". The
            // fourth word is the second value, as in qbe FIELD between 10 20.
            qbe->AgregarCondicion({a[0], qbeOperator(a[1]), a[2], a.size() > 3 ? a[3] : QString()});
        } else if (cmd == QLatin1String("sort")) {
            const QString dir = a.size() > 1 ? a[1].toLower() : QStringLiteral("asc");
            if (dir != QLatin1String("asc") && dir != QLatin1String("desc"))
                throw EHostError(QStringLiteral("sort order \"%1\" is neither asc nor desc").arg(a[1]));
            qbe->AgregarOrden({a[0], dir == QLatin1String("desc")});
        } else if (cmd == QLatin1String("qbe-clear")) {
            qbe->LimpiarCondiciones();
            qbe->LimpiarOrdenes();
        } else {
            Application()->Guard(qbe, [&] { qbe->Ejecutar(); });
        }
    } else if (cmd == QLatin1String("press")) {
        auto* control = dynamic_cast<TControl*>(component(a[0]));
        if (!control)
            throw EHostError(QStringLiteral("%1 is not a control that can be pressed").arg(a[0]));
        // Click is called from code, so visibility and enabling are tested here; a press that a
        // user could not make fails the step.
        if (!control->Showing())
            throw EHostError(QStringLiteral("%1 is not showing").arg(a[0]));
        if (!control->Enabled())
            throw EHostError(QStringLiteral("%1 is disabled").arg(a[0]));
        control->Click();
    } else if (cmd == QLatin1String("answer") || cmd == QLatin1String("maybe-answer")) {
        // The answer is only queued; whether the value fits is found out when onModal hands it to
        // a window.
        m_answers.push_back({s.Line, cmd, a[0], {}, cmd == QLatin1String("maybe-answer")});
    } else if (cmd == QLatin1String("choose")) {
        m_answers.push_back({s.Line, cmd, a[0], {a[1], a[2]}, false});
    } else if (cmd == QLatin1String("pdf")) {
        m_answers.push_back({s.Line, cmd, filePath(a[0]), a.size() > 1 ? QStringList{filePath(a[1])} : QStringList{}, false});
    } else if (cmd == QLatin1String("modal-screenshot")) {
        m_answers.push_back({s.Line, cmd, filePath(a[0]), {}, false});
    } else if (cmd == QLatin1String("screenshot")) {
        const QString which = a.size() > 1 ? a[1].toLower() : QStringLiteral("host");
        QWidget* w = nullptr;
        if (which == QLatin1String("host")) {
            w = m_host.Window().Form()->Widget();
        } else if (which == QLatin1String("module")) {
            if (TForm* f = m_host.ModuleWindow())
                w = f->Widget();
            else
                throw EHostError(QStringLiteral("no module window is loaded"));
        } else {
            throw EHostError(QStringLiteral("screenshot of \"%1\": say host or module").arg(a[1]));
        }
        saveShot(w, filePath(a[0]));
    } else if (cmd == QLatin1String("expect")) {
        TComponent* c = component(a[0]);
        QString actual;
        // With two words the second is the wanted text of the control; with three the second is a
        // property path and the third its value. Thus expect Edit1 Enabled True reads Edit1's
        // Enabled property.
        if (a.size() == 2) {
            auto* control = dynamic_cast<TControl*>(c);
            if (!control)
                throw EHostError(QStringLiteral("%1 shows no text; name a property").arg(a[0]));
            actual = control->Text();
        } else {
            actual = propertyText(c, a[1]);
        }
        const QString& wanted = a.back();
        if (actual != wanted)
            throw EHostError(QStringLiteral("%1%2 is \"%3\", not \"%4\"").arg(a[0], a.size() == 3 ? QLatin1Char('.') + a[1] : QString(), actual, wanted));
    }
}

void THostScriptRunner::saveShot(QWidget* window, const QString& file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Lets pending layout and paint events run first, so the picture shows the state the last step
    // left.
    Application()->ProcessMessages();
    // The format is PNG whatever the file's ending says.
    if (!window->grab().save(file, "PNG"))
        throw EHostError(QStringLiteral("cannot write the screenshot %1").arg(file));
    m_written << file;
    say(QStringLiteral("  screenshot %1 (%2x%3)").arg(file).arg(window->width()).arg(window->height()));
}

// Gives one queued answer to each window that opens, in queue order, and closes a window that gets
// none. Failures are collected instead of thrown, because this runs inside the step's own modal
// call; Run turns them into the step's failure.
void THostScriptRunner::onModal(QWidget* window)
{
    // Screenshots queued for this window are taken before it is answered; they answer nothing.
    while (!m_answers.empty() && m_answers.front().Kind == QLatin1String("modal-screenshot")) {
        // Copied and removed before use: saveShot processes messages, and a window that opens
        // meanwhile would call onModal again and must not find this entry.
        const TAnswer shot = m_answers.front();
        m_answers.pop_front();
        try {
            saveShot(window, shot.Value);
        } catch (const Exception& e) {
            m_modalErrors << QStringLiteral("the modal-screenshot given at line %1: %2").arg(shot.Line).arg(e.Message());
        }
    }
    if (m_answers.empty()) {
        m_modalErrors << QStringLiteral("an unexpected %1 opened (no answer was given; closed)").arg(describe(window));
        dismiss(window);
        return;
    }
    // The answer is spent even if it does not fit. Optional is not looked at here: a maybe-answer
    // that meets a window must fit it.
    const TAnswer answer = m_answers.front();
    m_answers.pop_front();
    try {
        answerWindow(answer, window);
    } catch (const Exception& e) {
        m_modalErrors << QStringLiteral("the %1 given at line %2 did not fit the %3: %4").arg(answer.Kind).arg(answer.Line).arg(describe(window), e.Message());
        // Without this the window would stay open and the run would wait for a user.
        dismiss(window);
    }
}

void THostScriptRunner::answerWindow(const TAnswer& answer, QWidget* window)
{
    say(QStringLiteral("  %1 %2 -> %3").arg(answer.Kind, answer.Value, describe(window)));
    TControl* control = TControl::FromWidget(window);
    if (answer.Kind == QLatin1String("pdf")) {
        exportPreview(answer, window);
        return;
    }
    if (answer.Kind == QLatin1String("choose")) {
        choose(answer, window);
        return;
    }
    const QString wanted = answer.Value.toLower();
    // Message boxes and file dialogs are QDialogs too, so they are tested before the general
    // dialog case at the end.
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        const auto it = boxButtons().find(wanted);
        // The standard word is tried first and the visible label second. yes finds the Yes button
        // whatever its label; for a custom button labelled &Print, the answer print matches after
        // plain. Once button is set the loop changes nothing, so the first match stays.
        QAbstractButton* button = it != boxButtons().end() ? box->button(it->second) : nullptr;
        for (QAbstractButton* b : box->buttons())
            if (!button && plain(b->text()).compare(answer.Value, Qt::CaseInsensitive) == 0)
                button = b;
        if (!button)
            throw EHostError(QStringLiteral("it has no button %1").arg(answer.Value));
        button->click();
        return;
    }
    if (auto* form = dynamic_cast<TForm*>(control)) {
        // A component's name is tried before the modal results. Naming a button runs its click
        // handler, while mrOk and the like set the form's result without clicking anything.
        if (auto* c = dynamic_cast<TControl*>(form->FindComponent(answer.Value))) {
            c->Click();
            return;
        }
        const auto it = modalResults().find(wanted);
        if (it == modalResults().end())
            throw EHostError(QStringLiteral("it has no component %1 and that is no modal result (mrOk, mrCancel ...)").arg(answer.Value));
        form->SetModalResult(it->second);
        return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(window)) {
        files->selectFile(answer.Value);
        // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(files)->accept();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        if (wanted == QLatin1String("ok"))
            dialog->accept();
        else if (wanted == QLatin1String("cancel"))
            dialog->reject();
        else
            throw EHostError(QStringLiteral("answer ok or cancel"));
        return;
    }
    throw EHostError(QStringLiteral("this kind of window cannot be answered"));
}

void THostScriptRunner::exportPreview(const TAnswer& answer, QWidget* window)
{
    auto* preview = dynamic_cast<TfrxPreviewForm*>(TControl::FromWidget(window));
    if (!preview || !preview->PreparedReport())
        throw EHostError(QStringLiteral("it is not a report preview"));
    QDir().mkpath(QFileInfo(answer.Value).absolutePath());
    preview->ExportTo(answer.Value);
    if (!QFileInfo::exists(answer.Value))
        throw EHostError(QStringLiteral("the preview wrote no %1").arg(answer.Value));
    // Recorded at once, so the file is listed even if the page image below fails.
    m_written << answer.Value;
    say(QStringLiteral("  exported %1 pages to %2").arg(preview->PageCount()).arg(answer.Value));
    // Refers to the report that the preview holds, which is why Close comes last.
    const TPreparedReport& pages = *preview->PreparedReport();
    if (!answer.More.isEmpty()) {
        if (pages.PageCount() == 0)
            throw EHostError(QStringLiteral("the report has no page to save as %1").arg(answer.More[0]));
        QDir().mkpath(QFileInfo(answer.More[0]).absolutePath());
        SavePageAsPng(pages, 0, answer.More[0]);
        m_written << answer.More[0];
        say(QStringLiteral("  page 1 saved as %1").arg(answer.More[0]));
    }
    const QString summary = summaryText(pages);
    if (!summary.isEmpty())
        say(QStringLiteral("  printed: %1").arg(summary));
    // A throw above skips this; onModal then dismisses the window.
    preview->Close();
}

void THostScriptRunner::choose(const TAnswer& answer, QWidget* window)
{
    auto* form = dynamic_cast<TForm*>(TControl::FromWidget(window));
    if (!form)
        throw EHostError(QStringLiteral("it is no form with components"));
    auto* group = dynamic_cast<TRadioGroup*>(form->FindComponent(answer.Value));
    if (!group)
        throw EHostError(QStringLiteral("it has no radio group %1").arg(answer.Value));
    const QString& item = answer.More[0];
    bool number = false;
    // A number is a zero-based index, so 2 is the third item; other words are compared with the
    // captions. An item whose caption is itself a number must be given by index.
    int index = item.toInt(&number);
    if (!number) {
        // -1 stands for not found and fails the range test below. The loop does not stop at a
        // match, so of equal captions the last is taken.
        index = -1;
        for (int i = 0; i < group->Items().size(); ++i)
            if (plain(group->Items()[i]).compare(plain(item), Qt::CaseInsensitive) == 0)
                index = i;
    }
    if (index < 0 || index >= group->Items().size())
        throw EHostError(QStringLiteral("%1 has no item %2 (items: %3)").arg(answer.Value, item, group->Items().join(QStringLiteral(", "))));
    // Looked up before the group is changed, so a wrong button name leaves the choice as it was.
    auto* button = dynamic_cast<TControl*>(form->FindComponent(answer.More[1]));
    if (!button)
        throw EHostError(QStringLiteral("it has no button %1").arg(answer.More[1]));
    // The item must be set before the click, whose handler may read it.
    group->SetItemIndex(index);
    say(QStringLiteral("  %1: item %2 \"%3\"").arg(answer.Value).arg(index).arg(group->Items()[index]));
    button->Click();
}
