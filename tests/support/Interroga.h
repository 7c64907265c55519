#pragma once
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>
#include <vector>

namespace alvora::prova {

// The first column of the first row of a query with text parameters.
inline long long Conta(SQLite::Database& db, const std::string& sql, const std::vector<std::string>& parametri = {})
{
    SQLite::Statement q(db, sql);
    for (size_t i = 0; i < parametri.size(); ++i)
        q.bind(static_cast<int>(i + 1), parametri[i]);
    q.executeStep();
    return q.getColumn(0).getInt64();
}

// The first column of every row.
inline std::vector<std::string> Colonna(SQLite::Database& db, const std::string& sql)
{
    std::vector<std::string> valori;
    SQLite::Statement q(db, sql);
    while (q.executeStep())
        valori.push_back(q.getColumn(0).getString());
    return valori;
}

} // namespace alvora::prova
