// Build-time tool: turns a folder of text sources (schema.sql + <table>.csv)
// into the database file the application ships.
#include "core/store/Generatore.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "uso: alvora-datagen CARTELLA_DATI FILE_DATABASE\n";
        return 2;
    }
    try {
        alvora::GeneraDatabase(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "alvora-datagen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
