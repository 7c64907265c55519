#pragma once
#include <array>
#include <string>

namespace SQLite { class Database; }

namespace alvora {

struct Sessione;

// The week pattern "Genio" proposes: from each weekday's protein budget for
// lunch and dinner and the ratio carbohydrate / protein of that budget, which
// courses the two meals need ("SI", "NO") and which protein category each
// Secondo comes from. One object per automatic start.
class GenioDeiPlans {
public:
    // Course slots of one weekday, as the grid rows run.
    enum Slot { PrimoPranzo, SecondoPranzo, ContornoPranzo, FruttaPranzo, PrimoCena, SecondoCena, ContornoCena, FruttaCena };
    static constexpr int kSlot = 8, kGiorni = 7;

    // Works on the session's working store and reports through its messages.
    explicit GenioDeiPlans(Sessione& sessione);

    void DB(SQLite::Database& db) { db_ = &db; }

    // Budgets of weekday 0 (Monday) … 6. A bad weekday or a value that is not
    // a number is refused with a message; reading a bad weekday gives 0.
    float Protidi(int giorno);
    void Protidi(int giorno, double valore);
    float GlucidiSuProtidi(int giorno);
    void GlucidiSuProtidi(int giorno, double valore);

    // The pattern cell of a weekday and slot; "" after a message when out of range.
    std::string Pasto(int giorno, int slot);

    // Each protein category without an available food becomes "NO".
    void ControllaVarieta();

    // Fills the pattern; false (after its message) when it cannot. The flags
    // ask for advice: more carbohydrate in the other meals, or less protein.
    bool ControllaPiano(bool& consiglioGlucidi, bool& consiglioProtidi);

private:
    bool GiornoValido(int giorno, double valore);
    void Schema(int giorno, int schema);
    const std::string& C(int categoria) const { return categorie_[static_cast<size_t>(categoria)]; }
    std::string& Cella(int giorno, int slot) { return piano_[static_cast<size_t>(slot)][static_cast<size_t>(giorno)]; }

    Sessione& s_;
    SQLite::Database* db_ = nullptr;
    std::array<std::array<float, 2>, kGiorni> apporti_{}; // protein, carbohydrate / protein
    std::array<std::array<std::string, kGiorni>, kSlot> piano_{};
    std::array<std::string, 6> categorie_;
};

} // namespace alvora
