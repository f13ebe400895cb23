#pragma once
// Resources compiled into the libraries that own them, found by name without regard to case.
//
// Each library lists its files in a .qrc in its own folder (the layer function compiles it in),
// under a prefix of its own so that libraries never clash:
//     <RCC><qresource prefix="/velmor/vnmzalpo">
//       <file>TFrmNmTovex.dfm</file> <file>NOTAS.bmp</file>
//     </qresource></RCC>
// A resource's name is its file name without the extension: a form's or data module's resource
// is "<class name>.dfm" (text form-file syntax, UTF-8), a bitmap "<name>.bmp" (or .png).
// Everything under ":/velmor/" is searched, in every library loaded at the time of the call, then
// the folders given to AddResourceFolder. A name held by two libraries is an error unless it is
// qualified with the start of its path ("vnmzalpo/NOTAS").
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

struct TResourceData {
    QByteArray data;
    QString path;   // where it was found (":/velmor/vnmzalpo/TFrmNmTovex.dfm")
};

// Empty when no resource of that name has one of the extensions (lower case, no
// dot). Raises EInvalidOperation when the name is ambiguous.
std::optional<TResourceData> FindResourceData(const QString& name, const QStringList& extensions);
// As FindResourceData, raising EResNotFound "Resource <name> not found" when missing.
TResourceData LoadResourceData(const QString& name, const QStringList& extensions);

// A form or data module resource (<name>.dfm); empty when the class has none.
std::optional<TResourceData> FindFormResource(const QString& className);

// A bitmap by name; EResNotFound "Resource <name> not found" when missing, EInvalidOperation
// when the data is not an image.
QImage LoadBitmap(const QString& name);

// Folders searched after the compiled resources (tests, tools), with their sub-folders.
void AddResourceFolder(const QString& folder);
void RemoveResourceFolder(const QString& folder);
