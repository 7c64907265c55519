#pragma once
#include <QObject>

class QLabel;
class QLineEdit;
class QString;

namespace alvora {

// The name box of the archive dialogs: capitals and at most eight
// characters as it is typed, the rule in its tooltip, and a line to put
// under it that says why a key, a paste or a listed name did not fit. A
// name is never cut behind the user's back.
class CasellaNome : public QObject {
public:
    explicit CasellaNome(QLineEdit* campo); // owned by the box
    QLabel* avviso() const { return avviso_; }

    // A name from a list or from the diet: one the box cannot hold leaves
    // the box as it is and the line says so. Returns whether it was put.
    bool Metti(const QString& nome);

private:
    QLineEdit* campo_;
    QLabel* avviso_;
};

} // namespace alvora
