#pragma once
#include <string_view>

namespace alvora {

// Progress of long work (the planner, the print table, archive copies): the
// front end shows it and, between steps, lets the user ask to stop.
class Avanzamento {
public:
    virtual ~Avanzamento() = default;
    virtual void Percentuale(int percento) { (void)percento; }
    virtual void Passo(std::string_view testo) { (void)testo; }
    // Called between steps: the window repaints and handles "STOP" here.
    virtual void Aggiorna() {}
    // The work is done and only its outcome remains to be told: the window
    // that followed it can go.
    virtual void Fine() {}
    bool Fermato() const { return fermato_; }
    void Ferma() { fermato_ = true; }
    void Riprendi() { fermato_ = false; }

private:
    bool fermato_ = false;
};

} // namespace alvora
