#pragma once
// The language definition of a window: the language its texts are given in. The base window
// makes one at its creation and keeps it in the run-time component list.
#include "vcl/ClassRegistry.h"
#include "vcl/TComponent.h"

class TVLngDefi : public TComponent {
    VELMOR_CLASS(TVLngDefi, TComponent)
    explicit TVLngDefi(TComponent* owner);

    // An ISO 639-1 code, upper case; "ES" unless set.
    const QString& Idioma() const { return m_idioma; }
    // EConvertError for anything but two letters.
    void SetIdioma(const QString& code);

private:
    QString m_idioma = QStringLiteral("ES");
};
