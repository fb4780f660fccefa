#include <iostream>

#include "temas/run.h"

int main(int argc, char* argv[]) { return VortemTemas(argc, argv, std::cout, std::cerr); }
