#pragma once
// The base report-parameter window TfrmFormaReporte and the session values of the module
// (process-wide, set by the load call, the session start and the login answer; read directly
// by the module's windows and data modules).
#include "package/TFrmCliAncestro.h"
#include "rtl/TStringList.h"
#include "rtl/Types.h"

#include <QString>

#include <memory>
#include <vector>

// --- load arguments
extern QString gStProtocolo;       // "DCOM" selects the DCOM server; anything else the alternative one
extern QString gStDatoSesion;      // the host's opaque session datum; login request element 0
extern QString gStServidor;        // computer of the application server
extern QString gStUsuarioParam;    // fifth load argument as received
extern QString gStUsuarioAuxParam; // sixth load argument as received
extern QString gStPermisos;        // company, user type and flags; the server's string after login
extern QString gStFiltro;          // the first AND word of the eighth argument
extern std::unique_ptr<TStringList> gLsParametros; // the other words of the eighth argument
extern QString gStVersion;         // module version (ninth argument, before ";")
extern QString gStFecha;           // module date-time (after ";"), later in the session date format

// --- server identities (constants copied by the load)
extern QString gStServerGUID;
extern QString gStServerName;
extern QString gStServerGUIDNet;
extern QString gStServerNameNet;
extern QString gStPublicToken;

// --- derived by the session start and the login answer
extern QString gStPrograma;        // program code, set by the derived window before the login
extern QString gStUsuario;
extern QString gStUsuarioWindows;
extern QString gStUsuarioAux;
extern QString gStEmpresa;         // current company code as decimal text
extern QString gStEmpresaInicial;
extern QString gStTipoUsuario;     // C, D or A
extern qint16 gSmPosTipo;          // position (from 1) of the type letter in gStPermisos
extern bool gBoTipoA;
extern QString gStDireccionIP;
extern QString gStMotor;
extern qint32 gInSesionDato;
extern QString gStServidorBD;
extern QString gStBaseDatos;
extern bool gBoColoresCambiados;
extern quintptr gHAdmonTareas;     // the suite's task-manager window; stays empty here

class TfrmFormaReporte : public TFrmCliAncestro {
    VELMOR_CLASS(TfrmFormaReporte, TFrmCliAncestro)
    explicit TfrmFormaReporte(TComponent* owner);
    ~TfrmFormaReporte() override;

    // The resize exports' targets: maximum height Alto - 18, maximum width Ancho - 2.
    void CambiarAltura(qint32 Alto);
    void CambiarTamano(qint32 Alto, qint32 Ancho);

    // Binds the preview event of every report template the given data modules own, in order,
    // to HxRptPreview; other components are left alone.
    void HxAsignarRptPreview(const std::vector<TComponent*>& pDataModules);
    // A report's preview window gets the system-menu icon only and the application title.
    void HxRptPreview(TComponent* Sender);
};
