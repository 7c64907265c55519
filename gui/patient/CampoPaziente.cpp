#include "gui/patient/CampoPaziente.h"

#include "core/ui/Avvisi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace alvora {

namespace {

// A key that edits or moves rather than types: it always passes.
bool TastoDiControllo(const QKeyEvent& e)
{
    const QString testo = e.text();
    if (testo.isEmpty() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return true;
    return !testo.at(0).isPrint();
}

// What a typed character becomes in a field of that rule; a null character
// when the rule drops it.
QChar Carattere(RegolaCampo regola, QChar c)
{
    switch (regola) {
    case RegolaCampo::Libera: return c;
    case RegolaCampo::Maiuscole: return c.toUpper();
    case RegolaCampo::Cifre: return c.isDigit() ? c : QChar();
    case RegolaCampo::Decimale:
        if (c == '.' || c == ',')
            return QChar(',');
        return c.isDigit() ? c : QChar();
    }
    return c;
}

} // namespace

CampoPaziente::CampoPaziente(RegolaCampo regola, Avvisi& avvisi, QWidget* genitore)
    : QLineEdit(genitore), regola_(regola), avvisi_(avvisi)
{
    // Only what the keys cannot filter arrives here: pasted or dropped text.
    connect(this, &QLineEdit::textEdited, this, &CampoPaziente::Pulisci);
}

void CampoPaziente::keyPressEvent(QKeyEvent* e)
{
    if (TastoDiControllo(*e) || regola_ == RegolaCampo::Libera) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QString testo;
    for (QChar c : e->text()) {
        const QChar accettato = Carattere(regola_, c);
        if (accettato.isNull()) {
            if (regola_ == RegolaCampo::Decimale)
                avvisi_.Segnale();
            return;
        }
        testo += accettato;
    }
    if (testo == e->text()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QKeyEvent cambiato(e->type(), e->key(), e->modifiers(), testo, e->isAutoRepeat(), e->count());
    QLineEdit::keyPressEvent(&cambiato);
}

void CampoPaziente::Pulisci(const QString& testo)
{
    QString pulito;
    for (QChar c : testo) {
        const QChar accettato = Carattere(regola_, c);
        if (!accettato.isNull())
            pulito += accettato;
    }
    if (pulito == testo)
        return;
    const int cursore = qMin(cursorPosition(), static_cast<int>(pulito.size()));
    setText(pulito); // textChanged tells the form
    setCursorPosition(cursore);
}

void CampoPaziente::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

bool FiltroMaiuscole::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto* e = static_cast<QKeyEvent*>(evento);
    if (TastoDiControllo(*e))
        return false;
    const QString maiuscolo = e->text().toUpper();
    if (maiuscolo == e->text())
        return false;
    QKeyEvent cambiato(e->type(), e->key(), e->modifiers(), maiuscolo, e->isAutoRepeat(), e->count());
    QApplication::sendEvent(oggetto, &cambiato);
    return true;
}

} // namespace alvora
