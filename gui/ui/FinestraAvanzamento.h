#pragma once
#include "core/ui/Avanzamento.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;

namespace alvora {

class CFill;

// A small window that follows a long job of the core: caption, one or more
// lines of text and the CFill bar. It shows itself when built and repaints
// whenever the job reports; the job runs on the interface thread.
class FinestraAvanzamento : public QDialog, public Avanzamento {
    Q_OBJECT

public:
    FinestraAvanzamento(const QString& titolo, const QStringList& righe, QWidget* genitore);

    void Percentuale(int percento) override;
    void Passo(std::string_view testo) override;
    void Aggiorna() override;

    CFill* barra() const { return barra_; }
    QString testo() const;

private:
    void Ridisegna();

    QLabel* testo_;
    CFill* barra_;
    QElapsedTimer ultimo_;
};

} // namespace alvora
