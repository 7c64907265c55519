// The lists of physiological states and pathologies, read-only in the
// window (the selection dialogs fill them), and the option boxes.
#include "gui/patient/PianoDie.h"

#include "core/app/Sessione.h"
#include "core/patient/CampiPianoDietetico.h"
#include "core/patient/SceltaClinica.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace alvora {

namespace {

// Shown through Nota when the Regimi box is checked; unchecking clears the status bar instead.
const char* const kSuggerimentoRegimi =
    "Fare click sul pulsante a fianco per approfondimento sui regimi dietetici speciali";

// Name column 3000 twips, grade 500.
constexpr int kLarghezzaNome = 200;
// At 15 twips per pixel (96 dpi), 3000 twips give 200 pixels and 500 give 33 after truncation.
constexpr int kLarghezzaGrado = 33;

QString Q(const std::string& testo)
{
    return QString::fromStdString(testo);
}

// Details are added only to pregnancy and breastfeeding, and only with a month above zero. For
// example, pregnancy with MeseGravidanza 5 and DiminuzioneAttivita 1 shows the name followed by ",
// 5° mese, attività ridotta". A month of 0, or any other state, shows the bare name.
QString TestoStato(const std::string& nome, const StatoDieta& st)
{
    QString testo = Q(nome);
    if (nome == kGravidanza && st.MeseGravidanza > 0)
        testo += QString(", %1° mese").arg(st.MeseGravidanza) +
                 (st.DiminuzioneAttivita == 1 ? ", attività ridotta" : "");
    else if (nome == kAllattamento && st.MeseAllattamento > 0)
        testo += QString(", %1° mese").arg(st.MeseAllattamento) + (st.TipoAllattamento == 1 ? ", parziale" : "");
    return testo;
}

} // namespace

// The list takes no focus and no selection, and is filled only by MostraListe. Changes go through
// the button, which opens FisiologieSpeciali.
QWidget* PianoDie::CreaFisiologie()
{
    auto* gruppo = new QGroupBox("Stati fisiologici");
    auto* l = new QVBoxLayout(gruppo);
    auto* pulsante = new QPushButton("Fisiologie Speciali");
    pulsante->setObjectName("FisiologieSpeciali");
    pulsante->setToolTip("Gravidanza o allattamento");
    connect(pulsante, &QPushButton::clicked, this, &PianoDie::ApriFisiologie);
    fisiologie_ = new QListWidget;
    fisiologie_->setObjectName("ListaFisiologie");
    fisiologie_->setFocusPolicy(Qt::NoFocus);
    fisiologie_->setSelectionMode(QAbstractItemView::NoSelection);
    fisiologie_->setMaximumHeight(70);
    l->addWidget(pulsante);
    l->addWidget(fisiologie_);
    l->addStretch(1);
    return gruppo;
}

// The name column stretches and the grade column stays fixed. The minimum width, 200 + 33 + 20 =
// 253 pixels, keeps both columns visible.
QWidget* PianoDie::CreaPatologie()
{
    auto* gruppo = new QGroupBox("Patologie del paziente");
    auto* l = new QVBoxLayout(gruppo);
    auto* pulsante = new QPushButton("Patologie");
    pulsante->setObjectName("Patologie");
    pulsante->setToolTip("Patologie e valori clinici");
    connect(pulsante, &QPushButton::clicked, this, &PianoDie::ApriPatologie);
    patologie_ = new QTableWidget(0, 2);
    patologie_->setObjectName("GrigliaPatologie");
    patologie_->setHorizontalHeaderLabels({"Patologia", "Grado"});
    patologie_->verticalHeader()->hide();
    // Rows are sized to the font height plus 6 pixels.
    patologie_->verticalHeader()->setDefaultSectionSize(patologie_->fontMetrics().height() + 6);
    patologie_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    patologie_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    patologie_->setColumnWidth(0, kLarghezzaNome);
    patologie_->setColumnWidth(1, kLarghezzaGrado + 12);
    patologie_->setMinimumWidth(kLarghezzaNome + kLarghezzaGrado + 20);
    patologie_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    patologie_->setSelectionMode(QAbstractItemView::NoSelection);
    patologie_->setFocusPolicy(Qt::NoFocus);
    patologie_->setMaximumHeight(120);
    l->addWidget(pulsante);
    l->addWidget(patologie_);
    return gruppo;
}

// The "..." button starts hidden; MostraOpzioni shows it whenever RegimiSpeciali is set.
QWidget* PianoDie::CreaOpzioni()
{
    auto casella = [](const char* nome, const char* testo) {
        auto* c = new QCheckBox(testo);
        c->setObjectName(nome);
        return c;
    };
    visualWeight_ = casella("VisualWeight", "Visual Weight");
    dietaFamiliare_ = casella("DietaFamiliare", "Dieta Familiare");
    fastSoft_ = casella("DietaFastSoft", "Dieta Fast Soft");
    fastHard_ = casella("DietaFastHard", "Dieta Fast Hard");
    costoControllato_ = casella("DietaCostoControllato", "Dieta a Costo Controllato");
    regimi_ = casella("RegimiSpeciali", "Regimi Dietetici Speciali");
    dettaglioRegimi_ = new QPushButton("...");
    dettaglioRegimi_->setObjectName("DettaglioRegimi");
    dettaglioRegimi_->setToolTip("Prevenzione cancro, terapia omeopatica, ossigeno-ozono terapia");
    dettaglioRegimi_->setFixedWidth(32);
    dettaglioRegimi_->hide();
    connect(dettaglioRegimi_, &QPushButton::clicked, this, &PianoDie::ApriRegSpec);

    auto* gruppo = new QGroupBox("Opzioni");
    gruppo->setObjectName("Opzioni");
    auto* l = new QVBoxLayout(gruppo);
    l->setSpacing(4);
    for (QCheckBox* c : {visualWeight_, dietaFamiliare_, fastSoft_, fastHard_, costoControllato_})
        l->addWidget(c);
    auto* riga = new QHBoxLayout;
    riga->addWidget(regimi_);
    riga->addWidget(dettaglioRegimi_);
    riga->addStretch(1);
    l->addLayout(riga);
    l->addStretch(1);

    // Connecting to clicked, which fires only on user action and not on setChecked, means
    // MostraOpzioni can set the boxes without writing back into the session. After each change the
    // whole form is redrawn, so any other option that ScegliOpzione alters also shows.
    auto opzione = [this](QCheckBox* voce, auto azione) {
        connect(voce, &QCheckBox::clicked, this, [this, azione](bool selezionata) {
            azione(selezionata);
            MostraModulo();
        });
    };
    opzione(visualWeight_, [this](bool v) { ScegliOpzione(s_.modulo, s_.stato, Opzione::VisualWeight, v); });
    opzione(dietaFamiliare_, [this](bool v) { ScegliOpzione(s_.modulo, s_.stato, Opzione::DietaFamiliare, v); });
    // The "Costo Controllato" box maps to Opzione::DietaEconomica, which is the same field
    // MostraOpzioni reads back.
    opzione(costoControllato_, [this](bool v) { ScegliOpzione(s_.modulo, s_.stato, Opzione::DietaEconomica, v); });
    // The bool passed to ScegliFast selects the hard variant: false here for soft, true on the
    // next line for hard.
    opzione(fastSoft_, [this](bool v) { ScegliFast(s_.modulo, s_.stato, false, v); });
    opzione(fastHard_, [this](bool v) { ScegliFast(s_.modulo, s_.stato, true, v); });
    opzione(regimi_, [this](bool v) {
        ScegliRegimiSpeciali(s_.modulo, s_.stato, v);
        if (v)
            Nota(kSuggerimentoRegimi);
        else
            statusBar()->clearMessage();
    });
    return gruppo;
}

// Both lists are rebuilt from scratch on each call. UserRole keeps the bare state name, because
// the shown text may carry the month details.
void PianoDie::MostraListe()
{
    const ModuloPaziente& m = s_.modulo;
    fisiologie_->clear();
    for (const std::string& stato : m.Stati) {
        auto* voce = new QListWidgetItem(TestoStato(stato, s_.stato));
        voce->setData(Qt::UserRole, Q(stato));
        fisiologie_->addItem(voce);
    }
    // setRowCount drops rows beyond the new size; setItem then replaces the item in every
    // remaining cell.
    patologie_->setRowCount(static_cast<int>(m.Patologie.size()));
    for (int r = 0; r < patologie_->rowCount(); ++r) {
        const RigaPatologia& riga = m.Patologie[static_cast<size_t>(r)];
        patologie_->setItem(r, 0, new QTableWidgetItem(Q(riga.nome)));
        auto* grado = new QTableWidgetItem(Q(riga.grado));
        grado->setTextAlignment(Qt::AlignCenter);
        patologie_->setItem(r, 1, grado);
    }
}

// setChecked does not emit clicked, so refreshing the boxes does not call ScegliOpzione again.
void PianoDie::MostraOpzioni()
{
    const OpzioniModulo& o = s_.modulo.Opzioni;
    visualWeight_->setChecked(o.VisualWeight);
    dietaFamiliare_->setChecked(o.DietaFamiliare);
    fastSoft_->setChecked(o.DietaFastSoft);
    fastHard_->setChecked(o.DietaFastHard);
    costoControllato_->setChecked(o.DietaEconomica);
    regimi_->setChecked(o.RegimiSpeciali);
    dettaglioRegimi_->setVisible(o.RegimiSpeciali);
}

} // namespace alvora
