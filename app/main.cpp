/*
 * Hands the command line to EseguiAlvora and returns its exit code.
 */
#include "gui/app/AvvioApplicazione.h"

int main(int argc, char** argv)
{
    return alvora::EseguiAlvora(argc, argv);
}
