/*
 * Gives a QLineEdit the platform's edit-box properties. Text is read from the widget itself, while
 * the other settings are mirrored in members that their getters return.
 */
#pragma once
// A one-line edit box. OnChange runs after every change of the text, typed or set by code.
#include "vcl/TWinControl.h"

class QLineEdit;

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TEdit : public TWinControl {
    VELMOR_CLASS(TEdit, TWinControl)
    explicit TEdit(TComponent* owner);

    QString Text() const override;
    void SetText(const QString& text) override;
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int v);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool v);
    QChar PasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(QChar c);
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase c);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle v);
    void SelectAll();

    TNotifyEvent OnChange;

protected:
    // The cast behind this needs no check because the constructor passes a QLineEdit to the base.
    QLineEdit* edit() const;
    TColor DefaultColor() const override { return clWindow; }

private:
    QString cased(const QString& s) const;

    int m_maxLength = 0;
    bool m_readOnly = false;
    // Null means that the text is shown as it is.
    QChar m_passwordChar;
    TEditCharCase m_charCase = TEditCharCase::ecNormal;
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    // True while the case correction rewrites the text, so the nested change signal is ignored.
    bool m_settingCase = false;
};
