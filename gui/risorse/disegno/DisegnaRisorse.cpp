// Draws the toolbar images and the pictures of the program into PNG files.
// Every drawing is made on a 64-unit canvas and scaled, so the 32-pixel
// image and its @2x companion come from the same strokes.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// One palette for every image.
const QColor kTratto(0x2b, 0x3a, 0x4a);
// The paper fill, shared by the sheets, the save image's label, the camera ring and the plate's
// well.
const QColor kCarta(0xfd, 0xfd, 0xfb);
const QColor kVerde(0x3f, 0x9b, 0x4a);
const QColor kVerdeScuro(0x2a, 0x6f, 0x35);
const QColor kBlu(0x2f, 0x74, 0xc0);
const QColor kBluChiaro(0x8d, 0xbd, 0xec);
const QColor kRosso(0xd6, 0x45, 0x3d);
const QColor kGiallo(0xf3, 0xc1, 0x4b);
const QColor kGialloScuro(0xd9, 0x9a, 0x22);
const QColor kArancio(0xef, 0x8a, 0x2c);
const QColor kGrigio(0x9a, 0xa5, 0xb1);

using Disegno = std::function<void(QPainter&)>;

QPen Tratto(double spessore = 2.5, const QColor& colore = kTratto)
{
    return QPen(colore, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with a folded corner.
void Foglio(QPainter& p, const QRectF& r)
{
    // The fold is 32% of the sheet's width. For a 36-wide sheet, piega is about 11.5, so the top
    // edge stops that far short of the right corner and the path cuts the corner on a diagonal.
    const double piega = r.width() * 0.32;
    QPainterPath foglio;
    foglio.moveTo(r.topLeft());
    foglio.lineTo(r.right() - piega, r.top());
    foglio.lineTo(r.right(), r.top() + piega);
    foglio.lineTo(r.bottomRight());
    foglio.lineTo(r.bottomLeft());
    foglio.closeSubpath();
    p.setPen(Tratto());
    p.setBrush(kCarta);
    p.drawPath(foglio);
    // The flap is an open path. Its fill closes it into a triangle, while the stroke draws only
    // the two inner sides.
    QPainterPath angolo;
    angolo.moveTo(r.right() - piega, r.top());
    angolo.lineTo(r.right() - piega, r.top() + piega);
    angolo.lineTo(r.right(), r.top() + piega);
    p.setBrush(QColor(0xdd, 0xe3, 0xea));
    p.drawPath(angolo);
}

// Draws quante lines passo apart, starting at y0. Odd lines are 6 units shorter: with 3 lines and
// x1 = 38 they end at 38, 32, 38. The grey pen stays set afterwards.
void Righe(QPainter& p, double x0, double x1, double y0, int quante, double passo)
{
    p.setPen(Tratto(2.5, kGrigio));
    for (int i = 0; i < quante; ++i)
        p.drawLine(QPointF(x0, y0 + i * passo), QPointF(x1 - (i % 2) * 6, y0 + i * passo));
}

// The sheet and its lines are painted first so the green plus badge overlaps the sheet's lower
// right corner.
void Nuova(QPainter& p)
{
    Foglio(p, QRectF(10, 5, 36, 48));
    Righe(p, 17, 38, 24, 3, 7);
    p.setPen(Tratto(2.5, kVerdeScuro));
    p.setBrush(kVerde);
    p.drawEllipse(QPointF(45, 46), 13, 13);
    // The two white bars are each 14 units long and cross at the badge's centre.
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(45, 39), QPointF(45, 53));
    p.drawLine(QPointF(38, 46), QPointF(52, 46));
}

// Painted back to front: the folder back with its tab, a sheet standing in it, then the slanted
// front, which covers the lower part of the sheet.
void Apri(QPainter& p)
{
    p.setPen(Tratto());
    p.setBrush(kGialloScuro);
    QPainterPath retro;
    retro.moveTo(5, 52);
    retro.lineTo(5, 14);
    retro.lineTo(22, 14);
    retro.lineTo(27, 20);
    retro.lineTo(50, 20);
    retro.lineTo(50, 52);
    retro.closeSubpath();
    p.drawPath(retro);
    Foglio(p, QRectF(14, 9, 30, 30));
    QPainterPath fronte;
    fronte.moveTo(5, 52);
    fronte.lineTo(15, 29);
    fronte.lineTo(60, 29);
    fronte.lineTo(50, 52);
    fronte.closeSubpath();
    p.setBrush(kGiallo);
    p.drawPath(fronte);
}

// The body's top right corner is cut from (48,8) to (56,16). The paper label with its lines fills
// the lower half, and a light rectangle with a dark one inside sits at the top.
void Salva(QPainter& p)
{
    QPainterPath corpo;
    corpo.moveTo(8, 8);
    corpo.lineTo(48, 8);
    corpo.lineTo(56, 16);
    corpo.lineTo(56, 56);
    corpo.lineTo(8, 56);
    corpo.closeSubpath();
    p.setPen(Tratto());
    p.setBrush(kBlu);
    p.drawPath(corpo);
    p.setBrush(kCarta);
    p.drawRoundedRect(QRectF(16, 32, 32, 24), 2, 2);
    Righe(p, 21, 43, 40, 2, 7);
    // Righe left a grey pen behind, so the default pen is set again before the upper rectangles.
    p.setPen(Tratto());
    p.setBrush(kBluChiaro);
    p.drawRect(QRectF(18, 8, 24, 15));
    p.setBrush(kTratto);
    p.drawRect(QRectF(33, 11, 5, 9));
}

void Elimina(QPainter& p)
{
    p.setPen(Tratto());
    p.setBrush(kGrigio.lighter(125));
    QPainterPath cesto;
    cesto.moveTo(15, 20);
    cesto.lineTo(49, 20);
    cesto.lineTo(45, 57);
    cesto.lineTo(19, 57);
    cesto.closeSubpath();
    p.drawPath(cesto);
    // The three vertical slats come after the body so they lie on its fill.
    p.setPen(Tratto(2.5, kTratto));
    for (double x : {25.0, 32.0, 39.0})
        p.drawLine(QPointF(x, 27), QPointF(x, 50));
    // The lid and its handle are painted after the body so they cover its top edge.
    p.setBrush(kGrigio);
    p.drawRoundedRect(QRectF(10, 13, 44, 7), 2, 2);
    p.drawRoundedRect(QRectF(25, 7, 14, 6), 2, 2);
    // The red cross says "remove" even at 16 pixels.
    p.setPen(QPen(kRosso, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 36), QPointF(58, 54));
    p.drawLine(QPointF(58, 36), QPointF(40, 54));
}

// Builds the pencil along the x axis with its tip at the origin. translate and rotate then place
// it at punta, turned by angolo degrees, and restore gives back the caller's transform and pen.
void Matita(QPainter& p, const QPointF& punta, double angolo)
{
    p.save();
    p.translate(punta);
    p.rotate(angolo);
    p.setPen(Tratto(2.2));
    QPainterPath legno;
    legno.moveTo(0, 0);
    legno.lineTo(9, -5);
    legno.lineTo(9, 5);
    legno.closeSubpath();
    p.setBrush(QColor(0xf2, 0xd7, 0xa8));
    p.drawPath(legno);
    p.setBrush(kArancio);
    p.drawRect(QRectF(9, -5, 28, 10));
    p.setBrush(kRosso.lighter(130));
    p.drawRoundedRect(QRectF(37, -5, 7, 10), 2, 2);
    p.setBrush(kTratto);
    // The lead is drawn without a pen, so it darkens only the first 3.5 of the wood cone's 9
    // units.
    p.setPen(Qt::NoPen);
    QPainterPath mina;
    mina.moveTo(0, 0);
    mina.lineTo(3.5, -2);
    mina.lineTo(3.5, 2);
    mina.closeSubpath();
    p.drawPath(mina);
    p.restore();
}

void Modifica(QPainter& p)
{
    Foglio(p, QRectF(7, 5, 36, 48));
    Righe(p, 14, 35, 20, 3, 7);
    // At -45 degrees the body runs up and to the right from the tip at (24,50), across the sheet.
    Matita(p, QPointF(24, 50), -45);
}

void Visualizza(QPainter& p)
{
    Foglio(p, QRectF(6, 5, 36, 48));
    Righe(p, 13, 34, 20, 4, 7);
    // The handle is drawn before the lens. The lens circle, of radius 12 around (39,39), then
    // covers the handle's inner end at (47,47).
    p.setPen(QPen(kTratto, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(47, 47), QPointF(58, 58));
    p.setPen(Tratto(3));
    // The gradient's centre is offset up and left of the circle's centre, so the lighter colour
    // falls toward the upper left.
    QRadialGradient vetro(QPointF(37, 35), 14);
    vetro.setColorAt(0, QColor(0xe8, 0xf3, 0xfd));
    vetro.setColorAt(1, kBluChiaro);
    p.setBrush(vetro);
    p.drawEllipse(QPointF(39, 39), 12, 12);
}

void ArchivioFoto(QPainter& p)
{
    p.setPen(Tratto());
    p.setBrush(QColor(0x4a, 0x55, 0x63));
    p.drawRoundedRect(QRectF(22, 12, 18, 8), 2, 2);
    p.drawRoundedRect(QRectF(5, 18, 54, 36), 6, 6);
    p.setBrush(kCarta);
    // The ring and the lens share the centre (32,36): a paper disc of radius 13, then a gradient
    // disc of radius 8.5 inside it.
    p.drawEllipse(QPointF(32, 36), 13, 13);
    QRadialGradient lente(QPointF(29, 33), 10);
    lente.setColorAt(0, kBluChiaro);
    lente.setColorAt(1, kBlu.darker(130));
    p.setBrush(lente);
    p.drawEllipse(QPointF(32, 36), 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGiallo);
    p.drawRoundedRect(QRectF(46, 23, 8, 5), 1.5, 1.5);
}

void Aiuto(QPainter& p)
{
    p.setPen(Tratto(2.5, kBlu.darker(140)));
    QRadialGradient sfera(QPointF(26, 22), 34);
    sfera.setColorAt(0, kBlu.lighter(135));
    sfera.setColorAt(1, kBlu);
    p.setBrush(sfera);
    p.drawEllipse(QPointF(32, 32), 27, 27);
    // The 40-pixel font size is in canvas units. The painter's scale therefore draws the glyph at
    // 20 pixels in the 32-pixel image, matching the strokes.
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(40);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(5, 6, 54, 54), Qt::AlignCenter, "?");
}

void Esci(QPainter& p)
{
    p.setPen(Tratto());
    p.setBrush(QColor(0x9c, 0x6b, 0x3e));
    p.drawRect(QRectF(8, 6, 30, 52));
    p.setBrush(QColor(0x6e, 0x47, 0x25));
    p.drawRect(QRectF(13, 11, 20, 42));
    // The knob has no outline. The arrow, drawn next, gets its own green pen.
    p.setPen(Qt::NoPen);
    p.setBrush(kGiallo);
    p.drawEllipse(QPointF(28, 33), 2.5, 2.5);
    // The arrow starts at x 30, inside the door, and its tip reaches x 60, so it overlaps the
    // door's right edge at x 38.
    QPainterPath freccia;
    freccia.moveTo(30, 28);
    freccia.lineTo(44, 28);
    freccia.lineTo(44, 19);
    freccia.lineTo(60, 34);
    freccia.lineTo(44, 49);
    freccia.lineTo(44, 40);
    freccia.lineTo(30, 40);
    freccia.closeSubpath();
    p.setPen(Tratto(2.5, kVerdeScuro));
    p.setBrush(kVerde);
    p.drawPath(freccia);
}

// The mark of the program: an apple with a leaf, green and fresh.
void Marchio(QPainter& p)
{
    // Five cubic segments trace the outline clockwise from the top notch at (32,18). They run
    // round the right side, through the bottom dip between x 28 and 36, and up the left side back
    // to the start.
    QPainterPath mela;
    mela.moveTo(32, 18);
    mela.cubicTo(40, 11, 58, 13, 57, 33);
    mela.cubicTo(56, 50, 44, 60, 36, 57);
    mela.cubicTo(34, 56, 30, 56, 28, 57);
    mela.cubicTo(20, 60, 8, 50, 7, 33);
    mela.cubicTo(6, 13, 24, 11, 32, 18);
    // Three stops: the light colour at (24,28), the palette green at 60% of the 36 radius, and
    // dark green at the rim.
    QRadialGradient polpa(QPointF(24, 28), 36);
    polpa.setColorAt(0, QColor(0x9c, 0xd8, 0x6a));
    polpa.setColorAt(0.6, kVerde);
    polpa.setColorAt(1, kVerdeScuro);
    p.setPen(Tratto(2, kVerdeScuro.darker(130)));
    p.setBrush(polpa);
    p.drawPath(mela);
    // The stem is drawn after the body so it sits over the top notch.
    p.setPen(Tratto(3, QColor(0x6e, 0x47, 0x25)));
    p.drawLine(QPointF(32, 19), QPointF(34, 6));
    QPainterPath foglia;
    foglia.moveTo(35, 11);
    foglia.cubicTo(40, 2, 50, 2, 54, 5);
    foglia.cubicTo(50, 13, 41, 15, 35, 11);
    p.setPen(Tratto(1.5, kVerdeScuro.darker(130)));
    p.setBrush(QColor(0x7c, 0xc5, 0x4b));
    p.drawPath(foglia);
    p.setPen(Qt::NoPen);
    // A half-transparent white (alpha 150 of 255), painted without a pen over the body's left
    // side.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(15, 24, 8, 13));
}

// A plate seen from above with fork and knife: a meal of the week.
void Piatto(QPainter& p, const QColor& bordo, const QColor& scuro)
{
    // bordo fills the rim and scuro outlines it. The inner disc, radius 15 inside the rim's 24,
    // leaves a 9-unit ring.
    p.setPen(Tratto(2.5, scuro));
    p.setBrush(bordo);
    p.drawEllipse(QPointF(30, 34), 24, 24);
    p.setBrush(kCarta);
    p.drawEllipse(QPointF(30, 34), 15, 15);
    // Fork on the left, knife on the right, standing beside the plate's well.
    p.setPen(Tratto(3, kTratto));
    // The fork is a handle at x 8, with prongs at 4.5 and 11.5 joined by a crossbar at y 18.
    p.drawLine(QPointF(8, 10), QPointF(8, 58));
    for (double x : {4.5, 11.5})
        p.drawLine(QPointF(x, 8), QPointF(x, 18));
    p.drawLine(QPointF(4.5, 18), QPointF(11.5, 18));
    // The fill closes the blade path back to (52,58) along x 52. Only the area between the curved
    // edge and x 52, above y 32, comes out grey.
    QPainterPath lama;
    lama.moveTo(52, 58);
    lama.lineTo(52, 8);
    lama.cubicTo(58, 12, 59, 24, 56, 32);
    lama.lineTo(52, 32);
    p.setPen(Tratto(2.5, kTratto));
    p.setBrush(kGrigio.lighter(130));
    p.drawPath(lama);
}

// A badge in the lower right corner, white-ringed so it stands out at 16 pixels.
void Distintivo(QPainter& p, const QColor& colore)
{
    // Radius 14 around (48,48), plus half the 3-unit stroke, reaches 63.5, just inside the 64-unit
    // canvas.
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(colore);
    p.drawEllipse(QPointF(48, 48), 14, 14);
}

// A meal planned as usual: blue plate, green tick.
void Normale(QPainter& p)
{
    Piatto(p, kBluChiaro, kBlu.darker(130));
    Distintivo(p, kVerde);
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With no brush the tick is only stroked. Otherwise its open shape would be filled.
    p.setBrush(Qt::NoBrush);
    QPainterPath spunta;
    spunta.moveTo(41, 48);
    spunta.lineTo(46, 54);
    spunta.lineTo(55, 42);
    p.drawPath(spunta);
}

// A free meal: golden plate, a star for the patient's own choice.
void Libero(QPainter& p)
{
    Piatto(p, kGiallo, kGialloScuro.darker(120));
    Distintivo(p, kArancio);
    QPainterPath stella;
    // Ten points alternate between radius 10 and radius 4.2, 36 degrees apart, starting straight
    // up. So i = 0 lies at (48, 38.5), and i = 1 lies 4.2 units out at -54 degrees.
    for (int i = 0; i < 10; ++i) {
        const double raggio = i % 2 == 0 ? 10 : 4.2;
        const double angolo = -M_PI / 2 + i * M_PI / 5;
        const QPointF punto(48 + raggio * std::cos(angolo), 48.5 + raggio * std::sin(angolo));
        i == 0 ? stella.moveTo(punto) : stella.lineTo(punto);
    }
    stella.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(stella);
}

// The planner: a golden magic lamp with a few sparks above its spout.
void Genio(QPainter& p)
{
    p.setPen(Tratto(2.5, kGialloScuro.darker(150)));
    // The gradient spans y 26 to 52, the lamp's height. It is reused for the foot, lid and knob so
    // they match the body.
    QLinearGradient oro(0, 26, 0, 52);
    oro.setColorAt(0, kGiallo.lighter(115));
    oro.setColorAt(1, kGialloScuro);
    p.setBrush(oro);
    QPainterPath lampada;
    lampada.moveTo(12, 40);
    lampada.cubicTo(12, 30, 40, 28, 44, 38);
    lampada.lineTo(58, 27);
    lampada.cubicTo(60, 26, 61, 28, 59, 30);
    lampada.lineTo(46, 46);
    lampada.cubicTo(40, 52, 18, 52, 12, 40);
    lampada.closeSubpath();
    p.drawPath(lampada);
    QPainterPath manico;
    manico.moveTo(15, 35);
    manico.cubicTo(2, 30, 2, 48, 15, 45);
    // The handle is an open curve stroked with a thicker pen and no brush, so it shows as a loop
    // rather than a filled shape.
    p.setBrush(Qt::NoBrush);
    p.setPen(Tratto(3.5, kGialloScuro.darker(150)));
    p.drawPath(manico);
    p.setPen(Tratto(2.5, kGialloScuro.darker(150)));
    p.setBrush(oro);
    p.drawRoundedRect(QRectF(20, 50, 18, 6), 2, 2);     // foot
    p.drawEllipse(QPointF(28, 30), 8, 3.5);              // lid
    p.drawEllipse(QPointF(28, 25), 2.8, 2.8);            // knob
    // Sparks: the wish on its way out.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlu);
    // Each spark has four tips, l units above, right, below and left of its centre. quadTo uses
    // the centre as the control point, which pulls every side inward. For example, the first
    // spark, at (50,14) with l of 5.5, spans x 44.5 to 55.5.
    const QPointF scintille[] = {{50, 14}, {40, 8}, {58, 6}};
    const double lati[] = {5.5, 3.5, 3};
    for (size_t i = 0; i < 3; ++i) {
        const QPointF& c = scintille[i];
        const double l = lati[i];
        QPainterPath s;
        s.moveTo(c.x(), c.y() - l);
        s.quadTo(c, QPointF(c.x() + l, c.y()));
        s.quadTo(c, QPointF(c.x(), c.y() + l));
        s.quadTo(c, QPointF(c.x() - l, c.y()));
        s.quadTo(c, QPointF(c.x(), c.y() - l));
        p.drawPath(s);
    }
}

// Every drawing assumes a 64-unit canvas. Scaling by lato/64 halves every coordinate and stroke
// for lato 32 and keeps them one to one for 64.
QImage Disegna(const Disegno& disegno, int lato)
{
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    // The canvas is cleared to transparent, so anything a drawing does not paint stays transparent
    // in the PNG.
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(lato / 64.0, lato / 64.0);
    disegno(p);
    return immagine;
}

// A failed save is reported on stderr and returns false instead of stopping. The caller goes on
// with the other files, and only the exit code shows the failure.
bool Scrivi(const QImage& immagine, const QString& file)
{
    if (immagine.save(file, "PNG"))
        return true;
    std::fprintf(stderr, "non scritto: %s\n", qPrintable(file));
    return false;
}

// The picture of the preliminary-information window: the mark, the title and
// a few lines on how the program is used.
QImage Avviso()
{
    // Unlike the icons, this picture uses fixed pixel coordinates on a 720 by 470 image, with no
    // canvas scaling.
    const int larghezza = 720, altezza = 470;
    QImage immagine(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QPainterPath cornice;
    cornice.addRoundedRect(QRectF(1, 1, larghezza - 2, altezza - 2), 14, 14);
    p.setPen(QPen(kVerdeScuro, 2));
    p.setBrush(QColor(0xf7, 0xfa, 0xf4));
    p.drawPath(cornice);

    // The band is clipped to the rounded frame so its square corners stay inside the rounded top.
    // restore then drops the clip.
    p.save();
    p.setClipPath(cornice);
    QLinearGradient fascia(0, 0, larghezza, 0);
    fascia.setColorAt(0, kVerdeScuro);
    fascia.setColorAt(1, kVerde);
    p.fillRect(QRectF(0, 0, larghezza, 110), fascia);
    p.restore();

    p.save();
    // translate followed by a 1.25 scale places the 64-unit mark 80 pixels wide at (28,15), over a
    // white disc of radius 31.
    p.translate(28, 15);
    p.scale(80 / 64.0, 80 / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32, 33), 31, 31);
    Marchio(p);
    p.restore();

    QFont titolo("DejaVu Sans");
    titolo.setPixelSize(38);
    titolo.setBold(true);
    p.setFont(titolo);
    p.setPen(Qt::white);
    p.drawText(QRectF(130, 16, 560, 46), Qt::AlignLeft | Qt::AlignVCenter, "Alvora 4.0");
    QFont sottotitolo("DejaVu Sans");
    sottotitolo.setPixelSize(19);
    p.setFont(sottotitolo);
    p.drawText(QRectF(132, 62, 560, 30), Qt::AlignLeft | Qt::AlignVCenter, "Software di terapia alimentare");

    QFont intestazione("DejaVu Sans");
    intestazione.setPixelSize(22);
    intestazione.setBold(true);
    p.setFont(intestazione);
    p.setPen(kVerdeScuro);
    p.drawText(QRectF(36, 126, 650, 32), Qt::AlignLeft | Qt::AlignVCenter, "Informazioni preliminari");

    const char* punti[] = {
        "Alvora aiuta il dietista o il medico a costruire la dieta di un paziente alla volta: "
        "dati personali, fabbisogno energetico, piano alimentare settimanale.",
        "Per iniziare scegliere \u00abNuova Dieta\u00bb dal menu File o il pulsante \u00abNuova\u00bb "
        "della barra degli strumenti.",
        "A ogni avvio l'archivio di lavoro viene svuotato: una dieta si conserva solo salvandola "
        "con \u00abSalva Dieta\u00bb.",
        "Le diete proposte dal programma vanno sempre valutate dal professionista prima di "
        "essere consegnate al paziente.",
        "La guida si apre dal menu \u00ab?\u00bb, voce \u00abSommario\u00bb, o con il pulsante \u00abAiuto\u00bb.",
    };
    QFont testo("DejaVu Sans");
    testo.setPixelSize(16);
    p.setFont(testo);
    // Each bullet's box is 60 high, but y moves on by the height the wrapped text actually used
    // plus 12. One-line and two-line points are therefore spaced evenly.
    double y = 170;
    for (const char* punto : punti) {
        p.setPen(Qt::NoPen);
        p.setBrush(kVerde);
        p.drawEllipse(QPointF(46, y + 10), 5, 5);
        p.setPen(kTratto);
        const QRectF riquadro(62, y, 620, 60);
        QRectF usato;
        p.drawText(riquadro, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf8(punto), &usato);
        y += usato.height() + 12;
    }

    QFont piede("DejaVu Sans");
    piede.setPixelSize(15);
    piede.setItalic(true);
    p.setFont(piede);
    p.setPen(kVerdeScuro);
    // The footer sits 44 pixels above the bottom edge, right-aligned inside 36-pixel side margins.
    p.drawText(QRectF(36, altezza - 44, larghezza - 72, 28), Qt::AlignRight | Qt::AlignVCenter,
               "Premere OK per continuare.");
    return immagine;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set before this line so that it applies. The application object
    // exists before any painting or font use.
    QGuiApplication app(argc, argv);
    // A missing folder argument exits with 2, distinct from 1, which reports that some file
    // failed.
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s CARTELLA_RISORSE\n", argv[0]);
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* nome;
        Disegno disegno;
    } icone[] = {
        {"nuova", Nuova},           {"apri", Apri},     {"salva", Salva},
        {"elimina", Elimina},       {"modifica", Modifica}, {"visualizza", Visualizza},
        {"archiviofoto", ArchivioFoto}, {"aiuto", Aiuto}, {"esci", Esci},
        {"libero", Libero},         {"normale", Normale}, {"genio", Genio},
    };
    // &= keeps going after a failure, so every file is attempted and riuscito ends false if any
    // one failed.
    bool riuscito = true;
    for (const auto& icona : icone) {
        riuscito &= Scrivi(Disegna(icona.disegno, 32), cartella.filePath(QString("%1.png").arg(icona.nome)));
        riuscito &= Scrivi(Disegna(icona.disegno, 64), cartella.filePath(QString("%1@2x.png").arg(icona.nome)));
    }
    riuscito &= Scrivi(Disegna(Marchio, 128), cartella.filePath("alvora.png"));
    riuscito &= Scrivi(Disegna(Marchio, 256), cartella.filePath("alvora@2x.png"));
    riuscito &= Scrivi(Avviso(), cartella.filePath("avviso.png"));
    return riuscito ? 0 : 1;
}
