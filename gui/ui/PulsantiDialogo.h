#pragma once
#include <QString>

class QDialog;
class QHBoxLayout;

namespace alvora {

// The foot row of a confirm/cancel dialog, pushed to the right: the confirm
// button (the default one) accepts, "Annulla" rejects. Each button's object
// name is its text, for the tests to find it.
QHBoxLayout* PulsantiDialogo(QDialog* dialogo, const QString& conferma = QStringLiteral("OK"));

} // namespace alvora
