/*
 * Keeps a diet name typed into a QLineEdit in capitals and within kLunghezzaNome characters, and
 * fills a red warning label with the reason whenever input is refused. The validator checks every
 * keystroke or paste. QLineEdit's inputRejected signal puts the limit into the label, and
 * textChanged clears it once the text is under the maximum again. Names that come from code go
 * through Metti, which refuses an overlong name instead of cutting it.
 */
#include "gui/archive/CasellaNome.h"

#include "core/archive/NomeDieta.h"
#include "gui/ui/Maiuscole.h"

#include <QLabel>
#include <QLineEdit>

namespace alvora {

namespace {

// Capitals, and never more characters than a name may have.
class ValidatoreNome : public Maiuscole {
public:
    using Maiuscole::Maiuscole;
    State validate(QString& testo, int& posizione) const override
    {
        Maiuscole::validate(testo, posizione);
        // The base validator's own verdict is dropped; it is called only for what it does to
        // testo. The answer then rests on the ContaCaratteri count alone, and Invalid makes the
        // line edit refuse the edit.
        return ContaCaratteri(testo.toStdString()) > kLunghezzaNome ? Invalid : Acceptable;
    }
};

const QString kLimite = QString("Il nome ha al massimo %1 caratteri.").arg(kLunghezzaNome);

} // namespace

CasellaNome::CasellaNome(QLineEdit* campo) : QObject(campo), campo_(campo), avviso_(new QLabel)
{
    campo_->setMaxLength(static_cast<int>(kLunghezzaNome));
    campo_->setValidator(new ValidatoreNome(campo_));
    QString esclusi;
    for (const char* c : kCaratteriEstranei)
        esclusi += QString(" ") + QString::fromUtf8(c);
    campo_->setToolTip(QString("Al massimo %1 caratteri, senza").arg(kLunghezzaNome) + esclusi);

    avviso_->setObjectName("AvvisoNome");
    avviso_->setWordWrap(true);
    avviso_->setStyleSheet("color: #a00000");
    avviso_->setMinimumHeight(avviso_->fontMetrics().height());
    // inputRejected is emitted when a key or paste is refused by the validator or by the maximum
    // length, so each refusal shows the limit text.
    connect(campo_, &QLineEdit::inputRejected, avviso_, [this] { avviso_->setText(kLimite); });
    connect(campo_, &QLineEdit::textChanged, avviso_, [this](const QString& testo) {
        // The warning is cleared only below the limit: at exactly the limit a further key is still
        // refused, so the notice stays until something is deleted.
        if (testo.size() < campo_->maxLength())
            avviso_->clear();
    });
}

bool CasellaNome::Metti(const QString& nome)
{
    // Checked before setText because setText would silently truncate to maxLength; on refusal the
    // field keeps its previous text.
    if (ContaCaratteri(nome.toStdString()) > kLunghezzaNome) {
        avviso_->setText(QString("Il nome \"%1\" ha più di %2 caratteri e non può essere usato.")
                             .arg(nome)
                             .arg(kLunghezzaNome));
        return false;
    }
    campo_->setText(nome);
    avviso_->clear();
    return true;
}

} // namespace alvora
