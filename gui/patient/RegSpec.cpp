/*
 * Lets the user toggle three special-regime flags held in s_.stato. Each checkbox writes 'S' or
 * 'N' into its flag as soon as it is clicked, through a pointer to that member. The constructor
 * keeps the starting values so that reject can restore all three. Accepting leaves the flags as
 * they were last clicked.
 */
#include "gui/patient/RegSpec.h"

#include "core/app/Sessione.h"
#include "gui/ui/PulsantiDialogo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace alvora {

namespace {

// flag points to the char member of StatoDieta that this checkbox reads and writes.
struct Regime {
    const char* nome;
    const char* testo;
    char StatoDieta::*flag;
};

constexpr std::array kRegimi{
    Regime{"Cancro", "Prevenzione cancro (A.C.S.)", &StatoDieta::Cancro},
    Regime{"Omeop", "In corso di Terapia Omeopatica", &StatoDieta::Omeop},
    Regime{"OssOz", "Trattamento Ossigeno-Ozono Terapia", &StatoDieta::OssOz},
};

} // namespace

RegSpec::RegSpec(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), s_(sessione), cancro_(sessione.stato.Cancro), omeop_(sessione.stato.Omeop),
      ossOz_(sessione.stato.OssOz)
{
    setObjectName("RegSpec");
    setWindowTitle("Regimi Dietetici Speciali");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 16, 18, 12);
    l->setSpacing(8);
    for (const Regime& r : kRegimi) {
        auto* casella = new QCheckBox(QString::fromUtf8(r.testo));
        casella->setObjectName(r.nome);
        // Only 'S' shows as checked; any other char shows as unchecked.
        casella->setChecked(s_.stato.*(r.flag) == 'S');
        const auto flag = r.flag;
        connect(casella, &QCheckBox::clicked, this, [this, flag](bool si) { s_.stato.*flag = si ? 'S' : 'N'; });
        l->addWidget(casella);
    }
    auto* pulsanti = PulsantiDialogo(this, "Conferma");
    l->addSpacing(8);
    l->addLayout(pulsanti);
}

// Restores the three values saved in the constructor, undoing every click made while the dialog
// was open.
void RegSpec::reject()
{
    s_.stato.Cancro = cancro_;
    s_.stato.Omeop = omeop_;
    s_.stato.OssOz = ossOz_;
    QDialog::reject();
}

} // namespace alvora
