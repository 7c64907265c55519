/*
 * Shows the core's messages as Qt message boxes. Each Pulsanti value maps to a fixed list of Tasto
 * entries; the box gets those buttons in that order, opens modally, and the button clicked is
 * mapped back to a Risposta. The first button in the list is the default and the last one is the
 * escape button.
 */
#include "gui/ui/QtAvvisi.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <span>

namespace alvora {

namespace {

// Ties a Qt standard button to the label it shows and to the answer returned to the core.
struct Tasto {
    QMessageBox::StandardButton tasto;
    const char* testo;
    Risposta risposta;
};

constexpr Tasto kOk{QMessageBox::Ok, "OK", Risposta::Ok};
constexpr Tasto kAnnulla{QMessageBox::Cancel, "Annulla", Risposta::Annulla};
// The "&" gives the button an Alt mnemonic.
constexpr Tasto kSi{QMessageBox::Yes, "&S\u00ec", Risposta::Si};
constexpr Tasto kNo{QMessageBox::No, "&No", Risposta::No};

constexpr std::array kSoloOk{kOk};
constexpr std::array kOkAnnulla{kOk, kAnnulla};
constexpr std::array kSiNo{kSi, kNo};
constexpr std::array kSiNoAnnulla{kSi, kNo, kAnnulla};

// Pulsanti::Ok, and any value not listed, give OK alone.
std::span<const Tasto> Tasti(Pulsanti pulsanti)
{
    switch (pulsanti) {
    case Pulsanti::OkAnnulla: return kOkAnnulla;
    case Pulsanti::SiNo: return kSiNo;
    case Pulsanti::SiNoAnnulla: return kSiNoAnnulla;
    case Pulsanti::Ok: break;
    }
    return kSoloOk;
}

// Icona::Nessuna, and any value not listed, give no icon.
QMessageBox::Icon IconaQt(Icona icona)
{
    switch (icona) {
    case Icona::Informazione: return QMessageBox::Information;
    case Icona::Attenzione: return QMessageBox::Warning;
    case Icona::Errore: return QMessageBox::Critical;
    case Icona::Domanda: return QMessageBox::Question;
    case Icona::Nessuna: break;
    }
    return QMessageBox::NoIcon;
}

QString Testo(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

Risposta QtAvvisi::Mostra(std::string_view testo, std::string_view titolo, Icona icona, Pulsanti pulsanti)
{
    // The box goes over the active modal dialog if there is one, otherwise over the active window.
    // When neither exists the parent is null.
    QWidget* sopra = QApplication::activeModalWidget();
    if (!sopra)
        sopra = QApplication::activeWindow();
    QMessageBox box(IconaQt(icona), Testo(titolo), Testo(testo), QMessageBox::NoButton, sopra);
    box.setObjectName("MessaggioAlvora");
    // The texts come from the program and from the data: never read as markup.
    box.setTextFormat(Qt::PlainText);

    const auto tasti = Tasti(pulsanti);
    for (const Tasto& t : tasti)
        box.addButton(t.tasto)->setText(QString::fromUtf8(t.testo));
    // The default button is the first one: OK, or Sì.
    box.setDefaultButton(tasti.front().tasto);
    // Escape gives the last answer offered: Annulla, No, or OK when alone.
    box.setEscapeButton(tasti.back().tasto);
    box.exec();

    // A box closed without a click maps to no listed button and gives the last answer. For
    // example, SiNoAnnulla closed that way gives Annulla.
    const auto scelto = box.standardButton(box.clickedButton());
    for (const Tasto& t : tasti)
        if (t.tasto == scelto)
            return t.risposta;
    return tasti.back().risposta;
}

void QtAvvisi::Segnale()
{
    QApplication::beep();
}

} // namespace alvora
