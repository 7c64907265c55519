#pragma once
// What a failed write may leave: no temporary copy, and a message in Italian
// that names the file being written, never a temporary path or the English
// text of a library.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace alvora::prova {

namespace fs = std::filesystem;

// The temporary copies left anywhere under a folder.
inline std::vector<std::string> Provvisori(const fs::path& cartella)
{
    std::vector<std::string> trovati;
    for (const auto& voce : fs::recursive_directory_iterator(cartella))
        if (voce.path().filename().string().find(".tmp") != std::string::npos)
            trovati.push_back(voce.path().filename().string());
    return trovati;
}

inline void ControllaMessaggio(const std::string& testo, const fs::path& bersaglio)
{
    EXPECT_NE(testo.find(bersaglio.string()), std::string::npos) << testo;
    EXPECT_EQ(testo.find(".tmp"), std::string::npos) << testo;
    using std::errc;
    std::vector<std::string> inglese{"filesystem error", "unable to open", "database file", "readonly database",
                                     "disk I/O error", "not a database"};
    for (errc e : {errc::is_a_directory, errc::not_a_directory, errc::no_such_file_or_directory,
                   errc::permission_denied, errc::read_only_file_system})
        inglese.push_back(std::make_error_code(e).message());
    for (const std::string& t : inglese)
        EXPECT_EQ(testo.find(t), std::string::npos) << testo;
}

} // namespace alvora::prova
