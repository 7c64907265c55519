/*
 * Implements the help viewer and the reader of its context map. LeggiContesti turns contesti.txt
 * into a map from context number to page file. ApriContesto rereads that map on every call, checks
 * that the map, the entry and the page exist, and loads the page into the QTextBrowser. The
 * browser's search path is the help folder, so relative links resolve there. MostraSopra parents
 * the viewer to the active modal window or the given window and, while it is hidden, sizes and
 * centres it on that window's screen. The toolbar's back and forward actions follow the browser's
 * history signals.
 */
#include "gui/app/FinestraAiuto.h"

#include "core/ui/Avvisi.h"
#include "gui/app/TitoloApplicazione.h"
#include "gui/ui/Risorse.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QApplication>
#include <QTextBrowser>
#include <QTextStream>
#include <QToolBar>

namespace alvora {

std::map<int, QString> LeggiContesti(const QString& fileMappa)
{
    std::map<int, QString> contesti;
    QFile file(fileMappa);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return contesti;
    QTextStream in(&file);
    while (!in.atEnd()) {
        static const QRegularExpression spazi("\\s+");
        // Text after '#' is dropped, and a line counts only with exactly two whitespace-separated
        // fields whose first is an integer. For example "1052 sommario.html # start" maps 1052 to
        // sommario.html, while "abc page.html" or a blank line is skipped. A repeated number keeps
        // its last page.
        const QStringList parti = in.readLine().section('#', 0, 0).split(spazi, Qt::SkipEmptyParts);
        bool ok = false;
        const int contesto = parti.size() == 2 ? parti[0].toInt(&ok) : 0;
        if (ok)
            contesti[contesto] = parti[1];
    }
    return contesti;
}

FinestraAiuto::FinestraAiuto(std::filesystem::path cartellaGuida, Avvisi& avvisi, QWidget* genitore)
    : QMainWindow(genitore, Qt::Window), cartella_(std::move(cartellaGuida)), avvisi_(avvisi),
      pagina_(new QTextBrowser(this))
{
    InizializzaRisorse();
    setObjectName("FinestraAiuto");
    setWindowTitle(QString("Guida di %1").arg(TitoloApplicazione));
    setWindowIcon(QIcon(":/risorse/alvora.png"));

    pagina_->setObjectName("Pagina");
    pagina_->setOpenExternalLinks(true);
    pagina_->setSearchPaths({Cartella()});
    pagina_->document()->setDocumentMargin(14);
    setCentralWidget(pagina_);

    QToolBar* barra = addToolBar("Navigazione");
    barra->setObjectName("Navigazione");
    barra->setMovable(false);
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* indietro = barra->addAction(style()->standardIcon(QStyle::SP_ArrowBack), "Indietro");
    indietro->setObjectName("Indietro");
    indietro->setEnabled(false);
    QAction* avanti = barra->addAction(style()->standardIcon(QStyle::SP_ArrowForward), "Avanti");
    avanti->setObjectName("Avanti");
    avanti->setEnabled(false);
    QAction* sommario = barra->addAction(QIcon(":/risorse/aiuto.png"), "Sommario");
    sommario->setObjectName("Sommario");
    connect(indietro, &QAction::triggered, pagina_, &QTextBrowser::backward);
    connect(avanti, &QAction::triggered, pagina_, &QTextBrowser::forward);
    connect(pagina_, &QTextBrowser::backwardAvailable, indietro, &QAction::setEnabled);
    connect(pagina_, &QTextBrowser::forwardAvailable, avanti, &QAction::setEnabled);
    connect(sommario, &QAction::triggered, this, [this] { ApriContesto(ContestoSommario); });
    resize(900, 680);
}

void FinestraAiuto::MostraSopra(QWidget& finestra)
{
    // Asked from a modal window (ALTRI PASTI), the help would be blocked by
    // it like every other window: it goes on that window while it is up.
    QWidget* modale = QApplication::activeModalWidget();
    // Reparenting happens only when the wanted parent changes. It hides the window first and keeps
    // its flags, so the viewer stays a separate top-level window.
    if (QWidget* sopra = modale ? modale : &finestra; parentWidget() != sopra) {
        hide();
        setParent(sopra, windowFlags());
    }
    if (!isVisible()) {
        const QRect spazio = finestra.screen()->availableGeometry();
        // The size is capped at 900x680 and at nine tenths of the available area. For example a
        // 1000x700 area gives 900x630. The rectangle is then centred on the window and clamped so
        // it lies inside the area.
        resize(qMin(900, spazio.width() * 9 / 10), qMin(680, spazio.height() * 9 / 10));
        QRect posto(QPoint(), size());
        posto.moveCenter(finestra.frameGeometry().center());
        posto.moveTopLeft(QPoint(qBound(spazio.left(), posto.left(), spazio.right() - posto.width()),
                                 qBound(spazio.top(), posto.top(), spazio.bottom() - posto.height())));
        move(posto.topLeft());
    }
    show();
    raise();
    activateWindow();
}

QString FinestraAiuto::Cartella() const
{
    return QString::fromStdString(cartella_.string());
}

bool FinestraAiuto::ApriContesto(int contesto)
{
    const QDir cartella(Cartella());
    const QString fileMappa = cartella.filePath("contesti.txt");
    QString errore;
    // The map is read before any test; a missing file just gives an empty map. The order of the
    // tests therefore decides the message: missing map first, then unknown context, then missing
    // page.
    const auto contesti = LeggiContesti(fileMappa);
    const auto voce = contesti.find(contesto);
    if (!QFileInfo::exists(fileMappa))
        errore = QString("Impossibile aprire la guida: manca il file %1.").arg(QDir::toNativeSeparators(fileMappa));
    else if (voce == contesti.end())
        errore = QString("Impossibile aprire la guida: l'argomento %1 non esiste.").arg(contesto);
    else if (!QFileInfo::exists(cartella.filePath(voce->second)))
        errore = QString("Impossibile aprire la guida: manca la pagina %1.")
                     .arg(QDir::toNativeSeparators(cartella.filePath(voce->second)));
    if (!errore.isEmpty()) {
        avvisi_.Mostra(errore.toStdString(), TitoloApplicazione, Icona::Errore, Pulsanti::Ok);
        return false;
    }
    // Only reached when all three tests passed, so voce is a valid entry here. The page is loaded
    // as a local file URL, which adds it to the back/forward history.
    pagina_->setSource(QUrl::fromLocalFile(cartella.filePath(voce->second)));
    return true;
}

} // namespace alvora
