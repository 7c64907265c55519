#pragma once
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace alvora::prova {

// A picture of the window for whoever looks at it (ALVORA_FOTO names the folder).
inline void Fotografa(QWidget* w, const char* nome)
{
    const QByteArray cartella = qgetenv("ALVORA_FOTO");
    if (!cartella.isEmpty() && !w->grab().save(QString("%1/%2.png").arg(QString::fromLocal8Bit(cartella), nome)))
        qWarning("foto %s non salvata", nome);
}

} // namespace alvora::prova
