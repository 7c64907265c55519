#include "stampa/Impaginatore.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace alvora {

namespace {

constexpr double kTesta = 12;     // mm kept at the top for the running header
constexpr double kPiede = 10;     // mm kept at the bottom for the page number
constexpr double kMinimoCoda = 25; // mm: less room than this, a long block starts on a fresh page
// The scales a group may shrink to, to stay on its page; below these the text gets hard to read.
constexpr std::array<double, 4> kScale{0.95, 0.9, 0.85, 0.8};

// A slice [inizio, inizio + altezza) of a block's document (its own units),
// painted at y of the page at that scale.
struct Pezzo {
    size_t blocco;
    double inizio, altezza, y, scala;
};

struct Pagina {
    std::vector<Pezzo> pezzi;
    QString sezione;
};

// The lowest point in (inizio, limite] that cuts through no line of the
// document; inizio when there is none.
double Taglio(const QTextDocument& doc, double inizio, double limite)
{
    std::vector<std::pair<double, double>> righe;
    const QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QRectF r = layout->blockBoundingRect(b);
        const QTextLayout* tl = b.layout();
        for (int i = 0; tl && i < tl->lineCount(); ++i) {
            const QTextLine riga = tl->lineAt(i);
            righe.emplace_back(r.top() + riga.y(), r.top() + riga.y() + riga.height());
        }
    }
    double migliore = inizio;
    for (const auto& riga : righe) {
        // Halfway to the next line: between two table rows that is where one
        // row's cell ends and the next begins.
        double taglio = riga.second, prossima = -1;
        for (const auto& r : righe)
            if (r.first >= riga.second - 0.5 && (prossima < 0 || r.first < prossima))
                prossima = r.first;
        if (prossima >= 0)
            taglio = (riga.second + prossima) / 2;
        if (taglio <= migliore || taglio > limite)
            continue;
        const bool tagliaRiga = std::any_of(righe.begin(), righe.end(), [&](const auto& r) {
            return r.first < taglio - 0.5 && r.second > taglio + 0.5;
        });
        if (!tagliaRiga)
            migliore = taglio;
    }
    return migliore;
}

class Impaginazione {
public:
    Impaginazione(QPagedPaintDevice& device, const Cornice& cornice)
        : device_(device), cornice_(cornice), larghezza_(device.width()),
          altezza_(device.height() - Mm(kTesta) - Mm(kPiede))
    {
    }

    void Impagina(const std::vector<Blocco>& blocchi);
    void Disegna(QPainter& p) const;
    int Pagine() const { return static_cast<int>(pagine_.size()); }

private:
    double Mm(double mm) const { return mm * device_.logicalDpiY() / 25.4; }
    std::unique_ptr<QTextDocument> Documento(const QString& html, double scala) const;
    static double Altezza(const QTextDocument& doc) { return doc.documentLayout()->documentSize().height(); }
    double Scala(const std::vector<Blocco>& blocchi, size_t primo);
    void Colloca(const Blocco& b, size_t i, double scala);
    void NuovaPagina(const QString& sezione);
    void DisegnaCornice(QPainter& p, const Pagina& pagina, int numero) const;

    QPagedPaintDevice& device_;
    const Cornice& cornice_;
    double larghezza_, altezza_;
    std::vector<std::unique_ptr<QTextDocument>> documenti_; // one per block
    std::vector<Pagina> pagine_;
    double y_ = 0;
};

std::unique_ptr<QTextDocument> Impaginazione::Documento(const QString& html, double scala) const
{
    auto doc = std::make_unique<QTextDocument>();
    // Laid out for the device itself: point sizes and lengths at its resolution.
    doc->documentLayout()->setPaintDevice(&device_);
    doc->setDefaultFont(cornice_.carattere);
    doc->setDefaultStyleSheet(cornice_.stile);
    doc->setDocumentMargin(0);
    doc->setHtml(html);
    doc->setTextWidth(larghezza_ / scala);
    return doc;
}

void Impaginazione::NuovaPagina(const QString& sezione)
{
    pagine_.push_back({{}, sezione});
    y_ = 0;
}

// The scale of the group that starts at block `primo`: 1 when it fits the
// page as it is or would not fit even at the smallest scale. The blocks'
// documents are laid out again at the chosen scale.
double Impaginazione::Scala(const std::vector<Blocco>& blocchi, size_t primo)
{
    size_t fine = primo;
    while (fine < blocchi.size() && blocchi[fine].gruppo == blocchi[primo].gruppo)
        ++fine;
    auto altezza = [&](double scala) {
        double h = 0;
        for (size_t k = primo; k < fine; ++k)
            h += (k > primo ? Mm(blocchi[k].spazioPrima) : 0) + scala * Altezza(*documenti_[k]);
        return h;
    };
    if (altezza(1) <= altezza_)
        return 1;
    for (double scala : kScale) {
        for (size_t k = primo; k < fine; ++k)
            documenti_[k] = Documento(blocchi[k].html, scala);
        if (altezza(scala) <= altezza_)
            return scala;
    }
    for (size_t k = primo; k < fine; ++k)
        documenti_[k] = Documento(blocchi[k].html, 1);
    return 1;
}

void Impaginazione::Impagina(const std::vector<Blocco>& blocchi)
{
    for (const Blocco& b : blocchi)
        documenti_.push_back(Documento(b.html, 1));
    double scala = 1;
    for (size_t i = 0; i < blocchi.size(); ++i) {
        const Blocco& b = blocchi[i];
        if (b.gruppo < 0)
            scala = 1;
        else if (i == 0 || blocchi[i - 1].gruppo != b.gruppo)
            scala = Scala(blocchi, i);
        Colloca(b, i, scala);
    }
}

void Impaginazione::Colloca(const Blocco& b, size_t i, double scala)
{
    const QTextDocument& doc = *documenti_[i];
    const double h = Altezza(doc); // in the document's units: page units / scala
    if (pagine_.empty() || (b.nuovaPagina && !pagine_.back().pezzi.empty()))
        NuovaPagina(b.sezione);
    double spazio = pagine_.back().pezzi.empty() ? 0 : Mm(b.spazioPrima);
    if (y_ + spazio + scala * h > altezza_ &&
        (scala * h <= altezza_ || altezza_ - y_ - spazio < Mm(kMinimoCoda))) {
        NuovaPagina(b.sezione);
        spazio = 0;
    }
    y_ += spazio;
    for (double inizio = 0; inizio < h;) {
        double fine = h;
        const double resto = (altezza_ - y_) / scala; // room left, in the document's units
        if (h - inizio > resto) {
            fine = Taglio(doc, inizio, inizio + resto);
            if (fine <= inizio) // not even one line fits: cut where the page ends
                fine = inizio + resto;
        }
        pagine_.back().pezzi.push_back({i, inizio, fine - inizio, y_, scala});
        y_ += scala * (fine - inizio);
        inizio = fine;
        if (inizio < h)
            NuovaPagina(b.sezione);
    }
}

void Impaginazione::DisegnaCornice(QPainter& p, const Pagina& pagina, int numero) const
{
    QFont piccolo = cornice_.carattere;
    piccolo.setPointSizeF(7.5);
    p.setFont(piccolo);
    p.setPen(QPen(QColor(110, 110, 110), Mm(0.2)));
    const double w = larghezza_, alto = device_.height();
    if (!pagina.sezione.isEmpty()) {
        const QRectF testa(0, 0, w, Mm(kTesta - 4));
        p.drawText(testa, Qt::AlignLeft | Qt::AlignBottom, cornice_.titolo);
        p.drawText(testa, Qt::AlignRight | Qt::AlignBottom, pagina.sezione);
        p.drawLine(QPointF(0, Mm(kTesta - 2.5)), QPointF(w, Mm(kTesta - 2.5)));
    }
    const QRectF piede(0, alto - Mm(kPiede - 3), w, Mm(kPiede - 3));
    p.drawLine(QPointF(0, piede.top()), QPointF(w, piede.top()));
    p.drawText(piede, Qt::AlignLeft | Qt::AlignBottom, cornice_.piede);
    p.drawText(piede, Qt::AlignRight | Qt::AlignBottom,
               QString("Pagina %1 di %2").arg(numero).arg(pagine_.size()));
}

void Impaginazione::Disegna(QPainter& p) const
{
    for (size_t n = 0; n < pagine_.size(); ++n) {
        if (n > 0)
            device_.newPage();
        DisegnaCornice(p, pagine_[n], static_cast<int>(n) + 1);
        for (const Pezzo& pezzo : pagine_[n].pezzi) {
            p.save();
            p.setPen(Qt::black);
            p.translate(0, Mm(kTesta) + pezzo.y);
            p.scale(pezzo.scala, pezzo.scala);
            p.translate(0, -pezzo.inizio);
            const QRectF ritaglio(0, pezzo.inizio, larghezza_ / pezzo.scala, pezzo.altezza);
            documenti_[pezzo.blocco]->drawContents(&p, ritaglio);
            p.restore();
        }
    }
}

} // namespace

QFont CarattereStampa(double punti)
{
    QFont carattere("DejaVu Sans");
    carattere.setPointSizeF(punti);
    carattere.setStyleStrategy(QFont::PreferNoShaping);
    return carattere;
}

int StampaBlocchi(QPagedPaintDevice& device, const std::vector<Blocco>& blocchi, const Cornice& cornice)
{
    Impaginazione impaginazione(device, cornice);
    impaginazione.Impagina(blocchi);
    QPainter p;
    if (!p.begin(&device))
        return 0;
    impaginazione.Disegna(p);
    p.end();
    return impaginazione.Pagine();
}

} // namespace alvora
