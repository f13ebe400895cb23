#pragma once
// The save-file dialog. Filter is the platform's "Text (*.txt)|*.txt|All|*.*" pairs,
// FilterIndex counts from 1. A confirmed name without an extension gets DefaultExt.
// With ofOverwritePrompt the dialog asks before an existing file is chosen.
#include "vcl/TCommonDialog.h"

#include <QString>

enum TOpenOption : unsigned { ofOverwritePrompt = 1u << 1, ofHideReadOnly = 1u << 2, ofPathMustExist = 1u << 11,
                              ofFileMustExist = 1u << 12, ofNoChangeDir = 1u << 3 };
using TOpenOptions = unsigned;   // a set of TOpenOption

class TSaveDialog : public TCommonDialog {
    VELMOR_CLASS(TSaveDialog, TCommonDialog)
    explicit TSaveDialog(TComponent* owner) : TCommonDialog(owner) {}

    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& v) { m_fileName = v; }
    const QString& DefaultExt() const { return m_defaultExt; }
    void SetDefaultExt(const QString& v);
    const QString& Filter() const { return m_filter; }
    // EInvalidOperation for an odd number of '|' parts.
    void SetFilter(const QString& v);
    int FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(int v) { m_filterIndex = v; }
    const QString& InitialDir() const { return m_initialDir; }
    void SetInitialDir(const QString& v) { m_initialDir = v; }
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& v) { m_title = v; }
    TOpenOptions Options() const { return m_options; }
    void SetOptions(TOpenOptions v) { m_options = v; }

    bool Execute() override;

    // The Qt name filters for Filter ("Text (*.txt)" ...).
    QStringList NameFilters() const;

private:
    QString m_fileName, m_defaultExt, m_filter, m_initialDir, m_title;
    int m_filterIndex = 1;
    TOpenOptions m_options = ofHideReadOnly;
};
