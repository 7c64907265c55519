/*
 * Builds the about dialog at a fixed size at least 500 pixels wide: the icon, title, version,
 * description and data-source notice in a grid, above a sunken rule and two buttons. The list of
 * system-information programs starts from StrumentiNoti and can be replaced through
 * ImpostaStrumenti before the button is pressed. InformazioniSistema walks that list in order and
 * starts the first program it finds on the search path. When none starts, it shows a message
 * through the session's notices.
 */
#include "gui/app/InformazioniSu.h"

#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/app/TitoloApplicazione.h"
#include "gui/ui/Risorse.h"
#include "gui/ui/Titolo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace alvora {

namespace {
// A point size of zero or less keeps the inherited font size. Word wrap lets long texts, such as
// the sources notice, fit the column's 260-pixel minimum width.
QLabel* Etichetta(QWidget* genitore, const char* nome, const QString& testo, int punti, bool grassetto)
{
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(nome);
    QFont carattere = etichetta->font();
    if (punti > 0)
        carattere.setPointSize(punti);
    carattere.setBold(grassetto);
    etichetta->setFont(carattere);
    etichetta->setWordWrap(true);
    return etichetta;
}
} // namespace

std::vector<StrumentoSistema> InformazioniSu::StrumentiNoti()
{
    // Tried in this order, each by its bare program name, with no arguments.
    return {{"kinfocenter", {}}, {"hardinfo2", {}}, {"hardinfo", {}},
            {"cpu-x", {}},       {"lshw-gtk", {}},  {"i-nex", {}}};
}

InformazioniSu::InformazioniSu(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), sessione_(sessione), strumenti_(StrumentiNoti())
{
    InizializzaRisorse();
    setObjectName("InformazioniSu");
    setWindowTitle(QString("Informazioni su %1").arg(TitoloApplicazione));
    ApplicaTitolo(*this, sessione_);
    // Drops the title-bar context-help button, which this dialog has no use for.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* immagine = new QLabel(this);
    immagine->setObjectName("Immagine");
    immagine->setPixmap(QIcon(":/risorse/alvora.png").pixmap(QSize(96, 96)));
    immagine->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* testi = new QVBoxLayout;
    testi->addWidget(Etichetta(this, "Titolo", TitoloApplicazione, 20, true));
    testi->addWidget(Etichetta(this, "Versione", "Versione 4.0", 0, false));
    testi->addSpacing(8);
    testi->addWidget(Etichetta(this, "Descrizione", "Software di Terapia alimentare per piattaforma Win32", 0, false));
    testi->addSpacing(8);
    // The licences of the composition tables ask to name them.
    testi->addWidget(Etichetta(this, "Fonti",
                               "Composizione degli alimenti: USDA National Nutrient Database for Standard "
                               "Reference, Release 28 (pubblico dominio); Anses. 2020. Ciqual French food "
                               "composition table. (Licence Ouverte / Etalab 2.0)",
                               0, false));
    testi->addStretch();

    auto* riga = new QFrame(this);
    riga->setFrameShape(QFrame::HLine);
    riga->setFrameShadow(QFrame::Sunken);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* sistema = new QPushButton("&System Info...", this);
    sistema->setObjectName("SystemInfo");
    // The caption is the program's own; the tooltip says it in Italian.
    sistema->setToolTip("Informazioni sul sistema: apre lo strumento del sistema operativo, se presente");
    connect(sistema, &QPushButton::clicked, this, &InformazioniSu::InformazioniSistema);

    auto* pulsanti = new QVBoxLayout;
    pulsanti->setSpacing(6);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(sistema);

    // Column 0 holds the picture, the texts span columns 1 and 2, the rule spans all three
    // columns, and the buttons sit in column 2, at the bottom right.
    auto* griglia = new QGridLayout(this);
    griglia->setHorizontalSpacing(18);
    griglia->addWidget(immagine, 0, 0);
    griglia->addLayout(testi, 0, 1, 1, 2);
    griglia->addWidget(riga, 1, 0, 1, 3);
    griglia->addLayout(pulsanti, 2, 2);
    // Only column 1 stretches, so extra width goes to the texts rather than to the picture or the
    // buttons.
    griglia->setColumnStretch(1, 1);
    griglia->setColumnMinimumWidth(1, 260);
    // The layout's natural size is widened to at least 500 pixels and then fixed, so the dialog
    // cannot be resized. A taller text only makes it taller.
    setFixedSize(sizeHint().expandedTo(QSize(500, 0)));
}

bool InformazioniSu::InformazioniSistema()
{
    for (const StrumentoSistema& s : strumenti_) {
        const QString percorso = QStandardPaths::findExecutable(s.programma);
        // An empty path means the program was not found. startDetached lets the program outlive
        // the dialog, and a program that fails to start makes the loop try the next one.
        if (!percorso.isEmpty() && QProcess::startDetached(percorso, s.argomenti))
            return true;
    }
    // Reached when the list is empty or no program could be started.
    sessione_.avvisi.Mostra("Le informazioni sul sistema non sono attualmente disponibili.", TitoloApplicazione,
                            Icona::Nessuna, Pulsanti::Ok);
    return false;
}

} // namespace alvora
