// The "Risultati" and "Apporti Energetici" frames: the values of
// ModuloPaziente::Risultati in the formats of the needs command.
#include "gui/patient/PianoDie.h"

#include "core/app/Sessione.h"
#include "core/ui/Formati.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <array>

namespace alvora {

namespace {

// Links one result label, found by objectName, to a double member of RisultatiMostrati and the
// format string handed to Formatta.
struct Valore {
    const char* nome; // the label's objectName
    double RisultatiMostrati::*membro;
    const char* formato;
};

// Each nome must equal an objectName set in CreaRisultati or CreaApporti, such as "Grammi" +
// "Protidi". MostraRisultati finds labels by that name and silently skips any it cannot find.
constexpr std::array kValori{
    Valore{"MetabolismoBasale", &RisultatiMostrati::MetabolismoBasale, "#,##0"},
    Valore{"Bee", &RisultatiMostrati::Bee, "#,##0"},
    Valore{"Bmi", &RisultatiMostrati::Bmi, "0.00"},
    Valore{"GrammiProtidi", &RisultatiMostrati::GrammiProtidi, "##0"},
    Valore{"GrammiGlucidi", &RisultatiMostrati::GrammiGlucidi, "##0"},
    Valore{"GrammiLipidi", &RisultatiMostrati::GrammiLipidi, "##0"},
    Valore{"CalorieProtidi", &RisultatiMostrati::CalorieProtidi, "##0"},
    Valore{"CalorieGlucidi", &RisultatiMostrati::CalorieGlucidi, "##0"},
    Valore{"CalorieLipidi", &RisultatiMostrati::CalorieLipidi, "##0"},
    Valore{"CalorieTotali", &RisultatiMostrati::CalorieTotali, "##0"},
    Valore{"PercProtidi", &RisultatiMostrati::PercProtidi, "##0.0"},
    Valore{"PercGlucidi", &RisultatiMostrati::PercGlucidi, "##0.0"},
    Valore{"PercLipidi", &RisultatiMostrati::PercLipidi, "##0.0"},
    Valore{"PercTotale", &RisultatiMostrati::PercTotale, "#0"},
};

// A read-only value box, as the frames show them.
QLabel* Casella(const char* nome, int larghezza = 72)
{
    // A box reads "0" until MostraRisultati first fills it. The text can be selected with the
    // mouse but not edited.
    auto* casella = new QLabel("0");
    casella->setObjectName(nome);
    casella->setFrameShape(QFrame::Panel);
    casella->setFrameShadow(QFrame::Sunken);
    casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    casella->setFixedWidth(larghezza);
    casella->setMargin(2);
    casella->setTextInteractionFlags(Qt::TextSelectableByMouse);
    casella->setBackgroundRole(QPalette::Base);
    casella->setAutoFillBackground(true);
    return casella;
}

// Right-aligned so each header lines up with the right-aligned values below it.
QLabel* Intestazione(const QString& testo)
{
    auto* etichetta = new QLabel(testo);
    etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = etichetta->font();
    f.setBold(true);
    etichetta->setFont(f);
    return etichetta;
}

} // namespace

// The riga lambda wraps label, value box and unit in one container and returns it. rigaBee_ can
// then hide the whole BEE row at once. Boxes here are 80 pixels wide instead of the default 72.
QWidget* PianoDie::CreaRisultati()
{
    auto* gruppo = new QGroupBox("Risultati");
    gruppo->setObjectName("Risultati");
    auto* l = new QVBoxLayout(gruppo);
    l->setSpacing(4);
    auto riga = [&](const QString& testo, const char* nome, const QString& unita) {
        auto* contenitore = new QWidget;
        auto* h = new QHBoxLayout(contenitore);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(testo), 1);
        h->addWidget(Casella(nome, 80));
        auto* u = new QLabel(unita);
        u->setFixedWidth(34);
        h->addWidget(u);
        l->addWidget(contenitore);
        return contenitore;
    };
    riga("Metabolismo Basale", "MetabolismoBasale", "kcal");
    rigaBee_ = riga("BEE Harris-Benedict", "Bee", "kcal");
    riga("BMI ( Body Mass Index )", "Bmi", "kg/m²");
    return gruppo;
}

// Row 0 holds the headers, rows 1 to 3 hold one macronutrient each, and row 4 holds the totals.
// The totals row has no grams box, so its column 1 stays empty.
QWidget* PianoDie::CreaApporti()
{
    auto* gruppo = new QGroupBox("Apporti Energetici");
    gruppo->setObjectName("ApportiEnergetici");
    auto* g = new QGridLayout(gruppo);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    g->addWidget(Intestazione("Grammi"), 0, 1);
    g->addWidget(Intestazione("Kcal"), 0, 2);
    g->addWidget(Intestazione("%"), 0, 3);
    const char* const righe[] = {"Protidi", "Glucidi", "Lipidi"};
    for (int r = 0; r < 3; ++r) {
        const QString nome = righe[r];
        g->addWidget(new QLabel(nome), r + 1, 0);
        // setObjectName copies the text during the call, before the temporary from qPrintable is
        // destroyed.
        g->addWidget(Casella(qPrintable("Grammi" + nome)), r + 1, 1);
        g->addWidget(Casella(qPrintable("Calorie" + nome)), r + 1, 2);
        g->addWidget(Casella(qPrintable("Perc" + nome)), r + 1, 3);
    }
    auto* totale = new QLabel("Totale");
    QFont f = totale->font();
    f.setBold(true);
    totale->setFont(f);
    g->addWidget(totale, 4, 0);
    g->addWidget(Casella("CalorieTotali"), 4, 2);
    g->addWidget(Casella("PercTotale"), 4, 3);
    g->setColumnStretch(0, 1);
    return gruppo;
}

// Each value is read through its member pointer and formatted. The BEE row's visibility follows
// beeVisibile_, which Nuovo and CalcoloApportiEnergetici set.
void PianoDie::MostraRisultati()
{
    const RisultatiMostrati& r = s_.modulo.Risultati;
    for (const Valore& v : kValori)
        if (auto* casella = findChild<QLabel*>(v.nome))
            casella->setText(QString::fromStdString(Formatta(r.*(v.membro), v.formato)));
    rigaBee_->setVisible(beeVisibile_);
}

} // namespace alvora
