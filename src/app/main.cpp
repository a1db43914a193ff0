/*
 * Starts the program by handing control straight to program_entry.
 */
#include "app/program_entry.h"

int main() { qmh::app::program_entry(); }
