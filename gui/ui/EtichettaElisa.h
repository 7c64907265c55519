#pragma once
#include <QLabel>

namespace alvora {

// A one-line label that never cuts its text off: what does not fit ends in
// "…", and then the tooltip shows the whole text. text() stays the whole text.
// Set the text with ImpostaTesto, which keeps the tooltip in step.
class EtichettaElisa : public QLabel {
    Q_OBJECT

public:
    explicit EtichettaElisa(QWidget* genitore = nullptr);

    void ImpostaTesto(const QString& testo);
    // What the label shows at its present width.
    QString testoVisibile() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void AggiornaSuggerimento();
};

} // namespace alvora
