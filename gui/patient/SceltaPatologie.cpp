/*
 * Lets the user choose, order and grade up to kMassimoPatologie pathologies from a catalogue, and
 * enter clinical values. The catalogue is loaded from s_.riferimento. gradi_ maps each name to its
 * grade codes and also serves as the set of known names. The scelte_ table is the working list:
 * Righe reads it back, Aggiungi, Rimuovi and Sposta change it, Filtra hides chosen names from the
 * catalogue, and Aggiorna enables the buttons. Nothing reaches the session until accept, which
 * passes the rows and values to ApplicaPatologie.
 */
#include "gui/patient/SceltaPatologie.h"

#include "core/app/Sessione.h"
#include "core/store/Passo.h"
#include "gui/ui/PulsantiDialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace alvora {

namespace {

// One numeric field: its range is 0 to massimo with decimali digits. When renale is set, the field
// is disabled if INSUFFICIENZA RENALE is not allowed for the patient.
struct Valore {
    const char* nome;
    const char* testo;
    const char* unita;
    double ValoriClinici::*membro;
    double massimo;
    int decimali;
    bool renale; // cleared, and not asked, from 10 to 18 years
    const char* uso;
};

// Ten values, two per row, fill grid rows 0 to 4; the indicator boxes start after them.
constexpr std::array kValori{
    Valore{"PressioneMinima", "Pressione minima", "mmHg", &ValoriClinici::PressioneMinima, 250, 0, false, ""},
    Valore{"PressioneMassima", "Pressione massima", "mmHg", &ValoriClinici::PressioneMassima, 300, 0, false, ""},
    Valore{"Colesterolo", "Colesterolo totale", "mg/dl", &ValoriClinici::Colesterolo, 1500, 0, false,
           "DISLIPID. IIA (IPERCOLESTEROL) come prima patologia: conta sopra 250 mg/dl"},
    Valore{"Trigliceridi", "Trigliceridi", "mg/dl", &ValoriClinici::Trigliceridi, 5000, 0, false, ""},
    Valore{"Glicemia", "Glicemia", "mg/dl", &ValoriClinici::Glicemia, 1000, 0, false,
           "DIABETE MELLITO come prima patologia: conta sopra 150 mg/dl"},
    Valore{"Creatinemia", "Creatinemia", "mg/dl", &ValoriClinici::Creatinemia, 30, 2, true,
           "Insufficienza renale e nefrosi glomerulopatica: soglie 1,5, 2,5 e 8 mg/dl"},
    Valore{"ProteinePerse", "Proteine perse (proteinuria)", "g/24h", &ValoriClinici::ProteinePerse, 50, 2, true,
           "Nefrosi glomerulopatica"},
    Valore{"AcidiUrici", "Acidi urici", "mg/dl", &ValoriClinici::AcidiUrici, 30, 1, false, "Iperuricemia"},
    Valore{"Potassiemia", "Potassiemia", "mEq/l", &ValoriClinici::Potassiemia, 15, 1, true,
           "Insufficienza renale: sopra 5 mEq/l il potassio viene controllato"},
    Valore{"Sideremia", "Sideremia", "\u00b5g/dl", &ValoriClinici::Sideremia, 1000, 0, false,
           "IPOSIDEREMIA come prima patologia: conta sotto 50 \u00b5g/dl"},
};

// One yes/no clinical sign, stored in a bool member of ValoriClinici.
struct Indicatore {
    const char* nome;
    const char* testo;
    bool ValoriClinici::*membro;
    const char* uso;
};

constexpr std::array kIndicatori{
    Indicatore{"TratFarmac", "Trattamento farmacologico in corso", &ValoriClinici::TratFarmac, ""},
    Indicatore{"AsciteEdemi", "Ascite o edemi", &ValoriClinici::AsciteEdemi, "Cirrosi"},
    Indicatore{"EncefaCronica", "Encefalopatia cronica", &ValoriClinici::EncefaCronica, "Cirrosi"},
    Indicatore{"VariciEsofagee", "Varici esofagee", &ValoriClinici::VariciEsofagee, "Cirrosi"},
    Indicatore{"PresenzaMeteorismo", "Meteorismo", &ValoriClinici::PresenzaMeteorismo, "Cirrosi"},
    Indicatore{"StatoIpert", "Stato ipertensivo", &ValoriClinici::StatoIpert,
               "Nefrosi glomerulopatica e insufficienza renale"},
    Indicatore{"GlicemiaBasale", "Glicemia basale (a digiuno)", &ValoriClinici::GlicemiaBasale, ""},
};

// "H" shows as grave; any other code, empty included, shows as lieve. The combo's data keeps the
// raw code.
QString TestoGrado(const std::string& grado)
{
    return grado == "H" ? "H - grave" : "S - lieve";
}

QPushButton* Pulsante(const char* nome, const QString& testo)
{
    auto* p = new QPushButton(testo);
    p->setObjectName(nome);
    return p;
}

} // namespace

// Without s_.riferimento the catalogue and gradi_ stay empty. Aggiungi then refuses every name,
// and rows already chosen show their grade as plain text. The widgets must exist before the saved
// rows are added and Filtra runs.
SceltaPatologie::SceltaPatologie(Sessione& sessione, QWidget* genitore) : QDialog(genitore), s_(sessione)
{
    setObjectName("SceltaPatologie");
    setWindowTitle("Patologie");
    setAttribute(Qt::WA_DeleteOnClose);
    if (s_.riferimento)
        Passo("catalogo delle patologie", [&] { catalogo_ = CatalogoPatologie(*s_.riferimento); });
    for (const auto& voce : catalogo_)
        gradi_[voce.nome] = voce.gradi;

    auto* alto = new QHBoxLayout;
    alto->addWidget(CreaCatalogo(), 1);
    alto->addWidget(CreaScelte(), 1);

    auto* pulsanti = PulsantiDialogo(this);

    auto* l = new QVBoxLayout(this);
    l->addLayout(alto, 1);
    l->addWidget(CreaValori());
    l->addLayout(pulsanti);

    // The patient's current rows are loaded before Filtra, so the names they hold are hidden from
    // the catalogue.
    for (const RigaPatologia& riga : s_.modulo.Patologie)
        AggiungiRiga(riga);
    Filtra();
    Aggiorna();
    resize(860, 640);
}

// Names not allowed for the patient stay visible but disabled. Aggiorna keeps Aggiungi off for
// them, and Aggiungi rejects them as well.
QWidget* SceltaPatologie::CreaCatalogo()
{
    auto* gruppo = new QGroupBox("Catalogo delle patologie");
    cerca_ = new QLineEdit;
    cerca_->setObjectName("Cerca");
    cerca_->setPlaceholderText("Cerca per nome");
    cerca_->setClearButtonEnabled(true);
    elenco_ = new QListWidget;
    elenco_->setObjectName("Catalogo");
    for (const auto& voce : catalogo_) {
        auto* elemento = new QListWidgetItem(QString::fromStdString(voce.nome));
        if (!PatologiaAmmessa(s_.modulo, voce.nome)) {
            elemento->setFlags(elemento->flags() & ~Qt::ItemIsEnabled);
            elemento->setToolTip("Non prevista per pazienti dai 10 ai 18 anni");
        } else if (!voce.gradi.empty()) {
            elemento->setToolTip("Forma lieve (S) o grave (H), da scegliere nell'elenco del paziente");
        }
        elenco_->addItem(elemento);
    }
    aggiungi_ = Pulsante("Aggiungi", "Aggiungi \u2192");
    connect(cerca_, &QLineEdit::textChanged, this, &SceltaPatologie::Filtra);
    // Both filters route through eventFilter, which turns Enter into an add and passes the arrow
    // keys from the search box to the list.
    cerca_->installEventFilter(this);
    elenco_->installEventFilter(this);
    connect(elenco_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) { Aggiungi(e->text()); });
    connect(elenco_, &QListWidget::currentItemChanged, this, &SceltaPatologie::Aggiorna);
    connect(aggiungi_, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* e = elenco_->currentItem())
            Aggiungi(e->text());
    });
    auto* l = new QVBoxLayout(gruppo);
    l->addWidget(cerca_);
    l->addWidget(elenco_, 1);
    l->addWidget(aggiungi_, 0, Qt::AlignRight);
    return gruppo;
}

// The table allows one selected row at a time. Its order matters, because row 0 is the first
// pathology passed to ApplicaPatologie.
QWidget* SceltaPatologie::CreaScelte()
{
    auto* gruppo = new QGroupBox("Patologie del paziente");
    scelte_ = new QTableWidget(0, 2);
    scelte_->setObjectName("Scelte");
    scelte_->setHorizontalHeaderLabels({"Patologia", "Grado"});
    scelte_->verticalHeader()->hide();
    scelte_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    scelte_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    scelte_->setColumnWidth(1, 120); // room for the grade choice
    scelte_->setSelectionBehavior(QAbstractItemView::SelectRows);
    scelte_->setSelectionMode(QAbstractItemView::SingleSelection);
    scelte_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(scelte_, &QTableWidget::itemSelectionChanged, this, &SceltaPatologie::Aggiorna);
    rimuovi_ = Pulsante("Rimuovi", "Rimuovi");
    su_ = Pulsante("Su", "Su");
    giu_ = Pulsante("Giu", "Giù");
    connect(rimuovi_, &QPushButton::clicked, this, &SceltaPatologie::Rimuovi);
    connect(su_, &QPushButton::clicked, this, [this] { Sposta(-1); });
    connect(giu_, &QPushButton::clicked, this, [this] { Sposta(+1); });
    auto* nota = new QLabel("La prima patologia dell'elenco guida il calcolo del fabbisogno.");
    nota->setWordWrap(true);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(su_);
    pulsanti->addWidget(giu_);
    pulsanti->addStretch(1);
    pulsanti->addWidget(rimuovi_);
    auto* l = new QVBoxLayout(gruppo);
    l->addWidget(scelte_, 1);
    l->addLayout(pulsanti);
    l->addWidget(nota);
    return gruppo;
}

// Starting values come from ValoriCliniciDi(s_.stato). The Italian locale uses a comma for
// decimals, and a value of 0 shows as a dash. Value i sits at row i/2, column (i%2)*4:
// Creatinemia, i = 5, lands on row 2 with its label in column 4, its field in 5 and its unit in 6.
// Column 3 is a 24-pixel gap between the two halves.
QWidget* SceltaPatologie::CreaValori()
{
    const ValoriClinici valori = ValoriCliniciDi(s_.stato);
    const bool renali = PatologiaAmmessa(s_.modulo, "INSUFFICIENZA RENALE");
    auto* gruppo = new QGroupBox("Valori clinici");
    auto* g = new QGridLayout(gruppo);
    g->setHorizontalSpacing(8);
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    for (size_t i = 0; i < kValori.size(); ++i) {
        const Valore& v = kValori[i];
        auto* campo = new QDoubleSpinBox;
        campo->setObjectName(v.nome);
        campo->setLocale(italiano);
        campo->setDecimals(v.decimali);
        campo->setRange(0, v.massimo);
        campo->setGroupSeparatorShown(false);
        campo->setSpecialValueText("\u2014"); // 0: not measured
        campo->setValue(valori.*(v.membro));
        campo->setFixedWidth(90);
        campo->setToolTip(QString::fromUtf8(v.uso));
        if (v.renale && !renali) {
            campo->setEnabled(false);
            campo->setToolTip("Valore dei pazienti renali, non previsto dai 10 ai 18 anni");
        }
        const int riga = static_cast<int>(i / 2), colonna = static_cast<int>(i % 2) * 4;
        auto* etichetta = new QLabel(QString::fromUtf8(v.testo));
        etichetta->setBuddy(campo);
        g->addWidget(etichetta, riga, colonna);
        g->addWidget(campo, riga, colonna + 1);
        g->addWidget(new QLabel(QString::fromUtf8(v.unita)), riga, colonna + 2);
    }
    g->setColumnMinimumWidth(3, 24);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(7, 1);
    // (10 + 1) / 2 = 5, so the indicators begin at row 5. Each spans four columns, two per row;
    // GlicemiaBasale, index 6, lands on row 8, column 0.
    const int primaRiga = static_cast<int>((kValori.size() + 1) / 2);
    for (size_t i = 0; i < kIndicatori.size(); ++i) {
        const Indicatore& ind = kIndicatori[i];
        auto* casella = new QCheckBox(QString::fromUtf8(ind.testo));
        casella->setObjectName(ind.nome);
        casella->setChecked(valori.*(ind.membro));
        casella->setToolTip(QString::fromUtf8(ind.uso));
        g->addWidget(casella, primaRiga + static_cast<int>(i / 2), static_cast<int>(i % 2) * 4, 1, 4);
    }
    return gruppo;
}

// A name with no grades in gradi_ gets a plain text cell. Any other name gets a combo whose data
// are the grade codes. A stored grade not in the list falls back to the first entry: a stored ""
// with grades S and H selects S.
void SceltaPatologie::AggiungiRiga(const RigaPatologia& riga)
{
    const int r = scelte_->rowCount();
    scelte_->insertRow(r);
    scelte_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(riga.nome)));
    const auto gradi = gradi_.find(riga.nome);
    if (gradi == gradi_.end() || gradi->second.empty()) {
        scelte_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(riga.grado)));
        return;
    }
    auto* grado = new QComboBox;
    grado->setObjectName("Grado");
    for (const std::string& g : gradi->second)
        grado->addItem(TestoGrado(g), QString::fromStdString(g));
    const int scelto = grado->findData(QString::fromStdString(riga.grado));
    grado->setCurrentIndex(scelto < 0 ? 0 : scelto);
    scelte_->setCellWidget(r, 1, grado);
}

// Refuses a name already chosen, a full list, a name missing from the catalogue, and a name not
// allowed for the patient. A new row takes the first grade listed, or an empty grade when the list
// is empty.
void SceltaPatologie::Aggiungi(const QString& nome)
{
    const std::string n = nome.toStdString();
    const auto righe = Righe();
    const bool presente = std::any_of(righe.begin(), righe.end(), [&](const RigaPatologia& r) { return r.nome == n; });
    if (presente || righe.size() >= kMassimoPatologie || !gradi_.count(n) || !PatologiaAmmessa(s_.modulo, n))
        return;
    AggiungiRiga({n, gradi_[n].empty() ? std::string() : gradi_[n].front()});
    scelte_->selectRow(scelte_->rowCount() - 1);
    Filtra();
    Aggiorna();
}

// Takes the grade from the combo's data (the raw code) when the row has a combo, and from the text
// cell otherwise.
std::vector<RigaPatologia> SceltaPatologie::Righe() const
{
    std::vector<RigaPatologia> righe;
    for (int r = 0; r < scelte_->rowCount(); ++r) {
        RigaPatologia riga{scelte_->item(r, 0)->text().toStdString(), {}};
        if (auto* grado = qobject_cast<QComboBox*>(scelte_->cellWidget(r, 1)))
            riga.grado = grado->currentData().toString().toStdString();
        else if (QTableWidgetItem* g = scelte_->item(r, 1))
            riga.grado = g->text().toStdString();
        righe.push_back(riga);
    }
    return righe;
}

// The table is rebuilt from the swapped list so that each grade combo is recreated with its chosen
// code. Moving row 2 up swaps rows 2 and 1, then selects row 1, which runs Aggiorna through
// itemSelectionChanged.
void SceltaPatologie::Sposta(int verso)
{
    const int da = scelte_->currentRow(), a = da + verso;
    if (da < 0 || a < 0 || a >= scelte_->rowCount())
        return;
    auto righe = Righe();
    std::swap(righe[static_cast<size_t>(da)], righe[static_cast<size_t>(a)]);
    scelte_->setRowCount(0);
    for (const RigaPatologia& riga : righe)
        AggiungiRiga(riga);
    scelte_->selectRow(a);
}

// After the row is removed, the name shows in the catalogue again if it matches the search text.
void SceltaPatologie::Rimuovi()
{
    const int r = scelte_->currentRow();
    if (r < 0)
        return;
    scelte_->removeRow(r);
    Filtra();
    Aggiorna();
}

// The catalogue shows what is not chosen yet and has a word beginning with
// the text searched ("card" finds CARDIOPATIA and SCOMPENSO CARDIACO).
void SceltaPatologie::Filtra()
{
    // With an empty search, startsWith is true for every name, so all names not yet chosen are
    // shown.
    const QString testo = cerca_->text().trimmed();
    const auto righe = Righe();
    QListWidgetItem* primo = nullptr;
    for (int i = 0; i < elenco_->count(); ++i) {
        QListWidgetItem* e = elenco_->item(i);
        const std::string nome = e->text().toStdString();
        const bool scelta =
            std::any_of(righe.begin(), righe.end(), [&](const RigaPatologia& r) { return r.nome == nome; });
        const bool trovata = e->text().startsWith(testo, Qt::CaseInsensitive) ||
                             e->text().contains(' ' + testo, Qt::CaseInsensitive);
        e->setHidden(scelta || !trovata);
        if (!e->isHidden() && !primo)
            primo = e;
    }
    // The current item is kept while it is still visible. Otherwise the first visible item becomes
    // current, or none when nothing is visible.
    if (!elenco_->currentItem() || elenco_->currentItem()->isHidden())
        elenco_->setCurrentItem(primo);
}

// Enter is consumed even when there is nothing to add, so it never reaches the dialog's default
// button. Up and Down typed in the search box are passed to the list, so the user can move through
// results while typing.
bool SceltaPatologie::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Enter in the search or in the catalogue adds the pathology, it does not close the dialog.
    if (evento->type() == QEvent::KeyPress && (oggetto == cerca_ || oggetto == elenco_)) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            if (QListWidgetItem* e = elenco_->currentItem(); e && !e->isHidden())
                Aggiungi(e->text());
            return true;
        }
        if (oggetto == cerca_ && (tasto == Qt::Key_Down || tasto == Qt::Key_Up)) {
            QApplication::sendEvent(elenco_, evento);
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Aggiungi is enabled only for a visible, enabled catalogue item while the list has room. Su is
// off on the first row and Giù on the last.
void SceltaPatologie::Aggiorna()
{
    const QListWidgetItem* e = elenco_->currentItem();
    aggiungi_->setEnabled(e && !e->isHidden() && (e->flags() & Qt::ItemIsEnabled) &&
                          static_cast<size_t>(scelte_->rowCount()) < kMassimoPatologie);
    const int r = scelte_->currentRow();
    rimuovi_->setEnabled(r >= 0);
    su_->setEnabled(r > 0);
    giu_->setEnabled(r >= 0 && r + 1 < scelte_->rowCount());
}

// Disabled renal fields are stored as 0, whatever they show. Rows go in table order, so the top
// row becomes the first pathology.
void SceltaPatologie::accept()
{
    ValoriClinici valori;
    for (const Valore& v : kValori)
        if (auto* campo = findChild<QDoubleSpinBox*>(v.nome))
            valori.*(v.membro) = campo->isEnabled() ? campo->value() : 0;
    for (const Indicatore& ind : kIndicatori)
        if (auto* casella = findChild<QCheckBox*>(ind.nome))
            valori.*(ind.membro) = casella->isChecked();
    ApplicaPatologie(s_.modulo, s_.stato, Righe(), valori);
    QDialog::accept();
}

} // namespace alvora
