#pragma once
#include <QDialog>
#include <QStringList>

#include <vector>

namespace alvora {

struct Sessione;

// A system-information program that may be installed, by its fixed name.
struct StrumentoSistema {
    QString programma;
    QStringList argomenti;
};

// The about box: title, version, description, picture, "OK" and
// "&System Info...".
class InformazioniSu : public QDialog {
    Q_OBJECT

public:
    explicit InformazioniSu(Sessione& sessione, QWidget* genitore = nullptr);

    // The programs looked for, in order (the known ones by default).
    void ImpostaStrumenti(std::vector<StrumentoSistema> strumenti) { strumenti_ = std::move(strumenti); }
    static std::vector<StrumentoSistema> StrumentiNoti();

public slots:
    // Starts the first program found; without one, says so.
    bool InformazioniSistema();

private:
    Sessione& sessione_;
    std::vector<StrumentoSistema> strumenti_;
};

} // namespace alvora
