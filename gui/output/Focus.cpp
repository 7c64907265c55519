/*
 * Builds the FOCUS dialog: a two-by-two grid of group boxes placed by kRiquadri, each holding one
 * button, in the group's colour, for every nutrient of that group. A button's click calls Mostra
 * with its nutrient, which works out a single result with Calcola_Bromat over the session's lavoro
 * and riferimento and shows it in RisFocus. Riepilogo works out every nutrient at once with
 * CalcolaRiepilogo and shows FocusRiepilogo. The DatiFocus read by MostraFocus is kept in dati_
 * and used by both computations for the dialog's whole life.
 */
#include "gui/output/Focus.h"

#include "core/app/Sessione.h"
#include "core/output/FocusRiepilogo.h"
#include "gui/output/FocusRiepilogo.h"
#include "gui/output/FocusTesto.h"
#include "gui/output/RisFocus.h"
#include "gui/ui/Centra.h"
#include "gui/ui/CursoreAttesa.h"
#include "gui/ui/Titolo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace alvora {

namespace {

// Where each group sits in the window and how many buttons go on a line.
struct Riquadro {
    GruppoNutriente gruppo;
    int riga, colonna, perRiga;
};

// Macro sits top left with two buttons to a line; the other three groups take three to a line.
constexpr std::array<Riquadro, 4> kRiquadri{{
    {GruppoNutriente::Macro, 0, 0, 2},
    {GruppoNutriente::Minerali, 0, 1, 3},
    {GruppoNutriente::Vitamine, 1, 0, 3},
    {GruppoNutriente::Aminoacidi, 1, 1, 3},
}};

// Builds one group's box; each button's lambda keeps a reference to its Nutriente and a copy of
// premuto, so the click reports that nutrient to the caller.
QGroupBox* Gruppo(const Riquadro& r, QDialog* finestra, const std::function<void(const Nutriente&)>& premuto)
{
    auto* box = new QGroupBox(Testo(TitoloGruppo(r.gruppo)));
    auto* griglia = new QGridLayout(box);
    const ColoreRgb c = ColoreGruppo(r.gruppo);
    int i = 0;
    for (const Nutriente& n : Nutrienti()) {
        if (n.gruppo != r.gruppo)
            continue;
        auto* b = new QPushButton(Testo(n.didascalia));
        b->setObjectName(Testo(n.nome));
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, Colore(c));
        b->setPalette(p);
        QObject::connect(b, &QPushButton::clicked, finestra, [&n, premuto] { premuto(n); });
        // Buttons wrap row by row: with three to a line, the fifth button of the group (i = 4)
        // goes to row 1, column 1.
        griglia->addWidget(b, i / r.perRiga, i % r.perRiga);
        ++i;
    }
    // An empty stretching row after the last button keeps the buttons at the top when a box is
    // taller than they need, as happens beside a fuller box on the same grid row.
    griglia->setRowStretch(griglia->rowCount(), 1);
    return box;
}

} // namespace

Focus::Focus(Sessione& sessione, DatiFocus dati, QWidget* genitore)
    : QDialog(genitore), s_(sessione), dati_(std::move(dati))
{
    setObjectName("Focus");
    setWindowTitle("FOCUS");
    ApplicaTitolo(*this, s_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* gruppi = new QGridLayout;
    for (const Riquadro& r : kRiquadri)
        gruppi->addWidget(Gruppo(r, this, [this](const Nutriente& n) { Mostra(n); }), r.riga, r.colonna);

    auto* chiudi = new QPushButton("Chiudi");
    chiudi->setObjectName("Chiudi");
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    auto* riepilogo = new QPushButton("Riepilogo");
    riepilogo->setObjectName("Riepilogo");
    riepilogo->setToolTip("Tutti i nutrienti in una tabella, con i riferimenti e la percentuale raggiunta");
    connect(riepilogo, &QPushButton::clicked, this, &Focus::MostraRiepilogo);
    auto* piede = new QHBoxLayout;
    piede->addWidget(riepilogo);
    piede->addStretch();
    piede->addWidget(chiudi);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(gruppi);
    colonna->addLayout(piede);
    // The window takes the size its layout asks for and cannot be resized.
    colonna->setSizeConstraint(QLayout::SetFixedSize);
}

void Focus::Mostra(const Nutriente& n)
{
    std::optional<double> risultato;
    // Without lavoro or riferimento the result stays empty, and RisFocus still opens with that
    // empty result.
    if (s_.lavoro && s_.riferimento) {
        // The wait cursor lasts only for the computation, because it leaves scope before RisFocus
        // opens.
        CursoreAttesa attesa;
        risultato = Calcola_Bromat(*s_.lavoro, *s_.riferimento, dati_, n.campo);
    }
    RisFocus finestra(s_, this);
    finestra.Imposta(RisultatoNutriente(n, dati_, risultato));
    finestra.exec();
}

void Focus::MostraRiepilogo()
{
    // Unlike Mostra, the summary opens nothing at all when either store is missing.
    if (!s_.lavoro || !s_.riferimento)
        return;
    RiepilogoFocus riepilogo;
    {
        // The inner block ends the wait cursor before the summary window runs its own loop.
        CursoreAttesa attesa;
        riepilogo = CalcolaRiepilogo(*s_.lavoro, *s_.riferimento, dati_);
    }
    FocusRiepilogo finestra(s_, std::move(riepilogo), this);
    finestra.exec();
}

void Focus::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    CentraSulloSchermo(*this);
}

bool MostraFocus(Sessione& s, QWidget* genitore)
{
    // Both early returns show nothing, which lets the caller tell that there is no elaborated
    // plan.
    if (!s.lavoro)
        return false;
    const auto dati = LeggiDatiFocus(*s.lavoro);
    if (!dati)
        return false;
    Focus finestra(s, *dati, genitore);
    finestra.exec();
    return true;
}

} // namespace alvora
