#pragma once
#include <QMainWindow>

#include <filesystem>
#include <map>

class QTextBrowser;

namespace alvora {

class Avvisi;

// The help pages, HTML files in the help folder of the application; the map
// contesti.txt gives the page of each context number ("1052 sommario.html").
std::map<int, QString> LeggiContesti(const QString& fileMappa);

// The help viewer: the pages with back, forward and contents.
class FinestraAiuto : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int ContestoSommario = 1052;

    FinestraAiuto(std::filesystem::path cartellaGuida, Avvisi& avvisi, QWidget* genitore = nullptr);

    // Shows the page of a context; a failure shows its description and
    // leaves the viewer as it was.
    bool ApriContesto(int contesto);

    // Brings the viewer up; the first time centred over that window and
    // no larger than the screen.
    void MostraSopra(QWidget& finestra);

    QTextBrowser* pagina() const { return pagina_; }

private:
    QString Cartella() const;

    std::filesystem::path cartella_;
    Avvisi& avvisi_;
    QTextBrowser* pagina_;
};

} // namespace alvora
