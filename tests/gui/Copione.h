#pragma once
// A script for the modal windows that open one inside the other: each step
// waits until the window it names is the active modal one, then does what a
// user does there. Every step has its own timer, armed when the previous
// step starts, so that a step still runs while the previous one waits
// inside a nested modal window.
#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace alvora::prova {

class Copione {
public:
    using Azione = std::function<void(QWidget*)>;

    // A step: the modal window it waits for (its objectName) and what to do.
    Copione& Poi(QString finestra, Azione azione)
    {
        passi_.push_back({std::move(finestra), std::move(azione)});
        return *this;
    }

    // Arms the first step; call before the command that opens the first window.
    void Avvia() { Arma(); }

    bool Finito() const { return passi_.empty() && atteso_.isEmpty(); }
    // The window the script is still waiting for, empty when none.
    const QString& Atteso() const { return atteso_; }
    // The windows that did not come, in order.
    const QStringList& Mancate() const { return mancate_; }
    // What the steps found wrong (a step cannot fail the test by itself).
    QStringList errori;

    void Verifica(bool condizione, const QString& messaggio)
    {
        if (!condizione)
            errori << messaggio;
    }

private:
    struct Passo {
        QString finestra;
        Azione azione;
    };

    void Arma()
    {
        if (passi_.empty())
            return;
        auto passo = std::make_shared<Passo>(std::move(passi_.front()));
        passi_.pop_front();
        atteso_ = passo->finestra;
        // Owned by the script: a step still waiting dies with it.
        auto* timer = new QTimer(&timer_);
        auto tempo = std::make_shared<QElapsedTimer>();
        tempo->start();
        QObject::connect(timer, &QTimer::timeout, [this, timer, passo, tempo] {
            QWidget* attiva = QApplication::activeModalWidget();
            if (attiva && attiva->objectName() == passo->finestra) {
                timer->stop();
                timer->deleteLater();
                atteso_.clear();
                Arma();
                passo->azione(attiva);
                return;
            }
            if (tempo->elapsed() > kAttesaMassima) {
                // The window never came: every open modal window is closed so
                // that the test gets back to its own code and reports it.
                timer->stop();
                timer->deleteLater();
                atteso_.clear();
                mancate_ << passo->finestra;
                passi_.clear();
                if (attiva)
                    QTimer::singleShot(0, attiva, &QWidget::close);
            }
        });
        timer->start(20);
    }

    static constexpr qint64 kAttesaMassima = 10000;
    std::deque<Passo> passi_;
    QStringList mancate_;
    QString atteso_;
    QObject timer_;
};

} // namespace alvora::prova
