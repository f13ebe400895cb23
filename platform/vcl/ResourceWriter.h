#pragma once
// Prints a resource tree back as text form-file syntax (two blanks per level, one property a
// line), so that parse → write is stable and can be compared with golden files. Numbers keep
// the literal they were read with; strings are quoted with '' doubling and control characters
// as #nn codes; other characters are written as they are (the text is UTF-8 once encoded).
#include "vcl/ResourceTree.h"

#include <QString>

QString WriteResource(const TResourceObject& root);
