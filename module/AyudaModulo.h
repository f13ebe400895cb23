#pragma once
// The module code that keys a program's help file in help.ini: the program code's second and
// third characters in upper case ("VNmZalpo" gives "NM"); a shorter code gives a shorter one.
#include <QString>

QString CodigoModuloAyuda(const QString& programa);
