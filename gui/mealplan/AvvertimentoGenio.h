#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace alvora {

// The reminder that invites the user to run Genio: a line that blinks every
// 200 ms together with the Genio button, stays still for 5 s after 15 blinks
// and then goes away. Ferma ends it at once.
class AvvertimentoGenio : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervalloLampeggio = 200;
    static constexpr int kLampeggi = 15;
    static constexpr int kPausaFinale = 5000;

    AvvertimentoGenio(QWidget* riga, QWidget* pulsante, QObject* genitore);

    void Avvia();
    void Ferma();
    bool attivo() const { return timer_.isActive(); }
    int lampeggi() const { return lampeggi_; }

private:
    void Scatto();
    void Evidenzia(bool acceso);

    QPointer<QWidget> riga_, pulsante_;
    QTimer timer_;
    int lampeggi_ = 0;
};

} // namespace alvora
