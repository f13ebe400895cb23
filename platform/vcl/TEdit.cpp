/*
 * Wraps a QLineEdit as an edit control: the widget holds the live text, while the settings are
 * kept in members and pushed to it. Text changes, typed or set by code, arrive through the
 * textChanged connection made in the constructor, which corrects the letter case and then runs
 * OnChange.
 */
#include "vcl/TEdit.h"

#include "rtl/Exception.h"
#include "vcl/ControlTables_p.h"
#include "vcl/TApplication.h"

#include <QLineEdit>

namespace {
const TEnumInfo kCharCase{QStringLiteral("TEditCharCase"),
                          {{QStringLiteral("ecNormal"), 0}, {QStringLiteral("ecUpperCase"), 1},
                           {QStringLiteral("ecLowerCase"), 2}}};
}

VELMOR_REGISTER_CLASS(TEdit, c)
{
    c.Property("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength);
    c.Property("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly);
    c.Property("PasswordChar", [](const TEdit& e) { return QString(e.PasswordChar()); },
               [](TEdit& e, const QString& s) {
                   if (s.size() > 1)
                       throw EInvalidOperation(QStringLiteral("PasswordChar takes one character"));
                   // An empty string gives the null character, which makes SetPasswordChar return
                   // to plain display.
                   e.SetPasswordChar(s.isEmpty() ? QChar() : s[0]);
               });
    c.Enum("CharCase", &TEdit::CharCase, &TEdit::SetCharCase, kCharCase);
    c.Enum("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle, vcltables::BorderStyle);
    c.Property("OnChange", nullptr, [](TEdit& e, TNotifyEvent h) { e.OnChange = std::move(h); });
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit)
{
    QLineEdit* e = edit();
    e->setFocusPolicy(Qt::StrongFocus);
    SetTabStop(true);
    SetBounds(Left(), Top(), 121, 21);
    ApplyColor();
    QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString& text) {
        // The setText below emits textChanged again; the flag makes that nested call return here,
        // so one edit runs OnChange once.
        if (m_settingCase)
            return;
        const QString want = cased(text);
        if (want != text) {
            m_settingCase = true;
            // setText moves the cursor to the end, so its place is put back. With ecUpperCase,
            // typing x between A and B gives AxB with the cursor at 2; the text becomes AXB and
            // the cursor stays at 2, not 3.
            const int pos = edit()->cursorPosition();
            edit()->setText(want);
            edit()->setCursorPosition(pos);
            m_settingCase = false;
        }
        if (OnChange && !IsLoading())
            RunGuarded(OnChange);
    });
}

QLineEdit* TEdit::edit() const
{
    return static_cast<QLineEdit*>(Widget());
}

QString TEdit::Text() const
{
    return edit()->text();
}

void TEdit::SetText(const QString& text)
{
    TControl::SetCaption(text);
    edit()->setText(cased(text));
}

QString TEdit::cased(const QString& s) const
{
    switch (m_charCase) {
    case TEditCharCase::ecUpperCase: return s.toUpper();
    case TEditCharCase::ecLowerCase: return s.toLower();
    default: return s;
    }
}

void TEdit::SetMaxLength(int v)
{
    if (v < 0)
        throw EInvalidOperation(QStringLiteral("MaxLength cannot be negative (%1)").arg(v));
    m_maxLength = v;
    // 0 stands for no limit of its own and restores QLineEdit's default maximum of 32767.
    edit()->setMaxLength(v == 0 ? 32767 : v);
}

void TEdit::SetReadOnly(bool v)
{
    m_readOnly = v;
    edit()->setReadOnly(v);
}

void TEdit::SetPasswordChar(QChar c)
{
    m_passwordChar = c;
    edit()->setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TEdit::SetCharCase(TEditCharCase c)
{
    m_charCase = c;
    // Writing the text back to itself passes it through cased(), so existing text takes the new
    // case at once. Returning to ecNormal does not bring back the letters as they were typed.
    SetText(Text());
}

void TEdit::SetBorderStyle(TBorderStyle v)
{
    m_borderStyle = v;
    edit()->setFrame(v == TBorderStyle::bsSingle);
}

void TEdit::SelectAll()
{
    edit()->selectAll();
}
