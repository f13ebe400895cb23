/*
 * Takes the help key from a fixed position, skipping the program code's first character.
 */
#include "module/AyudaModulo.h"

QString CodigoModuloAyuda(const QString& programa)
{
    return programa.mid(1, 2).toUpper();
}
