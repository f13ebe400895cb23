#pragma once
// The kind letter the error display gets for an exception, tested in this order: "R" out of
// system resources (itself a kind of out-of-memory error), then out of memory (no letter: the
// error is raised again, not shown), "D" a database error or a descendant, "C" a conversion
// error, "X" any other exception object, "G" none.
#include <QString>

class Exception;

// Empty for an out-of-memory error.
QString TipoError(const Exception* E);
