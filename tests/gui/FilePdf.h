#pragma once
// Saving a PDF through the windows' own save dialog, and reading it back.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QProcess>
#include <QString>
#include <QTimer>

namespace alvora::prova {

// What a poppler tool prints about a PDF file, blanks collapsed; empty when it fails.
inline QString Poppler(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

inline QString TestoPdf(const QString& file)
{
    return Poppler("pdftotext", {file, "-"});
}

// Fills the save dialog that the next event loop shows.
inline void RispondiSalvataggio(const QString& file)
{
    QTimer::singleShot(0, [file] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        dialogo->selectFile(file);
        static_cast<QDialog*>(dialogo)->accept(); // QFileDialog keeps its override protected
    });
}

} // namespace alvora::prova
