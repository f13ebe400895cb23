#pragma once
// Optional libraries loaded at run time by their Windows names.
#include <QString>
#include <QStringList>

// A loaded library; null when nothing is loaded. Loading the same file again gives the same
// handle and needs one more FreeLibrary.
using HMODULE = struct VelmorLibrary*;
using FARPROC = void (*)();

// "VQuError.dll" (or "VQuError") is looked for as lib<base>.so or <base>.so, the base name
// matched without regard to case, in this order: the folders of VELMOR_LIBRARY_PATH, the
// folder of the module that calls, the program's folder, the folders of LD_LIBRARY_PATH,
// then the system's library search. A name with a folder ("c:\x\Lib.dll", "/opt/x/libLib.so")
// is looked for in that folder only. A missing or unloadable library gives null, never an
// exception; LastLibraryError() tells why.
HMODULE LoadLibrary(const QString& name);
// Null for a null or freed handle and for a missing symbol.
FARPROC GetProcAddress(HMODULE module, const char* symbol);
bool FreeLibrary(HMODULE module);
// The file behind the handle; empty for an unknown one.
QString GetModuleFileName(HMODULE module);
// Why the last failed call of this thread failed.
QString LastLibraryError();

// The file LoadLibrary would load from the folders given (searched in order); empty if none.
QString FindLibraryFile(const QString& name, const QStringList& folders);
