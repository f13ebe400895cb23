#pragma once
// The small modal pickers of the date and time buttons: a form holding a Qt calendar (object
// name "Calendario") or time editor ("Hora") and the buttons BtnAceptar and BtnCancelar.
#include <QDate>
#include <QTime>

#include <optional>

namespace picker {

std::optional<QDate> PickDate(const QDate& initial);
std::optional<QTime> PickTime(const QTime& initial);

} // namespace picker
