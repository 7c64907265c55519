#pragma once
// Pages made of rich-text blocks. Each block is laid out on its own at the
// page's width and kept whole on one page when it fits there; one taller
// than a page is cut between lines. A group of blocks that starts a page and
// overflows it by a little is printed slightly smaller so that it stays on
// one page. Every page gets a running header (the block's section, none on
// the cover) and "Pagina i di N" at the foot.
#include <QFont>
#include <QString>

#include <vector>

class QPagedPaintDevice;

namespace alvora {

struct Blocco {
    QString html;
    bool nuovaPagina = false; // starts on a fresh page
    double spazioPrima = 0;   // mm above it, unless it opens the page
    QString sezione;          // right side of the running header; empty: no header
    int gruppo = -1;          // blocks of one group (>= 0) share a page when they can
};

struct Cornice {
    QString titolo;     // left side of the running header
    QString piede;      // left side of the footer
    QString stile;      // style sheet of every block
    QFont carattere;    // default font of every block
};

// The printed pages' font at that size. No ligatures: text searched or copied
// from the PDF would keep "ﬀ" for "ff".
QFont CarattereStampa(double punti);

// Paints the blocks on the device as its page layout stands; the painter is
// the function's own. Returns the pages painted, 0 when painting could not start.
int StampaBlocchi(QPagedPaintDevice& device, const std::vector<Blocco>& blocchi, const Cornice& cornice);

} // namespace alvora
