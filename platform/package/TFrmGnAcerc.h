#pragma once
// The about box: the window's title, the program, the module's date and version and the
// server's date and version, with an OK button. Built in code; the caller shows it modally.
#include "vcl/TForm.h"

class TLabel;

class TFrmGnAcerc : public TForm {
    VELMOR_CLASS(TFrmGnAcerc, TForm)
    explicit TFrmGnAcerc(TComponent* owner);

    // Fills the six texts, in this order; the caption becomes "Acerca de <title>".
    void PGn_Acercade(const QString& titulo, const QString& programa, const QString& fechaModulo,
                      const QString& versionModulo, const QString& fechaServidor, const QString& versionServidor);

    // The label of each text, by index 0 to 5 in PGn_Acercade's order.
    TLabel* Texto(int index) const;

private:
    TLabel* m_textos[6] = {};
};

// The about box while it is open (the window that opened it sets and clears it).
extern TFrmGnAcerc* FrmGnAcerc;
