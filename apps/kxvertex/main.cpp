/*
 * Runs the kxvertex description through run_program and returns its result as the exit code.
 */
#include "apps/kxvertex/kxvertex_program.h"
#include "workbench/ui/program_run.h"

int main(int argc, char** argv) {
    return kx::run_program(kx::kxvertex_program(), KX_DESKTOP_ID, argc, argv);
}
